/*
 * Paints, entirely in code, the two pixmaps the about box shows. The first is a 400x168 product
 * picture: a blue-to-white vertical gradient, two tilted sketches of a filled-in form, a bold
 * title, a subtitle and a thin rule. The second is a 94x40 logo on a transparent background: a
 * shield path with three white strokes beside a bold word. Both use the one brand colour and
 * antialiasing, and every call paints a new pixmap.
 */
#include "app/aboutpictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Brand(1, 116, 177);

// A small sketch of a pre-printed blank with a few filled-in fields.
void DrawBlank(QPainter &p, const QRectF &sheet, double angle)
{
    p.save();
    p.translate(sheet.center());
    p.rotate(angle);
    const QRectF r(-sheet.width() / 2, -sheet.height() / 2, sheet.width(), sheet.height());
    p.setPen(QPen(QColor(150, 180, 205), 1));
    p.setBrush(QColor(250, 235, 222));
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 150, 180), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(1, 116, 177, 160), 2));
    for (int i = 0; i < 6; ++i) {
        const double y = r.top() + 14 + i * (r.height() - 24) / 6.0;
        const double len = (i % 3 == 0) ? r.width() * 0.7 : r.width() * 0.45;
        p.drawLine(QPointF(r.left() + 10, y), QPointF(r.left() + 10 + len, y));
    }
    p.setPen(QPen(QColor(200, 60, 40), 1.2));
    // A small box near the bottom-right corner with two strokes inside it, forming a tick.
    p.drawRect(QRectF(r.right() - 22, r.bottom() - 22, 12, 12));
    p.drawLine(QPointF(r.right() - 20, r.bottom() - 16), QPointF(r.right() - 16, r.bottom() - 12));
    p.drawLine(QPointF(r.right() - 16, r.bottom() - 12), QPointF(r.right() - 11, r.bottom() - 21));
    p.restore();
}

} // namespace

QPixmap AboutProductPicture()
{
    QPixmap pixmap(400, 168);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 168);
    sky.setColorAt(0.0, QColor(214, 232, 246));
    // The gradient is white from 75% down, which is y = 126 of 168.
    sky.setColorAt(0.75, Qt::white);
    p.fillRect(QRectF(0, 0, 400, 168), sky);

    // The sheets overlap between x 70 and 92, and the second one is drawn on top.
    DrawBlank(p, QRectF(22, 28, 70, 96), -8);
    DrawBlank(p, QRectF(70, 22, 70, 96), 5);

    QFont title(QStringLiteral("Tahoma"));
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Brand);
    p.drawText(QRectF(160, 30, 230, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Formtrak"));

    QFont subtitle(QStringLiteral("Tahoma"));
    subtitle.setPixelSize(13);
    p.setFont(subtitle);
    p.setPen(QColor(70, 90, 110));
    p.drawText(
        QRectF(162, 70, 230, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Конструктор шаблонов"));

    p.setPen(QPen(QColor(1, 116, 177, 90), 1));
    p.drawLine(QPointF(10, 140), QPointF(390, 140));
    return pixmap;
}

QPixmap AboutMakerLogo()
{
    QPixmap pixmap(94, 40);
    // A transparent fill leaves only the shield and the word visible on the dialog.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QPainterPath shield;
    shield.moveTo(10, 6);
    shield.lineTo(24, 6);
    shield.lineTo(24, 20);
    // The two quadratic curves bring the sides down to a point at (17, 34).
    shield.quadTo(24, 30, 17, 34);
    shield.quadTo(10, 30, 10, 20);
    shield.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Brand);
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(14.5, 11), QPointF(14.5, 27));
    p.drawLine(QPointF(20.5, 11), QPointF(14.8, 19));
    p.drawLine(QPointF(15.5, 18.5), QPointF(21, 27));

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Brand);
    p.drawText(QRectF(28, 8, 64, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KORVELL"));
    return pixmap;
}
