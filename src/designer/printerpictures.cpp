#include "designer/printerpictures.h"

#include <QPainter>
#include <QPolygon>

namespace PrinterPictures {

QPixmap Printer()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(64, 64, 64));
    // The sheet going in at the back.
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    // The body with its paper slot and a green lamp.
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(3, 12, 9, 2);
    p.fillRect(11, 8, 2, 1, QColor(0, 160, 0));
    // The printed sheet coming out in front.
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 4);
    p.drawLine(5, 12, 9, 12);
    return pixmap;
}

QPixmap Sheet(bool portrait)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QRect sheet = portrait ? QRect(7, 2, 18, 27) : QRect(2, 7, 27, 18);
    // A folded corner at the top right, and lines of text.
    const int fold = 5;
    const QPolygon outline({ sheet.topLeft(), QPoint(sheet.right() - fold, sheet.top()),
        QPoint(sheet.right(), sheet.top() + fold), sheet.bottomRight(), sheet.bottomLeft() });
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
    p.drawLine(sheet.right() - fold, sheet.top(), sheet.right() - fold, sheet.top() + fold);
    p.drawLine(sheet.right() - fold, sheet.top() + fold, sheet.right(), sheet.top() + fold);
    p.setPen(QColor(0, 0, 160));
    for (int y = sheet.top() + fold + 3; y < sheet.bottom() - 2; y += 3)
        p.drawLine(sheet.left() + 3, y, sheet.right() - 3, y);
    return pixmap;
}

} // namespace PrinterPictures
