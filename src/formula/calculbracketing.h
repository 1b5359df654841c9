#pragma once

#include <QChar>
#include <QString>

// Encloses every argument of a call with several arguments in parentheses of
// its own, so that "," (which binds tighter than "+" and "-") separates whole
// arguments: copy(s, 1, n - 1) becomes copy((s),( 1),( n - 1)).
// A text without "," is returned unchanged. Returns false when argument lists
// nest deeper than MaxArgumentLevels.
namespace CalcBracketing {
constexpr int MaxArgumentLevels = 100;
bool BracketArguments(const QString &text, QChar quote, QString *out);
}
