/*
 * Forwards each function to its std counterpart. Where both float and double overloads exist, the
 * argument type picks the precision, and an integer argument is ambiguous and needs a cast. Angles
 * are in radians.
 */
#pragma once

#include <cmath>

// The one door to the system libm for pinned rules (battle, camera, tweens): if a golden test ever
// shows a machine difference in these functions, a replacement goes in this file only.
namespace zev::math
{
inline float Sin(float x)
{
    return std::sin(x);
}
inline double Sin(double x)
{
    return std::sin(x);
}
inline float Cos(float x)
{
    return std::cos(x);
}
inline double Cos(double x)
{
    return std::cos(x);
}
inline float Tan(float x)
{
    return std::tan(x);
}
inline double Tan(double x)
{
    return std::tan(x);
}
// Outside -1..1 the result is NaN, so clamp a cosine or sine that rounding may have pushed past 1.
inline float Asin(float x)
{
    return std::asin(x);
}
inline double Asin(double x)
{
    return std::asin(x);
}
inline float Acos(float x)
{
    return std::acos(x);
}
inline double Acos(double x)
{
    return std::acos(x);
}
inline float Atan(float x)
{
    return std::atan(x);
}
inline double Atan(double x)
{
    return std::atan(x);
}
// Takes y first and uses both signs to find the quadrant: (1, -1) gives about 2.356, where
// Atan(-1) gives about -0.785.
inline float Atan2(float y, float x)
{
    return std::atan2(y, x);
}
inline double Atan2(double y, double x)
{
    return std::atan2(y, x);
}
inline float Pow(float x, float y)
{
    return std::pow(x, y);
}
inline double Pow(double x, double y)
{
    return std::pow(x, y);
}
inline float Exp(float x)
{
    return std::exp(x);
}
inline double Exp(double x)
{
    return std::exp(x);
}
inline float Log(float x)
{
    return std::log(x);
}
inline double Log(double x)
{
    return std::log(x);
}
inline float Log10(float x)
{
    return std::log10(x);
}
inline double Log10(double x)
{
    return std::log10(x);
}
inline float Sqrt(float x)
{
    return std::sqrt(x);
}
inline double Sqrt(double x)
{
    return std::sqrt(x);
}
// Accepts negatives: -8 gives -2, where Pow with a fractional exponent gives NaN.
inline float Cbrt(float x)
{
    return std::cbrt(x);
}
// Rounds toward negative infinity, so -1.5 gives -2; Mathf::Repeat relies on this for negative
// values.
inline float Floor(float x)
{
    return std::floor(x);
}
inline double Floor(double x)
{
    return std::floor(x);
}
inline float Ceil(float x)
{
    return std::ceil(x);
}
inline double Ceil(double x)
{
    return std::ceil(x);
}
inline float Abs(float x)
{
    return std::fabs(x);
}
inline double Abs(double x)
{
    return std::fabs(x);
}
// The result keeps the sign of x: Fmod(-1, 3) is -1, while Mathf::Repeat(-1, 3) is 2.
inline float Fmod(float x, float y)
{
    return std::fmod(x, y);
}
inline double Fmod(double x, double y)
{
    return std::fmod(x, y);
}
} // namespace zev::math
