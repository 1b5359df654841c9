#pragma once

#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

// The sheet that measures a printer's offset: a cross every 20 mm with its
// coordinates, and a 100 mm ruler along the top and the left edge. The shift
// of the printed cross at 20,20 mm is the printer's offset.
namespace CalibrationSheet {

constexpr double CrossStepMM = 20.0;
constexpr double RulerLengthMM = 100.0;

// Paints on a painter whose origin is the paper's top-left corner, at the
// device's resolution (dots per inch).
void Paint(QPainter &painter, const QSizeF &paperMM, double dpiX, double dpiY);

} // namespace CalibrationSheet
