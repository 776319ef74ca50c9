#pragma once

#include <cmath>

// Transcendentals of the pinned rules (ranges, easing, tweens): computed by the system libm in double and
// narrowed to float, so that every machine gets the same float from the same float input.
namespace zev::FloatMath
{
inline float Sin(float x)
{
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

inline float Cos(float x)
{
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

inline float Sqrt(float x)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

inline float Pow(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
} // namespace zev::FloatMath
