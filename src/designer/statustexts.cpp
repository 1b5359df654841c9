/*
 * Builds the status bar texts of a control: its position and size in millimetres measured from an
 * origin, plus the line thickness for a plain shape, and its kind name. It also builds the widest
 * of these texts, for sizing the panels.
 */
#include "designer/statustexts.h"

#include "designer/displaymetrics.h"
#include "designer/plainshape.h"
#include "elements/elementregistry.h"

#include <QLocale>
#include <QWidget>

namespace StatusTexts {

QString FixedMM(double millimetres)
{
    // Width 5 with one decimal keeps the length steady, e.g. 9.5 gives "  9.5"; the dot is then
    // replaced by the locale's separator.
    QString text = QString::asprintf("%5.1f", millimetres);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString Geometry(const QObject *control, const QRect &e, const QPoint &origin)
{
    // Controls other than plain shapes get a space where the thickness would stand.
    QString thickness = QStringLiteral(" ");
    if (const auto *shape = qobject_cast<const TPlainShape *>(control))
        thickness = QStringLiteral("толщ.") + FixedMM(DisplayMetrics::PixelsToMM(shape->PenWidth()));
    return QStringLiteral("лев.%1  верх.%2  шир.%3  выс.%4 %5 (мм)")
        .arg(FixedMM(DisplayMetrics::PixelsToMM(e.left() - origin.x())),
            FixedMM(DisplayMetrics::PixelsToMM(e.top() - origin.y())),
            FixedMM(DisplayMetrics::PixelsToMM(e.width())), FixedMM(DisplayMetrics::PixelsToMM(e.height())),
            thickness);
}

QString KindText(const QObject *control)
{
    return QStringLiteral("Тип элемента: ") + ElementRegistry::StatusTypeName(control);
}

QString WidestGeometry()
{
    // Positions may be negative (left of the margins), sizes not; 8 is as
    // wide as any digit; a shape adds its thickness.
    const QString big = FixedMM(-888.8);
    return QStringLiteral("лев.%1  верх.%1  шир.%2  выс.%2 толщ.%3 (мм)")
        .arg(big, FixedMM(888.8), FixedMM(88.8));
}

QStringList AllKindTexts()
{
    QStringList texts;
    // Covers each kind number from KindNone to KindCheckBox inclusive.
    for (int kind = ElementRegistry::KindNone; kind <= ElementRegistry::KindCheckBox; ++kind)
        texts.append(QStringLiteral("Тип элемента: ") + ElementRegistry::StatusTypeNameOfKind(kind));
    return texts;
}

} // namespace StatusTexts
