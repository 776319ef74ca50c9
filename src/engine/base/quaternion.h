#pragma once

#include "engine/base/vector.h"

namespace zev
{
/// A rotation as a unit quaternion of 32-bit floats; left-handed, y up, z forward, angles in degrees.
struct Quaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle between the two rotations in degrees, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    /// Rotation by angle degrees about axis (normalised here).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Rotation whose z axis looks along forward and whose y axis leans to up; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t); // t clamped to 0..1
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};
} // namespace zev
