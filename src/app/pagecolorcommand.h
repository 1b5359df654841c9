#pragma once

#include <QPointer>
#include <QUndoCommand>

class TPageCommands;

// The colour of every page of the template, as one undoable edit.
class TPageColorCommand : public QUndoCommand
{
public:
    TPageColorCommand(TPageCommands *pages, int before, int after);
    void redo() override;
    void undo() override;

private:
    QPointer<TPageCommands> m_pages;
    int m_before;
    int m_after;
};
