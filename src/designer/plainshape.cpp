/*
 * Paints a rectangle outline filling the widget with the stored pen; each setter stores its value
 * and calls update() to repaint.
 */
#include "designer/plainshape.h"

#include <QPainter>

TPlainShape::TPlainShape(QWidget *parent)
    : QWidget(parent)
{
}

void TPlainShape::SetPenColor(const QColor &color)
{
    m_penColor = color;
    update();
}

void TPlainShape::SetPenStyle(Qt::PenStyle style)
{
    m_penStyle = style;
    update();
}

void TPlainShape::SetPenWidth(int width)
{
    if (width < 0)
        return;
    m_penWidth = width;
    update();
}

void TPlainShape::paintEvent(QPaintEvent *)
{
    if (m_penStyle == Qt::NoPen || m_penWidth == 0)
        return;
    QPainter painter(this);
    QPen pen(m_penColor, m_penWidth, m_penStyle);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A stroke is centred on its path, so insetting by half the width keeps it inside; width 4
    // insets by 2.
    const int inset = m_penWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}
