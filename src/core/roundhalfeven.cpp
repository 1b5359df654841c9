#include "core/roundhalfeven.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Default rounding mode: to nearest, ties to even. rintl rounds that way
// without nearbyintl's saving and restoring of the floating-point state.
long double Rounded(long double value)
{
    return value == value ? std::rintl(value) : 0.0L;
}

} // namespace

qint64 RoundHalfEven(long double value)
{
    const long double r = Rounded(value);
    if (r >= 9.2e18L)
        return std::numeric_limits<qint64>::max();
    if (r <= -9.2e18L)
        return std::numeric_limits<qint64>::min();
    return qint64(r);
}

int RoundHalfEvenToInt(long double value)
{
    const long double r = Rounded(value);
    if (r >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}
