#pragma once

#include <QString>

// The evaluator's function table and the result kind of each operation code.
namespace CalcFunctions {

// Code of a function name (Latin letters in any case), 0 when unknown.
int CodeOf(const QString &name);

// Functions whose arguments travel on the argument stack.
bool TakesSeveralArguments(int code);
bool IsAggregate(int code);
// Fewest arguments a function with several arguments accepts.
int MinimumArguments(int code);

enum class KindRule { Number, Text, FromValue, Keep };
KindRule KindOf(int code);

} // namespace CalcFunctions
