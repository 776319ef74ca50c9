/*
 * Implements the scalar helpers; the angle functions and PingPong all build on Repeat.
 */
#include "engine/base/mathf.h"

#include "engine/base/math.h"

namespace zev
{
bool Mathf::Approximately(float a, float b)
{
    // The comparison is strict, so without the Epsilon term 0 would not equal 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (Abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float v, float length)
{
    // For -30 and 360 the floor is -1, giving 330. The clamp catches rounding just outside the
    // range.
    return Clamp(v - math::Floor(v / length) * length, 0.0f, length);
}

float Mathf::PingPong(float v, float length)
{
    v = Repeat(v, length * 2);
    return length - Abs(v - length);
}

float Mathf::DeltaAngle(float current, float target)
{
    // From 10 to 350 this is 340, which becomes -20, the short way round.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
} // namespace zev
