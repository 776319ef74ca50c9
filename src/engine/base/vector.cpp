/*
 * Holds the interpolation, angle and stepping functions of the vectors.
 */
#include "engine/base/vector.h"

#include <algorithm>
#include <cmath>

namespace zev
{
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t)
{
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    const float dot = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * 57.29578f;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    // The zero test matters for a negative step, where it prevents 0/0. From the origin to (3, 0,
    // 4), distance 5, a step of 2.5 gives (1.5, 0, 2).
    if (distance <= maxDistanceDelta || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistanceDelta;
}
} // namespace zev
