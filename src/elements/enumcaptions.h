#pragma once

#include <QString>
#include <QStringList>

class QMetaEnum;

// Russian captions under which the inspector shows and chooses enumeration
// values. A value without a caption is shown by its name; an ordinal the
// enumeration does not know, by its number.
namespace EnumCaptions {

// enumName is the bare type name as the meta object gives it ("TPenStyle").
QString Caption(const char *enumName, int value);
QString Caption(const QMetaEnum &e, int value);

// The captions of every value, in the enumeration's order.
QStringList Captions(const QMetaEnum &e);

// Value shown under a caption (a value name is accepted too); ok false and
// -1 when nothing matches.
int ValueOfCaption(const QMetaEnum &e, const QString &caption, bool *ok = nullptr);

} // namespace EnumCaptions
