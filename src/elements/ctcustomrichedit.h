#pragma once

#include "elements/cttextcontrol.h"
#include "elements/frameoverlay.h"

#include <QLocale>
#include <QPointer>
#include <QTextCursor>

class QTextDocument;
class RichTextEditor;

// The common part of the formatted-text and the text element: a multi-line
// rich-text editor with its text as plain text or as RTF markup, frame
// sides drawn over it, a left text margin, reference-book binding and the
// usual edit settings.
class TctCustomRichEdit : public TctTextControl
{
    Q_OBJECT
    Q_PROPERTY(int RefID READ RefID WRITE SetRefID)
    Q_PROPERTY(QString RefName READ RefName WRITE SetRefName)
    Q_PROPERTY(QString RefField READ RefField WRITE SetRefField)
    Q_PROPERTY(QString RefFieldName READ RefFieldName WRITE SetRefFieldName)
    Q_PROPERTY(bool RefAutoSave READ RefAutoSave WRITE SetRefAutoSave)
    Q_PROPERTY(bool RefKeyField READ RefKeyField WRITE SetRefKeyField)
    Q_PROPERTY(QObject *RichDataSource READ RichDataSource WRITE SetRichDataSource STORED false)
    // RichText carries the content when an element is copied; SimpleText mirrors it.
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText STORED false)
    Q_PROPERTY(QString RichText READ RichText WRITE SetRichText)
    Q_PROPERTY(bool BorderLeft READ BorderLeft WRITE SetBorderLeft)
    Q_PROPERTY(bool BorderTop READ BorderTop WRITE SetBorderTop)
    Q_PROPERTY(bool BorderRight READ BorderRight WRITE SetBorderRight)
    Q_PROPERTY(bool BorderBottom READ BorderBottom WRITE SetBorderBottom)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderThick READ BorderThick WRITE SetBorderThick)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool PlainText READ PlainText WRITE SetPlainText)
    Q_PROPERTY(int TextOffset READ TextOffset WRITE SetTextOffset)

public:
    explicit TctCustomRichEdit(QWidget *parent = nullptr);

    int RefID() const { return m_refId; }
    void SetRefID(int id) { m_refId = id; }
    QString RefName() const { return m_refName; }
    void SetRefName(const QString &name) { m_refName = name; }
    QString RefField() const { return m_refField; }
    void SetRefField(const QString &field) { m_refField = field; }
    QString RefFieldName() const { return m_refFieldName; }
    void SetRefFieldName(const QString &name) { m_refFieldName = name; }
    bool RefAutoSave() const { return m_refAutoSave; }
    void SetRefAutoSave(bool on) { m_refAutoSave = on; }
    bool RefKeyField() const { return m_refKeyField; }
    void SetRefKeyField(bool on) { m_refKeyField = on; }
    QObject *RichDataSource() const { return m_richDataSource; }
    void SetRichDataSource(QObject *source) { m_richDataSource = source; }

    // Text without formatting; CR LF between lines, trailing blanks and
    // breaks removed, empty for an empty element.
    QString SimpleText() const;
    void SetSimpleText(const QString &text);
    // Text as RTF markup; empty for an empty element. Writing loads markup
    // (or plain text when it has no RTF header).
    QString RichText() const;
    void SetRichText(const QString &text);
    // Plain text; writing RTF markup here loads it as formatted text.
    QString Text() const;
    void SetText(const QString &text);

    bool BorderLeft() const { return m_frame.left; }
    void SetBorderLeft(bool on);
    bool BorderTop() const { return m_frame.top; }
    void SetBorderTop(bool on);
    bool BorderRight() const { return m_frame.right; }
    void SetBorderRight(bool on);
    bool BorderBottom() const { return m_frame.bottom; }
    void SetBorderBottom(bool on);
    int BorderColor() const { return m_frame.color; }
    void SetBorderColor(int color);
    int BorderThick() const { return m_frame.thick; }
    void SetBorderThick(int thick); // 0..65535

    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length); // 0 = no limit; negative refused
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on);
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool on);
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool on);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool on);
    bool PlainText() const { return m_plainText; }
    void SetPlainText(bool on);
    int TextOffset() const { return m_textOffset; }
    void SetTextOffset(int pixels);

    // Alignment of the paragraph at the caret.
    Ct::TAlignment Alignment() const override;
    void SetAlignment(Ct::TAlignment alignment) override;

    // The content, also while no editor has been made.
    QTextDocument *Document() const { return m_document; }
    // The editor; made now when the element has none yet.
    RichTextEditor *RichEditor();
    // Undo steps the editor still allows (at most 50).
    int UndoSteps() const;

Q_SIGNALS:
    // The input language of the focused element changes.
    void OnLangChange(QObject *Sender, const QLocale &Lang);

protected:
    QWidget *MakeEditor() override;
    // The kind's own set-up of a new editor.
    virtual void EditorMade(RichTextEditor *editor) { Q_UNUSED(editor) }
    void ApplyReadOnly(bool on) override;
    void ApplyColors() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyFrame();
    void contentReplaced(Qt::Alignment keep);
    void applySelectionColors();
    QTextCursor caret() const;
    void setCaret(const QTextCursor &cursor);

    int m_refId = 0;
    QString m_refName;
    QString m_refField;
    QString m_refFieldName;
    bool m_refAutoSave = false;
    bool m_refKeyField = false;
    QPointer<QObject> m_richDataSource;

    FrameOverlay::Sides m_frame;
    int m_maxLength = 0;
    bool m_wordWrap = true;
    bool m_wantReturns = true;
    bool m_wantTabs = false;
    bool m_hideSelection = true;
    bool m_plainText = false;
    int m_textOffset = 2;

    QTextDocument *m_document = nullptr;
    QTextCursor m_caret; // while there is no editor
    RichTextEditor *m_editor = nullptr;
    FrameOverlay *m_overlay = nullptr;
};
