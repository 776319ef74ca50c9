#include "engine/base/quaternion.h"

#include <algorithm>
#include <cmath>

namespace zev
{
namespace
{
constexpr float RadToDeg = 57.29578f;
constexpr float DegToRad = 0.017453292f;

float Sqrt(float v)
{
    return static_cast<float>(std::sqrt(static_cast<double>(v)));
}

Quaternion Normalized(Quaternion q)
{
    const float m = Sqrt(Quaternion::Dot(q, q));
    if (m < 1e-5f)
        return Quaternion::identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}
} // namespace

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations this close are the same one: acos near 1 only amplifies rounding.
    if (dot > 1.0f - 1e-6f)
        return 0.0f;
    return static_cast<float>(std::acos(static_cast<double>(dot))) * 2.0f * RadToDeg;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 n = axis.normalized();
    const double half = static_cast<double>(angle * DegToRad * 0.5f);
    const float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero())
        return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero())
    {
        // Looking straight along up: any right axis perpendicular to forward will do.
        r = Vector3::Cross(Vector3::forward(), f).normalized();
        if (r == Vector3::zero())
            r = Vector3::right();
    }
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f)
    {
        const float s = 0.5f / Sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = 2.0f * Sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const float s = 2.0f * Sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const float s = 2.0f * Sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalized(q);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosom = Dot(a, b);
    if (cosom < 0.0f) // the shorter way round
    {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    if (cosom < 0.9999f)
    {
        const double omega = std::acos(static_cast<double>(cosom));
        const double sinom = std::sin(omega);
        wa = static_cast<float>(std::sin((1.0 - t) * omega) / sinom);
        wb = static_cast<float>(std::sin(t * omega) / sinom);
    }
    return Normalized({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::operator*(Quaternion o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    // v' = v + 2w(q×v) + 2q×(q×v)
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}
} // namespace zev
