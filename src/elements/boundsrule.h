#pragma once

#include <QString>

// Whether a pair of value bounds kept as text is consistent for a data kind:
// for integers and floating-point numbers the maximum must not be below the
// minimum (text that is not a number counts as 0); any other kind accepts
// every pair. Callers check only when the bound not being written is set.
namespace BoundsRule {

bool Accepts(int dataKind, const QString &minValue, const QString &maxValue);

} // namespace BoundsRule
