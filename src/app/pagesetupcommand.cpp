/*
 * Keeps a page set-up as one undoable edit. Redo passes the applier the new format with each
 * element's After point, and undo passes the old format with each Before point. Without an
 * applier, both do nothing.
 */
#include "app/pagesetupcommand.h"

TPageSetupCommand::TPageSetupCommand(
    Applier apply, const TPageFormat &before, const TPageFormat &after, QList<TElementMove> moves)
    : QUndoCommand(QStringLiteral("параметры страницы"))
    , m_apply(std::move(apply))
    , m_before(before)
    , m_after(after)
    , m_moves(std::move(moves))
{
}

void TPageSetupCommand::redo()
{
    Apply(m_after, true);
}

void TPageSetupCommand::undo()
{
    Apply(m_before, false);
}

void TPageSetupCommand::Apply(const TPageFormat &format, bool after) const
{
    if (!m_apply)
        return;
    QList<TPlace> places;
    for (const TElementMove &move : m_moves)
        places.append({ move.Element, after ? move.After : move.Before });
    m_apply(format, places);
}
