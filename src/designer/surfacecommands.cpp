/*
 * Implements the design surface's undoable edits: moving and resizing controls, inserting,
 * deleting and restacking them. Each command holds a guarded pointer to the surface and ends redo
 * and undo in finish(), which refreshes the overlay and emits OnModified only for a reported
 * command on an active surface. Insert and delete share detach and attach. Detach records a
 * control's rectangle, its index in the page's element list and its index in the widget stacking
 * order, then hands it to the surface; attach passes those values back. Nudge moves over the same
 * controls merge into one undo step.
 */
#include "designer/surfacecommands.h"

#include "elements/ctpage.h"

namespace {

// Gathers the page's widget children in QObject child order, which raise() and lower() rearrange,
// so the list runs bottom to top; non-widget children are skipped, so indices count widgets only.
QList<QWidget *> stackOrder(const QWidget *page)
{
    QList<QWidget *> order;
    for (QObject *child : page->children())
        if (child->isWidgetType())
            order.append(static_cast<QWidget *>(child));
    return order;
}

} // namespace

TSurfaceCommand::TSurfaceCommand(TDesignSurface *surface, const QString &text)
    : QUndoCommand(text)
    , m_surface(surface)
{
}

// Returns quietly once the surface is gone. The refresh also runs for unreported commands, so
// content inserted while reading a file still repaints; only the modification signal depends on
// m_reported.
void TSurfaceCommand::finish()
{
    if (!m_surface)
        return;
    m_surface->RefreshOverlay();
    if (m_reported && m_surface->IsActive())
        Q_EMIT m_surface->OnModified();
}

TMoveResizeCommand::TMoveResizeCommand(
    TDesignSurface *surface, const QList<TGeometryChange> &changes, const QString &text, bool nudge)
    : TSurfaceCommand(surface, text)
    , m_nudge(nudge)
{
    // Entries with no control or an unchanged rectangle are dropped, so IsEmpty() tells the caller
    // whether anything is worth pushing.
    for (const TGeometryChange &change : changes)
        if (change.control && change.before != change.after)
            m_changes.append(change);
}

bool TMoveResizeCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const TMoveResizeCommand *>(other);
    // The undo stack only asks commands with equal ids, so both are nudges; they must also have
    // the same text and the same controls in the same order.
    if (!next || !next->m_nudge || next->text() != text() || next->m_changes.size() != m_changes.size())
        return false;
    for (qsizetype i = 0; i < m_changes.size(); ++i)
        if (next->m_changes.at(i).control != m_changes.at(i).control)
            return false;
    // The first rectangles stay; the last ones win.
    for (qsizetype i = 0; i < m_changes.size(); ++i)
        m_changes[i].after = next->m_changes.at(i).after;
    return true;
}

void TMoveResizeCommand::redo()
{
    // Controls destroyed since recording are null in their QPointer and are skipped.
    for (const TGeometryChange &change : std::as_const(m_changes))
        if (change.control)
            change.control->setGeometry(change.after);
    finish();
}

void TMoveResizeCommand::undo()
{
    for (const TGeometryChange &change : std::as_const(m_changes))
        if (change.control)
            change.control->setGeometry(change.before);
    finish();
}

// Frees only the controls that still exist and have no parent at this moment, which are the
// detached ones; a control back on the page is left to its parent.
TDetachingCommand::~TDetachingCommand()
{
    for (const Placement &placement : std::as_const(m_placements))
        if (placement.control && !placement.control->parent())
            delete placement.control.data();
}

void TDetachingCommand::detach(Placement &placement)
{
    QWidget *control = placement.control;
    if (!control || !surface())
        return;
    TctPage *page = surface()->DesignControl();
    placement.rect = control->geometry();
    // Both indices are read while the control is still on the page, before DetachControl;
    // afterwards indexOf would give -1. Without a page they stay -1.
    placement.creationIndex = page ? static_cast<int>(page->Elements().indexOf(control)) : -1;
    placement.stackIndex = page ? static_cast<int>(stackOrder(page).indexOf(control)) : -1;
    surface()->ReportDeleted(control);
    surface()->DetachControl(control);
}

void TDetachingCommand::attach(const Placement &placement)
{
    if (placement.control && surface())
        surface()->AttachControl(
            placement.control, placement.rect, placement.creationIndex, placement.stackIndex);
}

TInsertCommand::TInsertCommand(
    TDesignSurface *surface, const QList<QWidget *> &controls, const QList<QRect> &rects, Selecting selecting)
    : TDetachingCommand(surface, QStringLiteral("вставка"))
    , m_selecting(selecting)
{
    // rects.value(i) gives a null QRect when rects is shorter than controls; the indices are -1
    // because these controls have never been on the page.
    for (qsizetype i = 0; i < controls.size(); ++i)
        m_placements.append(Placement { controls.at(i), rects.value(i), -1, -1 });
}

void TInsertCommand::redo()
{
    if (!surface())
        return;
    QList<QWidget *> inserted;
    for (const Placement &placement : std::as_const(m_placements)) {
        attach(placement);
        if (placement.control)
            inserted.append(placement.control);
    }
    if (m_selecting == Selecting::SelectInserted)
        surface()->Selection().Replace(inserted);
    for (QWidget *control : std::as_const(inserted)) {
        // The first run reports an insertion; a redo after an undo reports a restore of the same
        // controls.
        if (m_done)
            surface()->ReportRestored(control);
        else
            surface()->ReportInserted(control);
    }
    m_done = true;
    finish();
}

void TInsertCommand::undo()
{
    // Taken off last first, so each recorded index refers to the page with the earlier controls
    // still present, and redo's forward attach puts them back at those indices.
    for (qsizetype i = m_placements.size() - 1; i >= 0; --i)
        detach(m_placements[i]);
    finish();
}

TDeleteCommand::TDeleteCommand(TDesignSurface *surface, const QList<QWidget *> &controls)
    : TDetachingCommand(surface, QStringLiteral("удаление"))
{
    for (QWidget *control : controls)
        m_placements.append(Placement { control, {}, -1, -1 });
}

void TDeleteCommand::redo()
{
    // Detached in list order, so each index is recorded after the earlier controls are gone.
    // Example: elements at 2 and 5 record 2 and then 4; undo attaches at 4 and then at 2, which
    // pushes the second back to 5.
    for (Placement &placement : m_placements)
        detach(placement);
    finish();
}

void TDeleteCommand::undo()
{
    // Last taken off first, so every recorded index is valid again.
    for (qsizetype i = m_placements.size() - 1; i >= 0; --i) {
        attach(m_placements.at(i));
        if (surface() && m_placements.at(i).control)
            surface()->ReportRestored(m_placements.at(i).control);
    }
    finish();
}

TStackCommand::TStackCommand(TDesignSurface *surface, const QList<QWidget *> &controls, bool toFront)
    : TSurfaceCommand(
        surface, toFront ? QStringLiteral("на передний план") : QStringLiteral("на задний план"))
    , m_toFront(toFront)
{
    // Held as QPointers, so a control destroyed later is skipped by redo.
    for (QWidget *control : controls)
        m_controls.append(control);
}

void TStackCommand::redo()
{
    TctPage *page = surface() ? surface()->DesignControl() : nullptr;
    if (!page)
        return;
    // The stacking order is captured anew on each redo, before anything moves, so undo restores
    // the order from just before this redo.
    m_before.clear();
    for (QWidget *w : stackOrder(page))
        m_before.append(w);
    if (m_toFront) {
        // Raised in list order: the last control ends on top, and the selection keeps its order at
        // the front.
        for (const QPointer<QWidget> &control : std::as_const(m_controls))
            if (control)
                control->raise();
    } else {
        // Lowered last first, so the selection keeps its own order at the back.
        for (qsizetype i = m_controls.size() - 1; i >= 0; --i)
            if (m_controls.at(i))
                m_controls.at(i)->lower();
    }
    finish();
}

void TStackCommand::undo()
{
    // Raising every recorded widget from bottom to top rebuilds the old order, because each one
    // lands above all those raised before it.
    for (const QPointer<QWidget> &w : std::as_const(m_before))
        if (w)
            w->raise();
    finish();
}
