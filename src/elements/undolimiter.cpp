/*
 * Caps how far back a QTextEdit can be undone by counting steps alongside the document's own
 * history. Each command the document adds raises the undo count, up to the limit, and clears the
 * redo count. Undo and Redo move one step between the two counts, and both counts are further
 * clamped by what the document still holds. Undo and redo key presses, and any menu actions passed
 * to Adopt, go through Undo and Redo, so those paths obey the cap. Call Reset after the content is
 * replaced as a whole.
 */
#include "elements/undolimiter.h"

#include <QAction>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

UndoLimiter::UndoLimiter(QTextEdit *editor, int limit)
    : QObject(editor)
    , m_editor(editor)
    , m_limit(limit)
{
    connect(editor->document(), &QTextDocument::undoCommandAdded, this, [this] {
        // The count saturates at the limit: with a limit of 50, a 51st edit leaves it at 50, so
        // the oldest step can no longer be reached. Any new edit discards the steps that could be
        // redone.
        m_undo = qMin(m_undo + 1, m_limit);
        m_redo = 0;
    });
    editor->installEventFilter(this);
}

int UndoLimiter::UndoSteps() const
{
    return qMin(m_undo, m_editor->document()->availableUndoSteps());
}

int UndoLimiter::RedoSteps() const
{
    return qMin(m_redo, m_editor->document()->availableRedoSteps());
}

bool UndoLimiter::Undo()
{
    if (UndoSteps() <= 0)
        return false;
    // The undo works on a copy of the editor's cursor, which is then set back on the editor so the
    // caret moves to the undone change.
    QTextCursor cursor = m_editor->textCursor();
    m_editor->document()->undo(&cursor);
    m_editor->setTextCursor(cursor);
    --m_undo;
    ++m_redo;
    return true;
}

bool UndoLimiter::Redo()
{
    if (RedoSteps() <= 0)
        return false;
    QTextCursor cursor = m_editor->textCursor();
    m_editor->document()->redo(&cursor);
    m_editor->setTextCursor(cursor);
    --m_redo;
    ++m_undo;
    return true;
}

void UndoLimiter::Reset()
{
    m_editor->document()->clearUndoRedoStacks();
    m_undo = 0;
    m_redo = 0;
}

void UndoLimiter::Adopt(QAction *undoAction, QAction *redoAction)
{
    if (undoAction) {
        undoAction->disconnect();
        undoAction->setEnabled(UndoSteps() > 0);
        connect(undoAction, &QAction::triggered, this, [this] { Undo(); });
    }
    if (redoAction) {
        redoAction->disconnect();
        redoAction->setEnabled(RedoSteps() > 0);
        connect(redoAction, &QAction::triggered, this, [this] { Redo(); });
    }
}

bool UndoLimiter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if (undo || redo) {
            // ShortcutOverride is accepted and consumed so that no window shortcut takes the key.
            // The KeyPress that follows then performs the undo or redo.
            if (event->type() == QEvent::ShortcutOverride) {
                key->accept(); // the editor handles it, not a window shortcut
                return true;
            }
            if (!m_editor->isReadOnly()) {
                if (undo)
                    Undo();
                else
                    Redo();
            }
            // The key is consumed even in read-only mode, so the editor's own undo, which ignores
            // the limit, never runs.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
