/*
 * An undoable change of the grid size, which hands the old or the new size to its apply function.
 */
#include "app/gridsizecommand.h"

TGridSizeCommand::TGridSizeCommand(Apply apply, int before, int after)
    : QUndoCommand(QStringLiteral("размер сетки"))
    , m_apply(std::move(apply))
    , m_before(before)
    , m_after(after)
{
}

bool TGridSizeCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const TGridSizeCommand *>(other);
    if (!next)
        return false;
    // Keeps its own start size: 5→6 followed by 6→7 becomes one step, and undoing it goes back to
    // 5.
    m_after = next->m_after;
    return true;
}
