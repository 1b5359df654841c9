#pragma once

#include <QBrush>
#include <QPen>
#include <QRectF>

// Pens, brushes and rectangles as the printing platform draws them, so the
// screen shows what the blank will get: dashed styles only for thin pens,
// hatch brushes without background, and rectangles whose right and bottom
// edges are excluded.
namespace GdiPaint {

// style: pen style ordinal (psSolid 0 .. psInsideFrame 6); width 0 is one pixel.
QPen MakePen(qint32 color, int style, int width);
// style: brush style ordinal (bsSolid 0 .. bsDiagCross 7).
QBrush MakeBrush(qint32 color, int style);

// The outline path of a platform rectangle (left, top, right, bottom): its
// stroke covers columns left .. right - 1 with a one-pixel pen.
QRectF OutlineRect(int left, int top, int right, int bottom);

} // namespace GdiPaint
