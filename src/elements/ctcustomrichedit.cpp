/*
 * Implements the shared rich-edit element around one QTextDocument owned by the element. Until
 * MakeEditor runs, settings are only stored, the caret lives in m_caret and paintEvent draws the
 * document itself. Once the editor exists, each setter also forwards to it, the caret is the
 * editor's cursor, and a FrameOverlay above it draws the frame sides. Loading content goes through
 * RichTextTransfer and then contentReplaced, which restores alignment, restarts undo and puts the
 * caret at the start.
 */
#include "elements/ctcustomrichedit.h"

#include "elements/designlook.h"
#include "elements/insertmodekeys.h"
#include "elements/richtexteditor.h"
#include "elements/richtexttransfer.h"
#include "elements/undolimiter.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Right and left carry AlignAbsolute so a right-to-left layout does not swap them. Anything other
// than right or centre maps to left.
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

// Right is tested before centre. Justified or empty alignment reads back as left.
Ct::TAlignment fromQt(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return Ct::taRightJustify;
    if (alignment & Qt::AlignHCenter)
        return Ct::taCenter;
    return Ct::taLeftJustify;
}

// The rich-edit control's inset above the first line.
constexpr int kDocumentMargin = 1;

} // namespace

TctCustomRichEdit::TctCustomRichEdit(QWidget *parent)
    : TctTextControl(parent)
    , m_document(new QTextDocument(this))
{
    // The frame starts in the inactive border colour.
    m_frame.color = ElementColor::clInactiveBorder;
    m_document->setDocumentMargin(kDocumentMargin);
    // The document starts with the element font, and changeEvent keeps the two in step afterwards.
    m_document->setDefaultFont(Font());
    m_document->setUndoRedoEnabled(true);
    m_caret = QTextCursor(m_document);

    // Every content change, typed or loaded, is reported through NotifyChange. Without an editor
    // the element draws the text itself, so it repaints here.
    connect(m_document, &QTextDocument::contentsChanged, this, [this] {
        NotifyChange();
        if (!m_editor)
            update();
    });
    // Input language changes are passed on only by the element whose editor has focus.
    connect(QGuiApplication::inputMethod(), &QInputMethod::localeChanged, this, [this] {
        if (m_editor && m_editor->hasFocus())
            Q_EMIT OnLangChange(this, QGuiApplication::inputMethod()->locale());
    });
}

RichTextEditor *TctCustomRichEdit::RichEditor()
{
    EnsureEditor();
    return m_editor;
}

// The editor takes over the element's document, caret and settings; the
// frame is then drawn over it.
QWidget *TctCustomRichEdit::MakeEditor()
{
    // The editor is built on the existing document, so text loaded before it existed stays.
    m_editor = new RichTextEditor(this, m_document);
    m_editor->setFont(Font());
    // The stored caret, with its position and selection, moves into the editor; from now on
    // caret() reads the editor.
    m_editor->setTextCursor(m_caret);
    m_editor->setReadOnly(ReadOnly());
    m_editor->SetMaxLength(m_maxLength);
    m_editor->SetWantReturns(m_wantReturns);
    // With WantTabs off, Tab moves focus instead of inserting a tab character.
    m_editor->setTabChangesFocus(!m_wantTabs);
    m_editor->SetPlainTextOnly(m_plainText);
    m_editor->setLineWrapMode(m_wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    m_editor->SetLeftMargin(m_textOffset);

    InsertModeKeys::Caret caret;
    // canOverwrite refuses when there is a selection, when the document is empty or when the caret
    // is at the end. selectNext extends the editor's selection by one character to the right.
    caret.canOverwrite = [this] {
        const QTextCursor cursor = m_editor->textCursor();
        return !cursor.hasSelection() && !m_document->isEmpty() && !cursor.atEnd();
    };
    caret.selectNext = [this] {
        QTextCursor cursor = m_editor->textCursor();
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(cursor);
    };
    new InsertModeKeys(this, m_editor, caret);

    // The overlay covers the whole element and is raised above the editor so the frame sides stay
    // visible; resizeEvent keeps its geometry matched.
    m_overlay = new FrameOverlay(this);
    m_overlay->setGeometry(rect());
    m_overlay->show();
    m_overlay->raise();
    applyFrame();
    // The subclass set-up runs after the shared set-up is complete.
    EditorMade(m_editor);
    return m_editor;
}

QTextCursor TctCustomRichEdit::caret() const
{
    return m_editor ? m_editor->textCursor() : m_caret;
}

void TctCustomRichEdit::setCaret(const QTextCursor &cursor)
{
    if (m_editor)
        m_editor->setTextCursor(cursor);
    else
        m_caret = cursor;
}

QString TctCustomRichEdit::SimpleText() const
{
    return RichTextTransfer::ReadPlain(*m_document);
}

void TctCustomRichEdit::SetSimpleText(const QString &text)
{
    // The caret's paragraph alignment is read before the document is replaced.
    const Qt::Alignment keep = caret().blockFormat().alignment();
    RichTextTransfer::WritePlain(m_document, text);
    contentReplaced(keep);
}

QString TctCustomRichEdit::RichText() const
{
    return RichTextTransfer::ReadRich(*m_document);
}

void TctCustomRichEdit::SetRichText(const QString &text)
{
    const Qt::Alignment keep = caret().blockFormat().alignment();
    RichTextTransfer::WriteRich(m_document, text);
    // RTF markup brings its own alignment, so an empty alignment is passed and nothing is merged.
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
    // A left or empty alignment is not merged. Otherwise, for example, a right-aligned element
    // given plain text has every new paragraph set right.
    if (keep && !(keep & Qt::AlignLeft)) {
        QTextCursor all(m_document);
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(keep);
        all.mergeBlockFormat(format);
    }
    // With an editor, its undo limiter is reset; without one, the document's own stacks are
    // cleared. Either way, undo cannot step back into the old content.
    if (m_editor)
        m_editor->Undo()->Reset();
    else
        m_document->clearUndoRedoStacks();
    // The caret goes to the start of the new document, in the editor or in m_caret.
    setCaret(QTextCursor(m_document));
    update();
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
    // A thickness outside 0..65535 is ignored and the old value is kept.
    if (thick < 0 || thick > 0xFFFF)
        return;
    m_frame.thick = thick;
    applyFrame();
}

void TctCustomRichEdit::applyFrame()
{
    // Repaints the look drawn without an editor, and hands the sides to the overlay once it
    // exists.
    update();
    if (m_overlay)
        m_overlay->SetSides(m_frame);
}

void TctCustomRichEdit::SetMaxLength(int length)
{
    // A negative length leaves the old limit in place.
    if (length < 0)
        return;
    m_maxLength = length;
    if (m_editor)
        m_editor->SetMaxLength(length);
}

void TctCustomRichEdit::SetWordWrap(bool on)
{
    m_wordWrap = on;
    if (m_editor)
        m_editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    update();
}

void TctCustomRichEdit::SetWantReturns(bool on)
{
    m_wantReturns = on;
    if (m_editor)
        m_editor->SetWantReturns(on);
}

void TctCustomRichEdit::SetWantTabs(bool on)
{
    m_wantTabs = on;
    if (m_editor)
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
    // Only an editor has a selection to colour.
    if (!m_editor)
        return;
    QPalette palette = m_editor->palette();
    const QPalette standard = QGuiApplication::palette();
    // Hidden: without focus, the highlight takes the base colour and the highlighted text takes
    // the text colour, so the selection looks unselected. Shown: the inactive roles take the
    // application's active highlight colours, so the selection looks the same with or without
    // focus.
    if (m_hideSelection) {
        palette.setColor(
            QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(
            QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    } else {
        palette.setColor(
            QPalette::Inactive, QPalette::Highlight, standard.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
            standard.color(QPalette::Active, QPalette::HighlightedText));
    }
    m_editor->setPalette(palette);
}

void TctCustomRichEdit::SetPlainText(bool on)
{
    m_plainText = on;
    if (m_editor)
        m_editor->SetPlainTextOnly(on);
}

void TctCustomRichEdit::SetTextOffset(int pixels)
{
    m_textOffset = pixels;
    if (m_editor)
        m_editor->SetLeftMargin(pixels);
    update();
}

Ct::TAlignment TctCustomRichEdit::Alignment() const
{
    return fromQt(caret().blockFormat().alignment());
}

void TctCustomRichEdit::SetAlignment(Ct::TAlignment alignment)
{
    QTextCursor cursor = caret();
    QTextBlockFormat format;
    format.setAlignment(toQt(alignment));
    // Changes only the caret's paragraph, or every paragraph its selection touches.
    cursor.mergeBlockFormat(format);
    update();
}

int TctCustomRichEdit::UndoSteps() const
{
    // Zero while no editor has been made.
    return m_editor ? m_editor->Undo()->UndoSteps() : 0;
}

void TctCustomRichEdit::ApplyReadOnly(bool on)
{
    if (m_editor)
        m_editor->setReadOnly(on);
}

void TctCustomRichEdit::ApplyColors()
{
    // The base colours are applied first, then the selection roles are set again on the editor
    // palette.
    TctTextControl::ApplyColors();
    applySelectionColors();
}

void TctCustomRichEdit::changeEvent(QEvent *event)
{
    TctTextControl::changeEvent(event);
    // A font change reaches the document only when it differs from the document's default font.
    if (event->type() == QEvent::FontChange && m_document->defaultFont() != Font())
        m_document->setDefaultFont(Font());
}

void TctCustomRichEdit::resizeEvent(QResizeEvent *event)
{
    TctTextControl::resizeEvent(event);
    if (m_overlay)
        m_overlay->setGeometry(rect());
}

// Without an editor the element shows its text as the editor would: the
// background, the text right of the left margin, then the frame sides.
void TctCustomRichEdit::paintEvent(QPaintEvent *)
{
    if (m_editor)
        return;
    const QPalette colours = ElementPalette();
    QPainter painter(this);
    painter.fillRect(rect(), colours.color(QPalette::Base));

    // A negative offset is drawn as 0.
    const int margin = qMax(0, m_textOffset);
    // With WordWrap, lines break at the width right of the margin. A width of -1 stops wrapping,
    // so lines run at full length.
    const qreal textWidth = m_wordWrap ? qMax(0, width() - margin) : -1;
    if (m_document->textWidth() != textWidth) // a new width lays the text out again
        m_document->setTextWidth(textWidth);
    painter.save();
    painter.translate(margin, 0);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = colours;
    // The clip is in translated coordinates and keeps text inside the right and bottom edges.
    context.clip = QRectF(0, 0, width() - margin, height());
    painter.setClipRect(context.clip);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();

    // Design-time extras: an empty hint for an empty document, and a marker drawn only for the
    // TctRichEdit kind.
    if (DesignLook::Shown(painter, this)) {
        if (m_document->isEmpty())
            DesignLook::PaintEmptyHint(painter, QRect(margin, 0, width() - margin, height()), this, Font(),
                Qt::AlignTop | Qt::AlignLeft);
        if (inherits("TctRichEdit"))
            DesignLook::PaintRichTextMarker(painter, rect());
    }
    // The frame is drawn last so it sits over the text, as the overlay does once an editor exists.
    FrameOverlay::Paint(painter, m_frame, width(), height());
}
