#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;

// Why the inspected elements refuse a value typed into an inspector row,
// said in the words of the rows' captions, so that a refused value is never
// dropped without a reason. Empty when every element takes it.
namespace PropertyRefusal {

// `caption` gives a property's row caption (the inspector's own rows).
using CaptionOf = std::function<QString(const QString &property)>;
QString Reason(
    const QList<QObject *> &elements, const QString &property, const QString &text, const CaptionOf &caption);

} // namespace PropertyRefusal
