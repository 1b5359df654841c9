#include "elements/ctcustomrichedit.h"

#include "elements/frameoverlay.h"
#include "elements/insertmodekeys.h"
#include "elements/richtexteditor.h"
#include "elements/richtexttransfer.h"
#include "elements/undolimiter.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace {

Qt::Alignment toQt(Ct::TAlignment alignment)
{
    switch (alignment) {
    case Ct::taRightJustify:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case Ct::taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

Ct::TAlignment fromQt(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return Ct::taRightJustify;
    if (alignment & Qt::AlignHCenter)
        return Ct::taCenter;
    return Ct::taLeftJustify;
}

} // namespace

TctCustomRichEdit::TctCustomRichEdit(QWidget *parent)
    : TctTextControl(parent)
    , m_editor(new RichTextEditor(this))
    , m_overlay(new FrameOverlay(this))
{
    m_frame.color = ElementColor::clInactiveBorder;
    SetEditor(m_editor);
    m_editor->setTabChangesFocus(!m_wantTabs);
    m_editor->SetLeftMargin(m_textOffset);
    applySelectionColors();
    m_overlay->setGeometry(rect());
    m_overlay->raise();
    applyFrame();

    InsertModeKeys::Caret caret;
    caret.canOverwrite = [this] {
        const QTextCursor cursor = m_editor->textCursor();
        return !cursor.hasSelection() && !m_editor->document()->isEmpty() && !cursor.atEnd();
    };
    caret.selectNext = [this] {
        QTextCursor cursor = m_editor->textCursor();
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(cursor);
    };
    new InsertModeKeys(this, m_editor, caret);

    connect(m_editor->document(), &QTextDocument::contentsChanged, this, [this] { NotifyChange(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::localeChanged, this, [this] {
        if (m_editor->hasFocus())
            Q_EMIT OnLangChange(this, QGuiApplication::inputMethod()->locale());
    });
}

QString TctCustomRichEdit::SimpleText() const
{
    return RichTextTransfer::ReadPlain(*m_editor->document());
}

void TctCustomRichEdit::SetSimpleText(const QString &text)
{
    const Qt::Alignment keep = m_editor->alignment();
    RichTextTransfer::WritePlain(m_editor->document(), text);
    contentReplaced(keep);
}

QString TctCustomRichEdit::RichText() const
{
    return RichTextTransfer::ReadRich(*m_editor->document());
}

void TctCustomRichEdit::SetRichText(const QString &text)
{
    const Qt::Alignment keep = m_editor->alignment();
    RichTextTransfer::WriteRich(m_editor->document(), text);
    contentReplaced(RichTextTransfer::IsRtf(text) ? Qt::Alignment() : keep);
}

QString TctCustomRichEdit::Text() const
{
    return SimpleText();
}

void TctCustomRichEdit::SetText(const QString &text)
{
    SetRichText(text);
}

// Plain text takes over the paragraph alignment the element had; markup
// brings its own. Undo starts afresh with new content.
void TctCustomRichEdit::contentReplaced(Qt::Alignment keep)
{
    if (keep) {
        QTextCursor all(m_editor->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(keep);
        all.mergeBlockFormat(format);
    }
    m_editor->Undo()->Reset();
    m_editor->moveCursor(QTextCursor::Start);
}

void TctCustomRichEdit::SetBorderLeft(bool on)
{
    m_frame.left = on;
    applyFrame();
}

void TctCustomRichEdit::SetBorderTop(bool on)
{
    m_frame.top = on;
    applyFrame();
}

void TctCustomRichEdit::SetBorderRight(bool on)
{
    m_frame.right = on;
    applyFrame();
}

void TctCustomRichEdit::SetBorderBottom(bool on)
{
    m_frame.bottom = on;
    applyFrame();
}

void TctCustomRichEdit::SetBorderColor(int color)
{
    m_frame.color = color;
    applyFrame();
}

void TctCustomRichEdit::SetBorderThick(int thick)
{
    if (thick < 0 || thick > 0xFFFF)
        return;
    m_frame.thick = thick;
    applyFrame();
}

void TctCustomRichEdit::applyFrame()
{
    FrameOverlay::Sides sides;
    sides.left = m_frame.left;
    sides.top = m_frame.top;
    sides.right = m_frame.right;
    sides.bottom = m_frame.bottom;
    sides.color = m_frame.color;
    sides.thick = m_frame.thick;
    m_overlay->SetSides(sides);
}

void TctCustomRichEdit::SetMaxLength(int length)
{
    if (length < 0)
        return;
    m_maxLength = length;
    m_editor->SetMaxLength(length);
}

void TctCustomRichEdit::SetWordWrap(bool on)
{
    m_wordWrap = on;
    m_editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TctCustomRichEdit::SetWantReturns(bool on)
{
    m_wantReturns = on;
    m_editor->SetWantReturns(on);
}

void TctCustomRichEdit::SetWantTabs(bool on)
{
    m_wantTabs = on;
    m_editor->setTabChangesFocus(!on);
}

void TctCustomRichEdit::SetHideSelection(bool on)
{
    m_hideSelection = on;
    applySelectionColors();
}

// A hidden selection shows nothing while the editor has no focus.
void TctCustomRichEdit::applySelectionColors()
{
    QPalette palette = m_editor->palette();
    const QPalette standard = QGuiApplication::palette();
    if (m_hideSelection) {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
    } else {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, standard.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         standard.color(QPalette::Active, QPalette::HighlightedText));
    }
    m_editor->setPalette(palette);
}

void TctCustomRichEdit::SetPlainText(bool on)
{
    m_plainText = on;
    m_editor->SetPlainTextOnly(on);
}

void TctCustomRichEdit::SetTextOffset(int pixels)
{
    m_textOffset = pixels;
    m_editor->SetLeftMargin(pixels);
}

Ct::TAlignment TctCustomRichEdit::Alignment() const
{
    return fromQt(m_editor->textCursor().blockFormat().alignment());
}

void TctCustomRichEdit::SetAlignment(Ct::TAlignment alignment)
{
    QTextCursor cursor = m_editor->textCursor();
    QTextBlockFormat format;
    format.setAlignment(toQt(alignment));
    cursor.mergeBlockFormat(format);
    update();
}

int TctCustomRichEdit::UndoSteps() const
{
    return m_editor->Undo()->UndoSteps();
}

void TctCustomRichEdit::ApplyColors()
{
    TctTextControl::ApplyColors();
    if (m_editor)
        applySelectionColors();
}

void TctCustomRichEdit::ApplyReadOnly(bool on)
{
    m_editor->setReadOnly(on);
}

void TctCustomRichEdit::resizeEvent(QResizeEvent *event)
{
    TctTextControl::resizeEvent(event);
    m_overlay->setGeometry(rect());
}
