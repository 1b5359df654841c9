/*
 * A child widget strokes only the chosen frame sides of its parent in one colour and thickness,
 * and it hides itself whenever no side is set.
 */
#include "elements/frameoverlay.h"

#include "elements/elementenums.h"
#include "elements/gdipaint.h"

#include <QPainter>

FrameOverlay::FrameOverlay(QWidget *parent)
    : QWidget(parent)
{
    // Clicks and focus go to the editor underneath, so the overlay never takes input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FrameOverlay::SetSides(const Sides &sides)
{
    m_sides = sides;
    setVisible(sides.left || sides.top || sides.right || sides.bottom);
    update();
}

void FrameOverlay::Paint(QPainter &painter, const Sides &sides, int w, int h)
{
    const int t = sides.thick;
    painter.setPen(GdiPaint::MakePen(sides.color, Ct::psSolid, t));
    if (sides.left)
        painter.drawLine(0, h, 0, 0);
    if (sides.top)
        painter.drawLine(0, 0, w, 0);
    // The right and bottom sides are moved in by the thickness so that the wide pen stays inside
    // the widget, e.g. w 100 and t 2 draw at x 98.
    if (sides.right)
        painter.drawLine(w - t, 0, w - t, h);
    if (sides.bottom)
        painter.drawLine(0, h - t, w, h - t);
}

void FrameOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter, m_sides, width(), height());
}
