#include "elements/frameoverlay.h"

#include "elements/elementenums.h"
#include "elements/gdipaint.h"

#include <QPainter>

FrameOverlay::FrameOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FrameOverlay::SetSides(const Sides &sides)
{
    m_sides = sides;
    setVisible(sides.left || sides.top || sides.right || sides.bottom);
    update();
}

void FrameOverlay::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const int t = m_sides.thick;
    QPainter painter(this);
    painter.setPen(GdiPaint::MakePen(m_sides.color, Ct::psSolid, t));
    if (m_sides.left)
        painter.drawLine(0, h, 0, 0);
    if (m_sides.top)
        painter.drawLine(0, 0, w, 0);
    if (m_sides.right)
        painter.drawLine(w - t, 0, w - t, h);
    if (m_sides.bottom)
        painter.drawLine(0, h - t, w, h - t);
}
