/*
 * Undo step that sets the template's page colour to the after value on redo and back to the before
 * value on undo.
 */
#include "app/pagecolorcommand.h"

#include "app/templatedocument.h"

TPageColorCommand::TPageColorCommand(TTemplateDocument &doc, int before, int after)
    : QUndoCommand(QStringLiteral("цвет страницы"))
    , m_doc(&doc)
    , m_before(before)
    , m_after(after)
{
}

void TPageColorCommand::redo()
{
    if (m_doc)
        m_doc->SetPageColor(m_after);
}

void TPageColorCommand::undo()
{
    if (m_doc)
        m_doc->SetPageColor(m_before);
}
