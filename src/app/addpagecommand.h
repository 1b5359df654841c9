#pragma once

#include <QPointer>
#include <QUndoCommand>

#include <functional>

class TfrmTemplEditor;
class TTemplateDocument;

// A new sheet at the end of the template, as one undo step. The editor is
// made on the first redo; undo takes the page out and keeps it, so a redo
// brings back the same page and the edits made on it stay valid.
class TAddPageCommand : public QUndoCommand
{
public:
    // A new page editor in the template's format and colour, not yet a page.
    using Factory = std::function<TfrmTemplEditor *()>;

    TAddPageCommand(TTemplateDocument &doc, Factory make, int index);
    ~TAddPageCommand() override;

    void redo() override;
    void undo() override;

private:
    QPointer<TTemplateDocument> m_doc;
    Factory m_make;
    int m_index;
    QPointer<TfrmTemplEditor> m_editor;
    bool m_held = false; // taken out of the template by undo: ours to free
};
