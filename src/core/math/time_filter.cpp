/*
 * Moves a kept vector or rotation toward its target on each call by a share of the remaining gap,
 * so a second call in the same frame moves it again.
 */
#include "core/math/time_filter.h"

#include "core/anim/time_source.h"

namespace zev::LocalUtils::AdditionalMath
{
Vector3 Vec3Filter::TimeLowPass(Vector3 target, float speed)
{
    if (!inited)
    {
        cache = target;
        inited = true;
        return cache;
    }
    // With deltaTime 0.02 and speed 10, a fifth of the gap is closed.
    cache = Vector3::Lerp(cache, target, CurrentTimeSource().deltaTime() * speed);
    return cache;
}

Quaternion QuaternionFilter::TimeLowPass(Quaternion target, float maxDeltaAngle, float speed)
{
    if (!inited)
    {
        cache = target;
        inited = true;
    }
    else if (maxDeltaAngle > 0.0f && Quaternion::Angle(cache, target) > maxDeltaAngle)
    {
        cache = target;
    }
    else
    {
        cache = Quaternion::Slerp(cache, target, CurrentTimeSource().deltaTime() * speed);
    }
    return cache;
}
} // namespace zev::LocalUtils::AdditionalMath
