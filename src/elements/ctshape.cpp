/*
 * Draws one of six outline shapes with the element's pen and brush. Each setter stores its value
 * and calls update(), so the next paintEvent repaints; ShapeRect works out the outline from the
 * element size and pen width, and paintEvent picks the Qt drawing call by shape.
 */
#include "elements/ctshape.h"

#include "elements/gdipaint.h"

#include <QPainter>

TctShape::TctShape(QWidget *parent)
    : TctControl(parent)
{
    resize(65, 65);
}

void TctShape::SetShape(Ct::TShapeType shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void TctShape::SetBrushColor(int color)
{
    m_brushColor = color;
    update();
}

void TctShape::SetBrushStyle(Ct::TBrushStyle style)
{
    m_brushStyle = style;
    update();
}

void TctShape::SetPenColor(int color)
{
    m_penColor = color;
    update();
}

void TctShape::SetPenStyle(Ct::TPenStyle style)
{
    m_penStyle = style;
    update();
}

void TctShape::SetPenWidth(int width)
{
    if (width < 0)
        return;
    m_penWidth = width;
    update();
}

// Insets by half the pen so a wide pen stays inside the element; for 100x60 with pen 1 a circle
// gets x 20, y 0 and 60 by 60, centred along the longer side.
QRect TctShape::ShapeRect(int width, int height, int penWidth, Ct::TShapeType shape)
{
    const int p = penWidth;
    int x = p / 2;
    int y = x;
    int w = width - p + 1;
    int h = height - p + 1;
    // A zero pen has no stroke to cover, so the extra pixel added above is taken back.
    if (p == 0) {
        --w;
        --h;
    }
    const int s = qMin(w, h);
    if (shape == Ct::stSquare || shape == Ct::stRoundSquare || shape == Ct::stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = s;
        h = s;
    }
    return QRect(x, y, w, h);
}

void TctShape::paintEvent(QPaintEvent *)
{
    const QRect r = ShapeRect(width(), height(), m_penWidth, m_shape);
    // A pen wider than the element, e.g. 3 on a 1-pixel width, gives width -1, and then nothing is
    // painted.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int s = qMin(r.width(), r.height());
    QPainter painter(this);
    painter.setPen(GdiPaint::MakePen(m_penColor, m_penStyle, m_penWidth));
    painter.setBrush(GdiPaint::MakeBrush(m_brushColor, m_brushStyle));
    const QRectF outline
        = GdiPaint::OutlineRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    switch (m_shape) {
    case Ct::stRoundRect:
    case Ct::stRoundSquare: {
        // The corner ellipse is s div 4 wide and high: radii are half of that.
        const qreal radius = (s / 4) / 2.0;
        // For s 60 the corner radius is 15 / 2 = 7.5.
        painter.drawRoundedRect(outline, radius, radius);
        break;
    }
    case Ct::stEllipse:
    case Ct::stCircle:
        painter.drawEllipse(outline);
        break;
    default:
        painter.drawRect(outline);
        break;
    }
}
