#pragma once

#include <QList>
#include <QString>

class QObject;

// Why the inspected elements refuse a value typed into an inspector row,
// said in the words of the rows' captions, so that a refused value is never
// dropped without a reason. Empty when every element takes it.
namespace PropertyRefusal {

QString Reason(const QList<QObject *> &elements, const QString &property, const QString &text);

} // namespace PropertyRefusal
