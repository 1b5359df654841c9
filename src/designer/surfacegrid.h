#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

// The design surface's own snapping grid, in pixels. A value: copy it, compare
// it, ask it where a point snaps to. The page's millimetre dot grid is a
// separate thing (TctPage); this one only decides snapping and paints its
// dots when visible.
class TSurfaceGrid
{
public:
    static constexpr int MinStep = 2;
    static constexpr int MaxStep = 32;

    int StepX() const { return m_stepX; }
    int StepY() const { return m_stepY; }
    // Steps are kept within MinStep..MaxStep.
    void SetStep(int stepX, int stepY);

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color) { m_color = color; }

    // The nearest grid line (halves go up), per axis.
    int SnapX(int x) const { return snap(x, m_stepX); }
    int SnapY(int y) const { return snap(y, m_stepY); }
    QPoint SnapPoint(const QPoint &point) const { return { SnapX(point.x()), SnapY(point.y()) }; }

    // One dot per grid point inside the exposed area.
    void Paint(QPainter &painter, const QRect &exposed) const;

    friend bool operator==(const TSurfaceGrid &a, const TSurfaceGrid &b)
    {
        return a.m_stepX == b.m_stepX && a.m_stepY == b.m_stepY && a.m_visible == b.m_visible
            && a.m_color == b.m_color;
    }

private:
    static int snap(int value, int step);

    int m_stepX = 10;
    int m_stepY = 10;
    bool m_visible = false;
    QColor m_color = QColor(97, 96, 115);
};
