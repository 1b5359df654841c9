#pragma once

#include "designer/surfacecommands.h"

#include <QList>
#include <QPointer>

// A new creation order of the page's elements: the order in which the page
// holds, lists and stores them. Stacking is not touched.
class TCreationOrderCommand : public TSurfaceCommand
{
public:
    TCreationOrderCommand(TDesignSurface *surface, const QList<QWidget *> &newOrder);
    void redo() override;
    void undo() override;
    bool IsEffective() const { return m_before != m_after; }

private:
    void applyOrder(const QList<QPointer<QWidget>> &order);

    QList<QPointer<QWidget>> m_before;
    QList<QPointer<QWidget>> m_after;
};
