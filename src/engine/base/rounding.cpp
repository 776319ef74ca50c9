/*
 * Rounds halves to even through std::nearbyint, optionally at a decimal place or with a
 * range-checked conversion to int32.
 */
#include "engine/base/rounding.h"

#include <cmath>
#include <limits>

namespace zev
{
namespace
{
constexpr double Power10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

int32_t ToInt32OrMin(double rounded)
{
    // 2^31 is exact in double; anything from there up (or NaN) has no int32 form.
    if (!(rounded >= -2147483648.0 && rounded < 2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}
} // namespace

double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

float RoundHalfEven(float value)
{
    return std::nearbyint(value);
}

double RoundHalfEven(double value, int32_t digits)
{
    if (digits < 0)
        digits = 0;
    if (digits > 15)
        digits = 15;
    // Written as a negated comparison so that NaN, which fails every ordering test, also returns
    // here.
    if (!(std::fabs(value) < 1e16))
        return value;
    const double scale = Power10[digits];
    // For 1.25 and one digit: 12.5 rounds to 12, giving 1.2. The limits above keep the product
    // finite.
    return std::nearbyint(value * scale) / scale;
}

int32_t RoundToInt32(double value)
{
    return ToInt32OrMin(std::nearbyint(value));
}

int32_t RoundToInt32(float value)
{
    return ToInt32OrMin(static_cast<double>(std::nearbyint(value)));
}
} // namespace zev
