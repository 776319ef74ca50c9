/*
 * Computes easing curves in float and picks one at run time by its enumeration value. A caller
 * enters through Tween01, which clamps progress, or through Tween, which checks the value and
 * jumps through a function table, or calls a curve directly. Outside the bounce family, a curve
 * works out a fraction f and hands it to Ease, which scales it onto begin and target. The name
 * table and the function table are indexed by the same number, so their order must follow the
 * enumeration. Everything at file level is constant, so a result depends on its arguments alone.
 */
#include "core/anim/my_tween.h"

#include "core/float_math.h"
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cfloat>

// A value of 0 means float expressions are evaluated in float. With wider intermediates the last
// bits could change, and the bit-for-bit reference test would no longer hold.
static_assert(FLT_EVAL_METHOD == 0, "curves are pinned to float rounding at every step");

namespace zev::LocalUtils::Animations
{
namespace
{
using FloatMath::Cos;
using FloatMath::Pow;
using FloatMath::Sin;
using FloatMath::Sqrt;

// The written decimals are the constants, not π itself: the curves are pinned to these floats.
constexpr float HalfPi = 1.570796f;
constexpr float Pi = 3.141593f;
constexpr float TwoPi = 6.283185f;
// Length of one elastic oscillation, measured in progress: a little over three waves fit into
// 0..1.
constexpr float ElasticPeriod = 0.3f;
// A quarter of ElasticPeriod, which puts the wave at its trough of -1 when x is 0.
constexpr float ElasticShift = 0.075f;
// Sets how far the back curves overshoot: about 10% of the distance. BackPlusOne must stay Back +
// 1, because f(1) = BackPlusOne - Back has to come to 1.
constexpr float Back = 1.70158f;
constexpr float BackPlusOne = 2.70158f;
// About 1.525 times Back, used where the curve is squeezed into two halves; its partner below is
// again this value plus one.
constexpr float BackInOut = 2.5949094f;
constexpr float BackInOutPlusOne = 3.5949094f;

// f = 0 gives begin and f = 1 gives target up to rounding; f may leave 0..1. Rearranging this, for
// instance to begin * (1 - f) + target * f, would change the rounding of the curves built on it.
float Ease(float begin, float target, float f)
{
    return begin + (target - begin) * f;
}

float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}

// Four parabolas of the same steepness, 7.5625 = 2.75², meeting at 1/2.75, 2/2.75 and 2.5/2.75.
// The first rises from 0; the others dip to 0.75, 0.9375 and 0.984375 at their centres and return
// to about 1 at the joins. Bounce(0.25) = 7.5625 * 0.0625 = 0.47265625.
float Bounce(float t)
{
    if (t < 0.3636364f)
        return 7.5625f * t * t;
    if (t < 0.7272727f)
    {
        const float u = t - 0.5454546f;
        return 7.5625f * u * u + 0.75f;
    }
    // Widening t to double is exact, so only the threshold carries double precision. The arcs on
    // both sides are close to 1 here: 0.0625 + 0.9375 before the join, 0.015625 + 0.984375 after
    // it.
    if (static_cast<double>(t) < 2.5 / 2.75)
    {
        const float u = t - 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 0.9545454f;
    return 7.5625f * u * u + 0.984375f;
}

// Multiplies before dividing, and that order is part of the pinned rounding. At x = 0 the angle is
// a quarter turn back, giving about -1; at x = 1 it is 3.0833 turns, giving about 0.5.
float ElasticWave(float x)
{
    return Sin((x - ElasticShift) * TwoPi / ElasticPeriod);
}

using Curve = float (*)(float, float, float);

// The index is the enumeration value, here and in Curves. The array type rejects a surplus entry
// but not a short list: a missing name would be empty, so that empty text would parse, and a
// missing curve would be a null pointer.
constexpr std::array<std::string_view, MyTween::TweenTypeCount> Names = {
    "EaseInQuad",     "EaseOutQuad",      "EaseInOutQuad",  "EaseInCubic", "EaseOutCubic",  "EaseInOutCubic",
    "EaseInQuart",    "EaseOutQuart",     "EaseInOutQuart", "EaseInQuint", "EaseOutQuint",  "EaseInOutQuint",
    "EaseInSine",     "EaseOutSine",      "EaseInOutSine",  "EaseInExpo",  "EaseOutExpo",   "EaseInOutExpo",
    "EaseInCirc",     "EaseOutCirc",      "EaseInOutCirc",  "Linear",      "Spring",        "EaseInBounce",
    "EaseOutBounce",  "EaseInOutBounce",  "EaseInBack",     "EaseOutBack", "EaseInOutBack", "EaseInElastic",
    "EaseOutElastic", "EaseInOutElastic",
};

// In enumeration order; the float overload of EaseOutQuad is picked by the array's type.
const std::array<Curve, MyTween::TweenTypeCount> Curves = {
    &MyTween::EaseInQuad,     &MyTween::EaseOutQuad,     &MyTween::EaseInOutQuad,  &MyTween::EaseInCubic,
    &MyTween::EaseOutCubic,   &MyTween::EaseInOutCubic,  &MyTween::EaseInQuart,    &MyTween::EaseOutQuart,
    &MyTween::EaseInOutQuart, &MyTween::EaseInQuint,     &MyTween::EaseOutQuint,   &MyTween::EaseInOutQuint,
    &MyTween::EaseInSine,     &MyTween::EaseOutSine,     &MyTween::EaseInOutSine,  &MyTween::EaseInExpo,
    &MyTween::EaseOutExpo,    &MyTween::EaseInOutExpo,   &MyTween::EaseInCirc,     &MyTween::EaseOutCirc,
    &MyTween::EaseInOutCirc,  &MyTween::Linear,          &MyTween::Spring,         &MyTween::EaseInBounce,
    &MyTween::EaseOutBounce,  &MyTween::EaseInOutBounce, &MyTween::EaseInBack,     &MyTween::EaseOutBack,
    &MyTween::EaseInOutBack,  &MyTween::EaseInElastic,   &MyTween::EaseOutElastic, &MyTween::EaseInOutElastic,
};
} // namespace

std::string_view MyTween::TweenTypeName(TweenType type)
{
    // The enumeration can carry any int32_t, so both ends are checked before indexing. The view
    // returned refers to a string literal and never expires.
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < TweenTypeCount ? Names[static_cast<std::size_t>(index)] : std::string_view();
}

std::optional<MyTween::TweenType> MyTween::ParseTweenType(std::string_view name)
{
    // A linear search; the position found is itself the enumeration value.
    for (std::size_t i = 0; i < Names.size(); ++i)
    {
        if (Names[i] == name)
            return static_cast<TweenType>(i);
    }
    return std::nullopt;
}

float MyTween::EaseInQuad(float begin, float target, float t)
{
    return Ease(begin, target, t * t);
}

float MyTween::EaseOutQuad(float begin, float target, float t)
{
    // Equal to 1 - (1 - t)²: at t = 0.5 it is -0.5 * -1.5 = 0.75.
    return Ease(begin, target, -t * (t - 2.0f));
}

Vector3 MyTween::EaseOutQuad(Vector3 begin, Vector3 target, float t)
{
    return {EaseOutQuad(begin.x, target.x, t), EaseOutQuad(begin.y, target.y, t), EaseOutQuad(begin.z, target.z, t)};
}

float MyTween::EaseInOutQuad(float begin, float target, float t)
{
    // b runs 0..2, one unit for each half, and both halves give 0.5 at b = 1. For t = 0.75, b =
    // 1.5 and the second half gives -((0.5 * -1.5) - 1) / 2 = 0.875.
    const float b = 2.0f * t;
    if (b < 1.0f)
        return Ease(begin, target, b * b / 2.0f);
    return Ease(begin, target, -((b - 1.0f) * (b - 3.0f) - 1.0f) / 2.0f);
}

float MyTween::EaseInCubic(float begin, float target, float t)
{
    return Ease(begin, target, t * t * t);
}

float MyTween::EaseOutCubic(float begin, float target, float t)
{
    // u runs from -1 to 0, so the cube rises from -1 to 0 and adding 1 lifts it to 0..1: t = 0.5
    // gives -0.125 + 1 = 0.875.
    const float u = t - 1.0f;
    return Ease(begin, target, u * u * u + 1.0f);
}

float MyTween::EaseInOutCubic(float begin, float target, float t)
{
    const float b = 2.0f * t;
    if (b < 1.0f)
        return Ease(begin, target, b * b * b / 2.0f);
    // Shifts the second half to -1..0, so that it meets the first at (-1 + 2) / 2 = 0.5.
    const float u = b - 2.0f;
    return Ease(begin, target, (u * u * u + 2.0f) / 2.0f);
}

float MyTween::EaseInQuart(float begin, float target, float t)
{
    return Ease(begin, target, t * t * t * t);
}

float MyTween::EaseOutQuart(float begin, float target, float t)
{
    const float u = t - 1.0f;
    // An even power loses the sign of u, hence the negation that the cubic and quintic forms do
    // not need: t = 0.5 gives -(0.0625 - 1) = 0.9375.
    return Ease(begin, target, -(u * u * u * u - 1.0f));
}

float MyTween::EaseInOutQuart(float begin, float target, float t)
{
    const float b = 2.0f * t;
    if (b < 1.0f)
        return Ease(begin, target, b * b * b * b / 2.0f);
    const float u = b - 2.0f;
    return Ease(begin, target, -(u * u * u * u - 2.0f) / 2.0f);
}

float MyTween::EaseInQuint(float begin, float target, float t)
{
    return Ease(begin, target, t * t * t * t * t);
}

float MyTween::EaseOutQuint(float begin, float target, float t)
{
    const float u = t - 1.0f;
    return Ease(begin, target, u * u * u * u * u + 1.0f);
}

float MyTween::EaseInOutQuint(float begin, float target, float t)
{
    const float b = 2.0f * t;
    if (b < 1.0f)
        return Ease(begin, target, b * b * b * b * b / 2.0f);
    const float u = b - 2.0f;
    return Ease(begin, target, (u * u * u * u * u + 2.0f) / 2.0f);
}

float MyTween::EaseInSine(float begin, float target, float t)
{
    return Ease(begin, target, 1.0f - Cos(t * HalfPi));
}

float MyTween::EaseOutSine(float begin, float target, float t)
{
    return Ease(begin, target, Sin(t * HalfPi));
}

float MyTween::EaseInOutSine(float begin, float target, float t)
{
    return Ease(begin, target, -(Cos(t * Pi) - 1.0f) / 2.0f);
}

float MyTween::EaseInExpo(float begin, float target, float t)
{
    // Does not start at exactly 0: t = 0 gives 2^-10, so the first value lies about 0.1% of the
    // way to target.
    return Ease(begin, target, Pow(2.0f, 10.0f * (t - 1.0f)));
}

float MyTween::EaseOutExpo(float begin, float target, float t)
{
    // Stops just short as well: t = 1 gives 1 - 2^-10 = 0.9990234375, not target.
    return Ease(begin, target, 1.0f - Pow(2.0f, -10.0f * t));
}

float MyTween::EaseInOutExpo(float begin, float target, float t)
{
    const float b = 2.0f * t;
    // a runs from -1 to 1 and is 0 at the midpoint, where both branches give 0.5. The ends miss
    // begin and target by 2^-11 of the distance.
    const float a = b - 1.0f;
    if (b < 1.0f)
        return Ease(begin, target, Pow(2.0f, 10.0f * a) / 2.0f);
    return Ease(begin, target, (2.0f - Pow(2.0f, -10.0f * a)) / 2.0f);
}

float MyTween::EaseInCirc(float begin, float target, float t)
{
    // The root needs t within -1..1; beyond that its argument is negative. EaseOutCirc needs 0..2
    // and EaseInOutCirc -0.5..1.5 for the same reason.
    return Ease(begin, target, -(Sqrt(1.0f - t * t) - 1.0f));
}

float MyTween::EaseOutCirc(float begin, float target, float t)
{
    const float u = t - 1.0f;
    return Ease(begin, target, Sqrt(1.0f - u * u));
}

float MyTween::EaseInOutCirc(float begin, float target, float t)
{
    const float b = 2.0f * t;
    if (b < 1.0f)
        return Ease(begin, target, -(Sqrt(1.0f - b * b) - 1.0f) / 2.0f);
    const float u = b - 2.0f;
    return Ease(begin, target, (Sqrt(1.0f - u * u) + 1.0f) / 2.0f);
}

float MyTween::Linear(float begin, float target, float t)
{
    return Ease(begin, target, Clamp01(t));
}

float MyTween::Spring(float begin, float target, float t)
{
    // The clamp also keeps 1 - v from going negative under the fractional power 2.2. At v = 1 that
    // power is 0, so the wave vanishes and f is 1; at v = 0.5, f is already about 1.051.
    const float v = Clamp01(t);
    const float wave = Sin(v * Pi * (2.5f * v * v * v + 0.2f)) * Pow(1.0f - v, 2.2f);
    return Ease(begin, target, (wave + v) * (1.0f + 1.2f * (1.0f - v)));
}

// The bounce curves scale B by c before adding begin, which rounds differently from Ease().
float MyTween::EaseInBounce(float begin, float target, float t)
{
    const float c = target - begin;
    // EaseOutBounce run backwards and flipped: t = 0.25 on 0..1 gives 1 - Bounce(0.75) =
    // 0.02734375.
    return c - c * Bounce(1.0f - t) + begin;
}

float MyTween::EaseOutBounce(float begin, float target, float t)
{
    const float c = target - begin;
    return c * Bounce(t) + begin;
}

float MyTween::EaseInOutBounce(float begin, float target, float t)
{
    const float c = target - begin;
    // The halves meet at c * 0.5 + begin, since Bounce(0) is 0 on either side of t = 0.5.
    if (t < 0.5f)
        return (c - c * Bounce(1.0f - 2.0f * t)) * 0.5f + begin;
    return c * Bounce(2.0f * t - 1.0f) * 0.5f + c * 0.5f + begin;
}

float MyTween::EaseInBack(float begin, float target, float t)
{
    // Negative while t is below Back / BackPlusOne, about 0.63, so the value first moves away from
    // target: t = 0.5 gives about -0.088.
    return Ease(begin, target, t * t * (BackPlusOne * t - Back));
}

float MyTween::EaseOutBack(float begin, float target, float t)
{
    const float u = t - 1.0f;
    return Ease(begin, target, u * u * (BackPlusOne * u + Back) + 1.0f);
}

float MyTween::EaseInOutBack(float begin, float target, float t)
{
    const float b = 2.0f * t;
    if (b < 1.0f)
        return Ease(begin, target, b * b * (BackInOutPlusOne * b - BackInOut) / 2.0f);
    const float u = b - 2.0f;
    return Ease(begin, target, (u * u * (BackInOutPlusOne * u + BackInOut) + 2.0f) / 2.0f);
}

float MyTween::EaseInElastic(float begin, float target, float t)
{
    // The formula would give about -0.0005 here, as the wave has not died out, so the end is
    // returned directly.
    if (t == 0.0f)
        return begin;
    if (t == 1.0f)
        return target;
    const float u = t - 1.0f;
    return Ease(begin, target, -(Pow(2.0f, 10.0f * u) * ElasticWave(u)));
}

float MyTween::EaseOutElastic(float begin, float target, float t)
{
    if (t == 0.0f)
        return begin;
    // Without this the curve would end near 1.0005: 2^-10 times a wave of about 0.5, plus 1.
    if (t == 1.0f)
        return target;
    return Ease(begin, target, Pow(2.0f, -10.0f * t) * ElasticWave(t) + 1.0f);
}

float MyTween::EaseInOutElastic(float begin, float target, float t)
{
    if (t == 0.0f)
        return begin;
    const float b = 2.0f * t;
    // Doubling a float is exact, so this is the same test as t == 1.
    if (b == 2.0f)
        return target;
    const float a = b - 1.0f;
    if (b < 1.0f)
        return Ease(begin, target, -(Pow(2.0f, 10.0f * a) * ElasticWave(a)) / 2.0f);
    return Ease(begin, target, Pow(2.0f, -10.0f * a) * ElasticWave(a) / 2.0f + 1.0f);
}

float MyTween::Tween(TweenType type, float begin, float target, float t)
{
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= TweenTypeCount)
    {
        LogError("tween mothod not specified");
        return begin;
    }
    return Curves[static_cast<std::size_t>(index)](begin, target, t);
}

float MyTween::Tween01(TweenType type, float t)
{
    // The input is clamped, not the result: back, elastic and spring curves can still leave 0..1.
    return Tween(type, 0.0f, 1.0f, Clamp01(t));
}
} // namespace zev::LocalUtils::Animations
