#pragma once

#include "engine/base/vector.h"

namespace zev::LocalUtils::AdditionalMath
{
/// Small 2D vector functions of the range shapes; angles in degrees, anticlockwise positive.
class MathUtil final
{
public:
    /// normalizedDir turned by angle degrees.
    static Vector2 Rotate(Vector2 normalizedDir, float angle);
    static float Cross(Vector2 fromDir, Vector2 toDir) { return fromDir.x * toDir.y - fromDir.y * toDir.x; }
    static bool IsAntiClockwise(Vector2 fromDir, Vector2 toDir) { return Cross(fromDir, toDir) > 0.0f; }
    static bool Vec3Zero(Vector3 a, float eps) { return a.sqrMagnitude() < eps * eps; }
};
} // namespace zev::LocalUtils::AdditionalMath
