#include "designer/statustexts.h"

#include "designer/displaymetrics.h"
#include "designer/plainshape.h"
#include "elements/elementregistry.h"

#include <QLocale>
#include <QWidget>

namespace StatusTexts {

QString FixedMM(double millimetres)
{
    QString text = QString::asprintf("%5.1f", millimetres);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString Geometry(const QObject *control, const QRect &e, const QPoint &origin)
{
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

} // namespace StatusTexts
