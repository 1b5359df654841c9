#include "app/pagecolorcommand.h"

#include "app/pagecommands.h"

TPageColorCommand::TPageColorCommand(TPageCommands *pages, int before, int after)
    : QUndoCommand(QStringLiteral("цвет страницы"))
    , m_pages(pages)
    , m_before(before)
    , m_after(after)
{
}

void TPageColorCommand::redo()
{
    if (m_pages)
        m_pages->ApplyPageColor(m_after);
}

void TPageColorCommand::undo()
{
    if (m_pages)
        m_pages->ApplyPageColor(m_before);
}
