/*
 * Builds, blends and reads back rotations held as quaternions. Builders normalise their input
 * vectors and return identity when one has no direction; LookRotation goes through a basis matrix,
 * while FromToRotation works from dot and cross products. Blending treats q and -q as the same
 * rotation and renormalises its result. RotateTowards turns an angle limit into a fraction for
 * SlerpUnclamped, and eulerAngles reverses Euler's y * x * z product.
 */
#include "engine/base/quaternion.h"

#include "engine/base/math.h"
#include "engine/base/mathf.h"

namespace zev
{
namespace
{
// Fmod leaves a value between -360 and 360 with the input's sign, so -90 becomes 270. The second
// test is needed because a tiny negative plus 360 can round to exactly 360, which must become 0.
float NormalizeDegrees(float degrees)
{
    float d = math::Fmod(degrees, 360.0f);
    if (d < 0)
        d += 360.0f;
    if (d >= 360.0f)
        d -= 360.0f;
    return d;
}

// Rotation from an orthonormal basis given as the matrix columns.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2)
{
    const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch computes s as four times one component and divides by it, so the choice keeps s
    // well away from zero. A half turn about y has diagonal -1, 1, -1: the trace is -1, the m11
    // branch runs, s is 4 and y is 1.
    if (trace > 0)
    {
        const float s = math::Sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = math::Sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const float s = math::Sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const float s = math::Sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}
} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{math::Sin(hx), 0, 0, math::Cos(hx)};
    const Quaternion qy{0, math::Sin(hy), 0, math::Cos(hy)};
    const Quaternion qz{0, 0, math::Sin(hz), math::Cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero())
        return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = math::Sin(half);
    return {n.x * s, n.y * s, n.z * s, math::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero())
        return identity();
    // Up cross forward gives right in this left-handed frame: (0,1,0) x (0,0,1) = (1,0,0).
    // Swapping the operands would mirror the basis.
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero())
    {
        // Up is parallel to forward: any perpendicular right will do, chosen deterministically.
        r = Vector3::Cross(Mathf::Abs(f.y) < 0.9f ? Vector3::up() : Vector3::forward(), f).normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero())
        return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f)
        return identity();
    // For opposite vectors the cross product and 1 + d both vanish, and Normalize would answer
    // identity. A half turn about a perpendicular axis is used instead; right serves unless a lies
    // along it.
    if (d <= -1.0f + 1e-6f)
    {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which is the half-angle quaternion before
    // scaling. At 90 degrees both are 1, normalising to 0.7071 each.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Near-equal inputs make sin(theta) almost zero, so linear weights replace the division.
    if (d > 0.9995f)
    {
        wa = 1 - t;
        wb = t;
    }
    else
    {
        const float theta = math::Acos(d);
        const float s = math::Sin(theta);
        wa = math::Sin((1 - t) * theta) / s;
        wb = math::Sin(t * theta) / s;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Normalize({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                      a.w + (b.w * sign - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Also avoids dividing by zero below. Otherwise, 90 degrees apart with a limit of 30 gives t =
    // 1/3.
    if (angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // Rounding can push the dot product past 1, where Acos gives NaN. Gaps under roughly 0.16
    // degrees report as 0, so RotateTowards then lands on its target.
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : math::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const
{
    const Quaternion q = Normalize(*this);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (Mathf::Abs(sinX) < 0.9999f)
    {
        ex = math::Asin(sinX);
        ey = math::Atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = math::Atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    }
    else
    {
        // Looking straight up or down: roll folds into yaw.
        ex = sinX > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        // Only yaw minus roll survives when looking down, so Euler(90, 30, 10) reads back as (90,
        // 20, 0).
        ey = math::Atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    return {NormalizeDegrees(ex * Mathf::Rad2Deg), NormalizeDegrees(ey * Mathf::Rad2Deg),
            NormalizeDegrees(ez * Mathf::Rad2Deg)};
}
} // namespace zev
