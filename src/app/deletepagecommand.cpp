/*
 * Removes the page at a fixed index as one undo step. While the page is out of the template,
 * m_held makes the command its owner, so the destructor deletes it.
 */
#include "app/deletepagecommand.h"

#include "app/templatedocument.h"
#include "designer/templeditor.h"

TDeletePageCommand::TDeletePageCommand(TTemplateDocument &doc, int index)
    : QUndoCommand(QStringLiteral("удаление листа"))
    , m_doc(&doc)
    , m_index(index)
{
}

TDeletePageCommand::~TDeletePageCommand()
{
    if (m_held)
        delete m_editor.data();
}

void TDeletePageCommand::redo()
{
    if (!m_doc)
        return;
    m_editor = m_doc->TakePage(m_index);
    m_held = m_editor != nullptr;
    // No page at that index: marked obsolete, with nothing to undo.
    if (!m_held)
        setObsolete(true);
}

void TDeletePageCommand::undo()
{
    if (!m_doc || !m_editor)
        return;
    m_doc->InsertPage(m_index, m_editor);
    m_held = false;
}
