#pragma once

#include <QString>

// Whether a pair of value bounds kept as text is consistent for a data kind:
// for integers and floating-point numbers the maximum must not be below the
// minimum (text that is not a number counts as 0); any other kind accepts
// every pair.
namespace BoundsRule {

bool Accepts(int dataKind, const QString &minValue, const QString &maxValue);

// Whether one bound may be written beside the other: always while the other
// is unset, else when the pair is consistent.
bool MayWriteMin(int dataKind, const QString &minValue, const QString &maxValue);
bool MayWriteMax(int dataKind, const QString &minValue, const QString &maxValue);

} // namespace BoundsRule
