/*
 * A QTextEdit subclass that enforces the element's length limit on typing and pasting. It passes
 * Enter to the window when returns are not wanted and lets an owner take over the wheel. It also
 * hands the context menu's undo and redo actions to an UndoLimiter created with the editor. room()
 * is the shared measure of how many more characters fit, and it counts a selection as free space
 * because typing replaces it.
 */
#include "elements/richtexteditor.h"

#include "elements/insertmodekeys.h"
#include "elements/undolimiter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <climits>

RichTextEditor::RichTextEditor(QWidget *parent, QTextDocument *document)
    : QTextEdit(parent)
{
    setDocument(document);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(true);
    m_undo = new UndoLimiter(this);
}

void RichTextEditor::SetLeftMargin(int pixels)
{
    m_leftMargin = pixels;
    // The margin is stored as given but clamped to 0 for the viewport.
    setViewportMargins(qMax(0, pixels), 0, 0, 0);
}

void RichTextEditor::SetPlainTextOnly(bool on)
{
    setAcceptRichText(!on);
}

int RichTextEditor::Length() const
{
    // characterCount includes the document's final paragraph separator, so an empty document
    // counts 1 and gives 0.
    return qMax(0, document()->characterCount() - 1);
}

int RichTextEditor::room() const
{
    // A limit of 0 or below means no limit, reported as INT_MAX, which insertFromMimeData checks
    // for.
    if (m_maxLength <= 0)
        return INT_MAX;
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // The selection is added back because typing replaces it: limit 10, length 10 and 3 selected
    // leave room 3.
    return qMax(0, m_maxLength - Length() + selected);
}

void RichTextEditor::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl+Enter always reaches the editor, so a line break can be typed even when Enter goes to
    // the default button.
    if (isReturn && !m_wantReturns && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // left to the window (default button)
        return;
    }
    // Only typed characters and Enter are swallowed at the limit; deletions, navigation and Ctrl
    // or Alt shortcuts still pass.
    if (!isReadOnly() && (isReturn || InsertModeKeys::IsTypedCharacter(event->text())) && room() <= 0
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept(); // the text is at its maximum length
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextEditor::wheelEvent(QWheelEvent *event)
{
    if (wheelHandler) {
        if (wheelHandler(event))
            event->accept();
        else
            event->ignore();
        return;
    }
    QTextEdit::wheelEvent(event);
}

void RichTextEditor::insertFromMimeData(const QMimeData *source)
{
    // With room 4, pasting "abcdef" inserts "abcd" and drops any formatting; an unlimited editor
    // keeps the standard paste.
    const int space = room();
    if (space == INT_MAX) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // A limited editor takes as much of the plain text as still fits.
    textCursor().insertText(source->text().left(space));
}

void RichTextEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    if (!menu)
        return;
    // The standard menu's undo and redo actions are found by their object names, and findChild
    // gives nullptr when one is absent.
    QAction *undo = menu->findChild<QAction *>(QStringLiteral("edit-undo"));
    QAction *redo = menu->findChild<QAction *>(QStringLiteral("edit-redo"));
    m_undo->Adopt(undo, redo);
    // The menu deletes itself when closed, since popup returns at once and the menu has no parent
    // to delete it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
