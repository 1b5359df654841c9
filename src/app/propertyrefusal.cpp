/*
 * Explains why a typed MinValue or MaxValue would be refused by the inspected elements. Reason
 * checks each element that has the property and returns the first reason found. BoundReason reads
 * the element's DataKind, checks that the text is a number of that kind, then asks BoundsRule
 * whether it fits against the element's other bound. Captions come from the caller and fall back
 * to the property name.
 */
#include "app/propertyrefusal.h"

#include "core/propertyaccess.h"
#include "elements/boundsrule.h"
#include "elements/elementenums.h"

namespace {

const QString kMinValue = QStringLiteral("MinValue");
const QString kMaxValue = QStringLiteral("MaxValue");

// The number a bound holds for its data kind; false when it holds none.
bool ReadBound(int dataKind, const QString &text, double *value)
{
    // Integer kinds take only whole numbers: "12" reads, "12.5" does not. Other kinds accept a
    // comma as the decimal mark, so "1,5" reads as 1.5.
    QString t = text.trimmed();
    bool ok = false;
    if (dataKind == Ct::dtInteger) {
        *value = double(t.toLongLong(&ok));
        return ok;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    *value = t.toDouble(&ok);
    return ok;
}

QString BoundReason(const QObject *element, const QString &property, const QString &text,
    const PropertyRefusal::CaptionOf &captionOf)
{
    const int dataKind = int(PropertyAccess::ReadInteger(element, QStringLiteral("DataKind")));
    // Only integer and float data kinds have numeric bounds; every other kind accepts any text.
    if (dataKind != Ct::dtInteger && dataKind != Ct::dtFloat)
        return {};
    const QString caption = captionOf(property);
    double value = 0;
    if (!text.trimmed().isEmpty() && !ReadBound(dataKind, text, &value))
        return QStringLiteral("%1: «%2» — не %3.")
            .arg(caption, text.trimmed(),
                dataKind == Ct::dtInteger ? QStringLiteral("целое число") : QStringLiteral("число"));
    const bool isMin = property == kMinValue;
    const QString otherName = isMin ? kMaxValue : kMinValue;
    const QString other = PropertyAccess::ReadString(element, otherName);
    const QString minText = isMin ? text : other;
    const QString maxText = isMin ? other : text;
    // There is nothing to compare while either bound is empty; otherwise BoundsRule judges the
    // pair, always passed in min, max order whichever bound was typed.
    if (other.isEmpty() || text.trimmed().isEmpty() || BoundsRule::Accepts(dataKind, minText, maxText))
        return {};
    return QStringLiteral("%1 (%2) %3, чем %4 (%5).")
        .arg(caption, text.trimmed(), isMin ? QStringLiteral("больше") : QStringLiteral("меньше"),
            captionOf(otherName), other.trimmed());
}

} // namespace

namespace PropertyRefusal {

QString Reason(
    const QList<QObject *> &elements, const QString &property, const QString &text, const CaptionOf &caption)
{
    const CaptionOf captionOf = [&caption](const QString &name) {
        const QString shown = caption ? caption(name) : QString();
        return shown.isEmpty() ? name : shown;
    };
    if (property != kMinValue && property != kMaxValue)
        return {};
    for (const QObject *element : elements) {
        if (!element || !PropertyAccess::HasProperty(element, property))
            continue;
        const QString reason = BoundReason(element, property, text, captionOf);
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

} // namespace PropertyRefusal
