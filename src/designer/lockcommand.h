#pragma once

#include "designer/surfacecommands.h"

#include <QList>
#include <QPointer>

// New lock flags for some controls. Locks live on the surface only (the file
// does not keep them), but a lock is still an edit the user can take back.
class TLockCommand : public TSurfaceCommand
{
public:
    TLockCommand(TDesignSurface *surface, const QList<QWidget *> &controls, int flags);
    void redo() override;
    void undo() override;

private:
    struct Entry
    {
        QPointer<QWidget> control;
        int before;
    };
    QList<Entry> m_entries;
    int m_flags;
};
