/*
 * Clamps the grid steps, snaps coordinates to the nearest grid line and paints one dot per grid
 * point in an exposed area when visible.
 */
#include "designer/surfacegrid.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

void TSurfaceGrid::SetStep(int stepX, int stepY)
{
    // Example: SetStep(1, 50) stores 2 and 32.
    m_stepX = qBound(MinStep, stepX, MaxStep);
    m_stepY = qBound(MinStep, stepY, MaxStep);
}

int TSurfaceGrid::snap(int value, int step)
{
    // Adding half a step and flooring rounds to the nearest multiple with ties upward: with step
    // 10, 14→10, 15→20, -5→0.
    return static_cast<int>(std::floor((value + step / 2.0) / step)) * step;
}

void TSurfaceGrid::Paint(QPainter &painter, const QRect &exposed) const
{
    if (!m_visible || exposed.isEmpty())
        return;
    // Rounds up to the first grid line at or after the exposed edge: left 13 with step 10 starts
    // at 20.
    const int x0 = static_cast<int>(std::ceil(exposed.left() / double(m_stepX))) * m_stepX;
    const int y0 = static_cast<int>(std::ceil(exposed.top() / double(m_stepY))) * m_stepY;
    QPolygon dots;
    for (int y = y0; y <= exposed.bottom(); y += m_stepY)
        for (int x = x0; x <= exposed.right(); x += m_stepX)
            dots.append(QPoint(x, y));
    painter.save();
    // One device pixel per dot at any zoom: cheap, and a dot never grows into a blob.
    QPen pen(m_color, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPoints(dots);
    painter.restore();
}
