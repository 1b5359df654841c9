#include "app/pagesetupcommand.h"

#include "app/pagesetupcommands.h"

TPageSetupCommand::TPageSetupCommand(
    TPageSetupCommands *pages, const TPageFormat &before, const TPageFormat &after, QList<TElementMove> moves)
    : QUndoCommand(QStringLiteral("параметры страницы"))
    , m_pages(pages)
    , m_before(before)
    , m_after(after)
    , m_moves(std::move(moves))
{
}

void TPageSetupCommand::redo()
{
    if (!m_pages)
        return;
    QList<TPageSetupCommands::TPlace> places;
    for (const TElementMove &move : std::as_const(m_moves))
        places.append({ move.Element, move.After });
    m_pages->ApplyPageSetup(m_after, places);
}

void TPageSetupCommand::undo()
{
    if (!m_pages)
        return;
    QList<TPageSetupCommands::TPlace> places;
    for (const TElementMove &move : std::as_const(m_moves))
        places.append({ move.Element, move.Before });
    m_pages->ApplyPageSetup(m_before, places);
}
