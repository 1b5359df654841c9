/*
 * Builds an undoable change of a page's creation order. The constructor records the page's current
 * element order and the requested one as guarded pointers. Redo or undo renumbers the elements
 * from one of the two lists, announces OnOrderChanged, then calls finish().
 */
#include "designer/creationordercommand.h"

#include "elements/ctpage.h"

TCreationOrderCommand::TCreationOrderCommand(TDesignSurface *surface, const QList<QWidget *> &newOrder)
    : TSurfaceCommand(surface, QStringLiteral("порядок элементов"))
{
    if (TctPage *page = surface->DesignControl())
        for (QWidget *element : page->Elements())
            m_before.append(element);
    for (QWidget *element : newOrder)
        m_after.append(element);
}

void TCreationOrderCommand::applyOrder(const QList<QPointer<QWidget>> &order)
{
    TctPage *page = surface() ? surface()->DesignControl() : nullptr;
    if (!page)
        return;
    // Indices count only elements still alive, so a deleted element leaves no gap in the
    // numbering.
    int index = 0;
    for (const QPointer<QWidget> &element : order)
        if (element)
            page->SetCreationIndex(element, index++);
}

void TCreationOrderCommand::redo()
{
    applyOrder(m_after);
    if (surface())
        Q_EMIT surface()->OnOrderChanged();
    finish();
}

void TCreationOrderCommand::undo()
{
    applyOrder(m_before);
    if (surface())
        Q_EMIT surface()->OnOrderChanged();
    finish();
}
