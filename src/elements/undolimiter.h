#pragma once

#include <QObject>

class QAction;
class QTextEdit;

// Keeps an editor's undo to the last few steps (the rich-edit controls the
// printing application uses allow 50). The document keeps its own history;
// the limiter only refuses to undo further back than the limit.
class UndoLimiter : public QObject
{
public:
    static constexpr int DefaultLimit = 50;

    explicit UndoLimiter(QTextEdit *editor, int limit = DefaultLimit);

    int Limit() const { return m_limit; }
    int UndoSteps() const;
    int RedoSteps() const;
    bool Undo();
    bool Redo();
    // Forget all steps (after the content was replaced as a whole).
    void Reset();
    // Routes a context menu's undo and redo actions through the limiter.
    void Adopt(QAction *undoAction, QAction *redoAction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_editor;
    int m_limit;
    int m_undo = 0;
    int m_redo = 0;
};
