/*
 * Reads each control's current lock flags from the surface when built; redo then sets the one new
 * value on every control, undo restores each control's own earlier value, and both call finish()
 * even when the surface is gone.
 */
#include "designer/lockcommand.h"

TLockCommand::TLockCommand(TDesignSurface *surface, const QList<QWidget *> &controls, int flags)
    : TSurfaceCommand(surface, flags ? QStringLiteral("блокировка") : QStringLiteral("снятие блокировки"))
    , m_flags(flags)
{
    for (QWidget *control : controls)
        m_entries.append({ control, surface->LockFlags(control) });
}

void TLockCommand::redo()
{
    if (TDesignSurface *s = surface())
        for (const Entry &entry : std::as_const(m_entries))
            s->SetLockFlags(entry.control, m_flags);
    finish();
}

void TLockCommand::undo()
{
    if (TDesignSurface *s = surface())
        for (const Entry &entry : std::as_const(m_entries))
            s->SetLockFlags(entry.control, entry.before);
    finish();
}
