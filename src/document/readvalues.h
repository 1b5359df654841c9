#pragma once

// Value forms as the template reader takes them. A value that makes the
// file's structure broken throws TBroken; the reader turns that into false.
#include "document/valueforms.h"

#include <QString>

namespace ReadValues {

struct TBroken
{
};

// A text value as stored: white space only counts as no text, and the line
// break and indentation the writer puts before an end tag are not part of it.
QString StoredText(const QString &raw);

// Integers and Booleans must be numbers (Booleans also true/false); blank
// reads as the fallback.
qint64 Integer(QStringView text, qint64 fallback);
bool Boolean(QStringView text, bool fallback);
// Reals in attributes must be numbers; in child elements anything else is 0.
double RealAttribute(QStringView text);
double RealChild(QStringView text);

} // namespace ReadValues
