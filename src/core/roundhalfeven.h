#pragma once

#include <QtGlobal>

// The one rounding of the program: to the nearest integer, a half to the even
// neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2), as the stored hundredths of a
// millimetre, the pixel geometry and the whole millimetres shown all need.
// Not-a-number gives 0; a value beyond the result's range saturates.
qint64 RoundHalfEven(long double value);
int RoundHalfEvenToInt(long double value);
