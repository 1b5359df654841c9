#pragma once

#include <QPointer>
#include <QUndoCommand>

class TTemplateDocument;

// The colour of every page of the template, as one undoable edit.
class TPageColorCommand : public QUndoCommand
{
public:
    TPageColorCommand(TTemplateDocument &doc, int before, int after);
    void redo() override;
    void undo() override;

private:
    QPointer<TTemplateDocument> m_doc;
    int m_before;
    int m_after;
};
