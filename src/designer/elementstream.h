#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Elements as bytes, for the surface's clipboard: class name, name,
// rectangle and every published element property (the properties declared
// by the element classes, enumerations as ordinals, owned objects such as the
// link list through their own properties). Reading never trusts the bytes:
// anything malformed gives no elements.
namespace ElementStream {

QByteArray Write(const QList<QWidget *> &elements);

struct ReadElement
{
    QWidget *element = nullptr; // detached, the caller owns it
    QString name;
    QRect rect;
};
QList<ReadElement> Read(const QByteArray &data);

} // namespace ElementStream
