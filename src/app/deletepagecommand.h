#pragma once

#include <QPointer>
#include <QUndoCommand>

class TfrmTemplEditor;
class TTemplateDocument;

// A sheet taken out of the template, as one undo step. The page is kept,
// elements and all, until the step can no longer be undone: undo puts the
// same page back where it was, so no older step ever refers to an element
// that is gone.
class TDeletePageCommand : public QUndoCommand
{
public:
    TDeletePageCommand(TTemplateDocument &doc, int index);
    ~TDeletePageCommand() override;

    void redo() override;
    void undo() override;

private:
    QPointer<TTemplateDocument> m_doc;
    int m_index;
    QPointer<TfrmTemplEditor> m_editor;
    bool m_held = false; // out of the template: ours to free
};
