#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QObject;

// The two status bar texts of the selected control: its place and size
// relative to the printable area in display millimetres, and its kind.
namespace StatusTexts {

// "лев.  9,5  верх. ..." for a control standing at rect (page pixels),
// measured from origin (the top left of the margin frame), with the user's
// decimal separator. A plain shape adds its line thickness.
QString Geometry(const QObject *control, const QRect &rect, const QPoint &origin);
QString KindText(const QObject *control);
// The widest texts each panel can show, to make the panels wide enough.
QString WidestGeometry();
QStringList AllKindTexts();
// "%5.1f" with the decimal separator of the default locale.
QString FixedMM(double millimetres);

} // namespace StatusTexts
