#pragma once

#include <QString>

// Texts carry their Russian and Ukrainian wordings joined by "||", Russian
// first. GetTextPart returns part `index` counting from 0: the last part when
// there are fewer, the first part for a negative index, the whole text when
// the separator does not occur (or is empty).
QString GetTextPart(const QString &text, const QString &separator, int index);

inline constexpr QStringView BilingualSeparator = u"||";
