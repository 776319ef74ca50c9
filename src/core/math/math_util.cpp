/*
 * Turns a 2D vector by an angle in degrees, converted to radians first, with the standard rotation
 * formula, which keeps its length.
 */
#include "core/math/math_util.h"

#include "core/float_math.h"

namespace zev::LocalUtils::AdditionalMath
{
Vector2 MathUtil::Rotate(Vector2 normalizedDir, float angle)
{
    const float a = angle * 0.017453292f;
    const float c = FloatMath::Cos(a);
    const float s = FloatMath::Sin(a);
    return {normalizedDir.x * c - normalizedDir.y * s, normalizedDir.y * c + normalizedDir.x * s};
}
} // namespace zev::LocalUtils::AdditionalMath
