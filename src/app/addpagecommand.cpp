/*
 * Inserts a page editor into the template as one undo step; the editor is made once, on the first
 * redo, and m_held records whether undo took it out, which decides who frees it.
 */
#include "app/addpagecommand.h"

#include "app/templatedocument.h"
#include "designer/templeditor.h"

TAddPageCommand::TAddPageCommand(TTemplateDocument &doc, Factory make, int index)
    : QUndoCommand(QStringLiteral("добавление листа"))
    , m_doc(&doc)
    , m_make(std::move(make))
    , m_index(index)
{
}

TAddPageCommand::~TAddPageCommand()
{
    if (m_held)
        delete m_editor.data();
}

void TAddPageCommand::redo()
{
    if (!m_doc)
        return;
    if (!m_editor && m_make)
        m_editor = m_make();
    if (!m_editor) {
        // No page could be made: nothing to undo either.
        setObsolete(true);
        return;
    }
    m_doc->InsertPage(m_index, m_editor);
    m_held = false;
}

void TAddPageCommand::undo()
{
    if (!m_doc || !m_editor)
        return;
    // Only a page that TakePage actually hands back becomes ours to free.
    if (m_doc->TakePage(m_doc->IndexOfPage(m_editor)))
        m_held = true;
}
