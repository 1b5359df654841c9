/*
 * Maps stored colour values and style ordinals to Qt pens and brushes, and converts platform
 * rectangles to outline rectangles, so that screen drawing follows the printing platform's rules.
 */
#include "elements/gdipaint.h"

#include "elements/elementcolor.h"
#include "elements/elementenums.h"

#include <QList>

namespace GdiPaint {

QPen MakePen(qint32 color, int style, int width)
{
    QPen pen(ElementColor::ToQColor(color));
    // Negative widths are clamped to 0, which Qt draws as a cosmetic one-pixel pen.
    pen.setWidth(qMax(0, width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // psClear returns before the width check, so the pen stays invisible at any width.
    if (style == Ct::psClear) {
        pen.setStyle(Qt::NoPen);
        return pen;
    }
    // The platform makes a wide styled pen solid; its dash lengths are in pixels.
    if (width > 1)
        return pen;
    // psSolid and psInsideFrame fall through to default and keep a solid line. Qt counts dash
    // lengths in pen widths, which for width 0 or 1 are pixels.
    switch (style) {
    case Ct::psDash:
        pen.setDashPattern({ 18, 6 });
        break;
    case Ct::psDot:
        pen.setDashPattern({ 3, 3 });
        break;
    case Ct::psDashDot:
        pen.setDashPattern({ 9, 6, 3, 6 });
        break;
    case Ct::psDashDotDot:
        pen.setDashPattern({ 9, 3, 3, 3, 3, 3 });
        break;
    default:
        break;
    }
    return pen;
}

QBrush MakeBrush(qint32 color, int style)
{
    const QColor c = ElementColor::ToQColor(color);
    switch (style) {
    // bsClear gives no fill at all, hatch patterns leave their gaps unpainted, and any unknown
    // ordinal falls back to a solid fill.
    case Ct::bsClear:
        return QBrush(Qt::NoBrush);
    case Ct::bsHorizontal:
        return QBrush(c, Qt::HorPattern);
    case Ct::bsVertical:
        return QBrush(c, Qt::VerPattern);
    case Ct::bsFDiagonal:
        return QBrush(c, Qt::FDiagPattern);
    case Ct::bsBDiagonal:
        return QBrush(c, Qt::BDiagPattern);
    case Ct::bsCross:
        return QBrush(c, Qt::CrossPattern);
    case Ct::bsDiagCross:
        return QBrush(c, Qt::DiagCrossPattern);
    default:
        return QBrush(c, Qt::SolidPattern);
    }
}

QRectF OutlineRect(int left, int top, int right, int bottom)
{
    // Width and height shrink by one: left 10 and right 20 give width 9, so a one-pixel stroke
    // covers columns 10 to 19, as the platform's exclusive right edge does.
    return QRectF(left, top, right - 1 - left, bottom - 1 - top);
}

} // namespace GdiPaint
