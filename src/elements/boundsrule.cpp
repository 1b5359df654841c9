/*
 * Checks a pair of bounds kept as text by reading each one as an integer or a real, according to
 * the data kind.
 */
#include "elements/boundsrule.h"

#include "elements/elementenums.h"

namespace BoundsRule {

namespace {

    qint64 asInteger(const QString &text)
    {
        bool ok = false;
        const qint64 v = text.trimmed().toLongLong(&ok);
        // Unreadable text counts as 0: for integers, a minimum of "5" and a maximum of "abc" are
        // refused.
        return ok ? v : 0;
    }

    double asReal(const QString &text)
    {
        QString t = text.trimmed();
        // A comma is taken as the decimal point, so "2,5" reads as 2.5.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok ? v : 0.0;
    }

} // namespace

bool Accepts(int dataKind, const QString &minValue, const QString &maxValue)
{
    if (dataKind == Ct::dtInteger)
        return asInteger(maxValue) >= asInteger(minValue);
    if (dataKind == Ct::dtFloat)
        return asReal(maxValue) >= asReal(minValue);
    return true;
}

bool MayWriteMin(int dataKind, const QString &minValue, const QString &maxValue)
{
    // An empty partner bound never blocks writing, although Accepts would read it as 0.
    return maxValue.isEmpty() || Accepts(dataKind, minValue, maxValue);
}

bool MayWriteMax(int dataKind, const QString &minValue, const QString &maxValue)
{
    return minValue.isEmpty() || Accepts(dataKind, minValue, maxValue);
}

} // namespace BoundsRule
