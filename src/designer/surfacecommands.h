#pragma once

#include "designer/designsurface.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QUndoCommand>

// The edits of a design surface, shaped as undoable commands. The surface runs
// each through TDesignSurface::Apply(); redo() and undo() each end by
// refreshing the overlay and, for a user's edit, raising OnModified once.
class TSurfaceCommand : public QUndoCommand
{
public:
    TSurfaceCommand(TDesignSurface *surface, const QString &text);
    // Programmatic insertions (file reading) are not reported as modifications.
    void SetReported(bool reported) { m_reported = reported; }

protected:
    TDesignSurface *surface() const { return m_surface; }
    void finish();

private:
    QPointer<TDesignSurface> m_surface;
    bool m_reported = true;
};

// Merge ids of the commands that merge with their predecessor.
enum class TSurfaceMergeId : int { Nudge = 1 };

// New rectangles for some controls.
class TMoveResizeCommand : public TSurfaceCommand
{
public:
    TMoveResizeCommand(TDesignSurface *surface, const QList<TGeometryChange> &changes,
        const QString &text = QStringLiteral("перемещение"), bool nudge = false);
    void redo() override;
    void undo() override;
    bool IsEmpty() const { return m_changes.isEmpty(); }
    int id() const override { return m_nudge ? int(TSurfaceMergeId::Nudge) : -1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    QList<TGeometryChange> m_changes;
    bool m_nudge;
};

// Controls kept off the page (deleted, or an undone insertion) are owned by
// the command that took them off and freed with it.
class TDetachingCommand : public TSurfaceCommand
{
public:
    using TSurfaceCommand::TSurfaceCommand;
    ~TDetachingCommand() override;

protected:
    struct Placement
    {
        QPointer<QWidget> control;
        QRect rect;
        int creationIndex = -1;
        int stackIndex = -1;
    };
    void detach(Placement &placement);
    void attach(const Placement &placement);

    QList<Placement> m_placements;
};

// New elements, made detached by the caller and handed over.
class TInsertCommand : public TDetachingCommand
{
public:
    enum class Selecting { Keep, SelectInserted };
    TInsertCommand(TDesignSurface *surface, const QList<QWidget *> &controls, const QList<QRect> &rects,
        Selecting selecting);
    void redo() override;
    void undo() override;

private:
    Selecting m_selecting;
    bool m_done = false;
};

class TDeleteCommand : public TDetachingCommand
{
public:
    TDeleteCommand(TDesignSurface *surface, const QList<QWidget *> &controls);
    void redo() override;
    void undo() override;
};

// Bring to the front or send to the back (stacking order only; the creation
// order of the page stays).
class TStackCommand : public TSurfaceCommand
{
public:
    TStackCommand(TDesignSurface *surface, const QList<QWidget *> &controls, bool toFront);
    void redo() override;
    void undo() override;

private:
    QList<QPointer<QWidget>> m_controls;
    QList<QPointer<QWidget>> m_before; // page children, bottom to top
    bool m_toFront;
};
