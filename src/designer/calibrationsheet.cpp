/*
 * Draws the printer calibration sheet in millimetres: it scales device dots to millimetres, then
 * draws the grid of labelled crosses, the two rulers and one line of instructions. Everything sits
 * between save and restore, so the caller's painter state is unchanged.
 */
#include "designer/calibrationsheet.h"

#include <QFont>
#include <QPainter>

namespace CalibrationSheet {

namespace {

    constexpr double MMPerInch = 25.4;
    constexpr double CrossArmMM = 3.0;
    constexpr double RulerOffsetMM = 5.0; // rulers stand this far from the edges

} // namespace

void Paint(QPainter &painter, const QSizeF &paperMM, double dpiX, double dpiY)
{
    painter.save();
    // Millimetres from here on.
    painter.scale(dpiX / MMPerInch, dpiY / MMPerInch);
    QPen pen(Qt::black);
    // The pen is scaled with the painter, so this width is 0.15 mm.
    pen.setWidthF(0.15);
    painter.setPen(pen);
    // Text 2 mm high: in pixels of the scaled painter, not in points.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(2);
    painter.setFont(font);

    // Crosses start at 20 mm and stop short of the edges: on 210 by 297 mm paper they stand at x
    // 20 to 200 and y 20 to 280.
    for (double y = CrossStepMM; y < paperMM.height(); y += CrossStepMM) {
        for (double x = CrossStepMM; x < paperMM.width(); x += CrossStepMM) {
            painter.drawLine(QPointF(x - CrossArmMM, y), QPointF(x + CrossArmMM, y));
            painter.drawLine(QPointF(x, y - CrossArmMM), QPointF(x, y + CrossArmMM));
            painter.drawText(QPointF(x + 0.8, y - 0.8), QStringLiteral("%1,%2").arg(x).arg(y));
        }
    }

    // Rulers: a tick every millimetre, longer every 5 and 10, numbered every 10.
    const double r = RulerOffsetMM;
    painter.drawLine(QPointF(0, r), QPointF(RulerLengthMM, r));
    painter.drawLine(QPointF(r, 0), QPointF(r, RulerLengthMM));
    for (int mm = 0; mm <= int(RulerLengthMM); ++mm) {
        // Ticks are 3 mm long at multiples of 10, 2 mm at other multiples of 5, and 1 mm
        // elsewhere.
        const double tick = mm % 10 == 0 ? 3.0 : mm % 5 == 0 ? 2.0 : 1.0;
        painter.drawLine(QPointF(mm, r), QPointF(mm, r + tick));
        painter.drawLine(QPointF(r, mm), QPointF(r + tick, mm));
        if (mm % 10 == 0 && mm > 0) {
            painter.drawText(QPointF(mm + 0.3, r + 5.5), QString::number(mm));
            painter.drawText(QPointF(r + 3.5, mm - 0.3), QString::number(mm));
        }
    }
    painter.drawText(QPointF(30, 12),
        QStringLiteral("Калибровка принтера: измерьте смещение креста 20,20 мм по X и по Y."));
    painter.restore();
}

} // namespace CalibrationSheet
