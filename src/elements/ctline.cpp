/*
 * Draws a line over the element's rectangle with a pen built by GdiPaint. Each setter stores its
 * value and repaints.
 */
#include "elements/ctline.h"

#include "elements/gdipaint.h"

#include <QPainter>

TctLine::TctLine(QWidget *parent)
    : TctControl(parent)
{
    resize(65, 65);
}

void TctLine::SetPenColor(int color)
{
    m_penColor = color;
    update();
}

void TctLine::SetPenStyle(Ct::TPenStyle style)
{
    m_penStyle = style;
    update();
}

void TctLine::SetPenWidth(int width)
{
    // A negative width leaves the old width in place and skips the repaint.
    if (width < 0)
        return;
    m_penWidth = width;
    update();
}

void TctLine::SetLineDirection(Ct::TLineDirection direction)
{
    m_direction = direction;
    update();
}

void TctLine::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(GdiPaint::MakePen(m_penColor, m_penStyle, m_penWidth));
    // w and h are one past the last pixel, so the diagonals end at the far corner. Any direction
    // not listed, including ldLT2RT, draws the top edge.
    switch (m_direction) {
    case Ct::ldLT2RB:
        painter.drawLine(0, 0, w, h);
        break;
    case Ct::ldLT2LB:
        painter.drawLine(0, 0, 0, h);
        break;
    case Ct::ldLB2RT:
        painter.drawLine(0, h, w, 0);
        break;
    case Ct::ldLT2RT:
    default:
        painter.drawLine(0, 0, w, 0);
        break;
    }
}
