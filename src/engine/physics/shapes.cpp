#include "engine/physics/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zev::detail
{
namespace
{
constexpr float Tiny = 1e-12f;

float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}

/// std::max of a list, the same pick from left to right (a NaN is kept only first), without the list in memory.
template <typename... Rest>
float MaxOf(float first, Rest... rest)
{
    float m = first;
    ((m = std::max(m, rest)), ...);
    return m;
}

float PointSegmentDistanceSq(Vector3 p, Vector3 a, Vector3 b)
{
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    const float t = len2 > Tiny ? Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
    const Vector3 d = p - (a + ab * t);
    return Vector3::Dot(d, d);
}

[[gnu::always_inline]] inline Vector3 ToBox(const WorldShape& box, Vector3 p)
{
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

float ShapeComp(Vector3 v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Entry distance of a ray into a sphere, origin known to be outside; false when it misses or lies behind.
bool RaySphere(const Ray& ray, Vector3 c, float r, float& t)
{
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0)
        return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

bool RayBox(const WorldShape& box, const Ray& ray, float& distance, Vector3& normal)
{
    const Vector3 o = ToBox(box, ray.origin);
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i)
    {
        const float oi = ShapeComp(o, i);
        const float di = Vector3::Dot(ray.direction, box.axis[i]);
        const float h = ShapeComp(box.half, i);
        if (std::fabs(oi) > h)
            inside = false;
        if (std::fabs(di) <= Tiny)
        {
            if (std::fabs(oi) > h)
                return false;
            continue;
        }
        float t0 = (-h - oi) / di;
        float t1 = (h - oi) / di;
        float sign = -1; // entering through the negative face
        if (t0 > t1)
        {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > tEnter)
        {
            tEnter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit)
            return false;
    }
    if (inside || enterAxis < 0 || tEnter < 0)
        return false;
    distance = tEnter;
    normal = box.axis[enterAxis] * enterSign;
    return true;
}

bool RayCapsule(const WorldShape& cap, const Ray& ray, float& distance, Vector3& normal)
{
    const float r = cap.radius;
    if (PointSegmentDistanceSq(ray.origin, cap.a, cap.b) <= r * r)
        return false;
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestCenter;
    for (const Vector3 c : {cap.a, cap.b})
    {
        float t = 0;
        if (RaySphere(ray, c, r, t) && t < best)
        {
            best = t;
            bestCenter = c;
        }
    }
    const Vector3 ab = cap.b - cap.a;
    const float len = ab.magnitude();
    if (len > 1e-6f)
    {
        const Vector3 u = ab / len;
        const Vector3 oa = ray.origin - cap.a;
        const Vector3 op = oa - u * Vector3::Dot(oa, u);
        const Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
        const float qa = Vector3::Dot(dp, dp);
        if (qa > Tiny)
        {
            const float qb = Vector3::Dot(op, dp);
            const float qc = Vector3::Dot(op, op) - r * r;
            const float disc = qb * qb - qa * qc;
            if (disc >= 0)
            {
                const float t = (-qb - std::sqrt(disc)) / qa;
                const float s = Vector3::Dot(ray.GetPoint(t) - cap.a, u);
                if (t >= 0 && s >= 0 && s <= len && t < best)
                {
                    best = t;
                    bestCenter = cap.a + u * s;
                }
            }
        }
    }
    if (!std::isfinite(best))
        return false;
    distance = best;
    normal = (ray.GetPoint(best) - bestCenter).normalized();
    return true;
}

// Separating axes of two boxes: 3 + 3 face normals and 9 edge crosses; touching counts as overlap.
bool BoxBox(const WorldShape& a, const WorldShape& b)
{
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
    const float ea[3] = {a.half.x, a.half.y, a.half.z};
    const float eb[3] = {b.half.x, b.half.y, b.half.z};
    // With b's centre well inside a no axis below can separate them (the gap's projection on any stays within a's
    // reach there), so a crowd's deep overlaps need none of the tests.
    const float margin =
        1e-4f * (1 + MaxOf(std::fabs(t[0]), std::fabs(t[1]), std::fabs(t[2]), ea[0], ea[1], ea[2]));
    if (std::fabs(t[0]) <= ea[0] - margin && std::fabs(t[1]) <= ea[1] - margin && std::fabs(t[2]) <= ea[2] - margin)
        return true;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f; // near-parallel edges give a null cross product
        }
    for (int i = 0; i < 3; ++i)
    {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j)
    {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j])
            return false;
    }
    for (int i = 0; i < 3; ++i)
    {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j)
        {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tt = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (tt > ra + rb)
                return false;
        }
    }
    return true;
}
} // namespace

WorldShape WorldShape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 half)
{
    WorldShape s;
    s.isBox = true;
    s.center = center;
    for (int i = 0; i < 3; ++i)
        s.axis[i] = axes[i];
    s.half = half;
    return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius)
{
    WorldShape s;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    return s;
}

bool RayHitsShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal)
{
    float t = 0;
    Vector3 n;
    const bool hit = shape.isBox ? RayBox(shape, ray, t, n) : RayCapsule(shape, ray, t, n);
    if (!hit || t > maxDistance)
        return false;
    distance = t;
    normal = n;
    return true;
}

float SegmentSegmentDistanceSq(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1)
{
    // Closest points of two segments, clamping s then t (the usual closed form).
    const Vector3 d1 = p1 - p0;
    const Vector3 d2 = q1 - q0;
    const Vector3 r = p0 - q0;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= Tiny && e <= Tiny)
        return Vector3::Dot(r, r);
    if (a <= Tiny)
        t = Clamp01(f / e);
    else
    {
        const float c = Vector3::Dot(d1, r);
        if (e <= Tiny)
            s = Clamp01(-c / a);
        else
        {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > Tiny ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0)
            {
                t = 0;
                s = Clamp01(-c / a);
            }
            else if (t > 1)
            {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const Vector3 diff = (p0 + d1 * s) - (q0 + d2 * t);
    return Vector3::Dot(diff, diff);
}

namespace
{
/// The squared excess of the box-frame point o + d t over the box's half sizes, summed over the axes. Without a
/// branch per axis: an axis within its slab adds +0, which leaves the sum as it was (never -0 nor a NaN).
[[gnu::always_inline]] inline float ExcessSq(Vector3 o, Vector3 d, Vector3 half, float t)
{
    const auto term = [](float p, float hi)
    {
        const float excess = std::fabs(p) - hi;
        return excess > 0 ? excess * excess : 0.0f;
    };
    float sum = 0;
    sum += term(o.x + d.x * t, half.x);
    sum += term(o.y + d.y * t, half.y);
    sum += term(o.z + d.z * t, half.z);
    return sum;
}

/// The rest of SegmentBoxDistanceSqUpTo once the start is known not to be within enough; out of line, so that the
/// common answer at the start needs none of its frame.
[[gnu::noinline]] float SegmentBoxDistanceSqPast(Vector3 o, Vector3 d, Vector3 half, float atStart, float enough)
{
    // In the box's frame the squared distance is a sum of per-axis terms max(0, |p_i(t)| - h_i)², a convex
    // piecewise quadratic in t; its pieces break where a coordinate crosses a face. Each piece is minimised
    // in closed form.
    const float po[3] = {o.x, o.y, o.z};
    const float pd[3] = {d.x, d.y, d.z};
    const float h[3] = {half.x, half.y, half.z};
    const auto at = [o, d, half](float t) { return ExcessSq(o, d, half, t); };
    float best = std::min(atStart, at(1));
    if (best <= enough)
        return best;
    std::array<float, 8> cuts{};
    int n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i)
    {
        if (std::fabs(pd[i]) <= Tiny)
            continue;
        for (const float face : {-h[i], h[i]})
        {
            const float t = (face - po[i]) / pd[i];
            if (t > 0 && t < 1)
                cuts[n++] = t;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + n);
    for (int k = 0; k + 1 < n; ++k)
    {
        const float lo = cuts[k];
        const float hi = cuts[k + 1];
        if (hi <= lo)
            continue;
        const float mid = 0.5f * (lo + hi);
        // On this piece each axis is below, inside or above its slab: the active terms make q(t) = A t² + B t + C.
        float qa = 0;
        float qb = 0;
        for (int i = 0; i < 3; ++i)
        {
            const float c = po[i] + pd[i] * mid;
            if (c > h[i] || c < -h[i])
            {
                const float face = c > h[i] ? h[i] : -h[i];
                const float k0 = po[i] - face;
                qa += pd[i] * pd[i];
                qb += 2 * pd[i] * k0;
            }
        }
        if (qa > Tiny)
        {
            const float t = std::clamp(-qb / (2 * qa), lo, hi);
            best = std::min(best, at(t));
        }
        best = std::min(best, std::min(at(lo), at(hi)));
    }
    return best;
}

/// SegmentBoxDistanceSq, but as soon as the segment's start lies within sqrt(enough) its distance is returned: the
/// full answer is the least of values that include the start's, so whether it is within enough is the same either
/// way, to the bit.
[[gnu::always_inline]] inline float SegmentBoxDistanceSqUpTo(Vector3 p0, Vector3 p1, const WorldShape& box,
                                                             float enough)
{
    const Vector3 o = ToBox(box, p0);
    const Vector3 e = ToBox(box, p1);
    const Vector3 d{e.x - o.x, e.y - o.y, e.z - o.z};
    const float atStart = ExcessSq(o, d, box.half, 0);
    if (atStart <= enough)
        return atStart;
    return SegmentBoxDistanceSqPast(o, d, box.half, atStart, enough);
}

/// Whether two spheres or capsules overlap beyond doubt, from their centres alone: the centres are points of the
/// segments, so their distance bounds the segments' from above. The margin is far wider than the rounding of the
/// segments' closed form, so the full test would say the same.
bool CentresDeepInside(const WorldShape& s, const WorldShape& t, float r)
{
    const Vector3 d = s.center - t.center;
    const float scale = MaxOf(std::fabs(s.center.x), std::fabs(s.center.y), std::fabs(s.center.z),
                             std::fabs(t.center.x), std::fabs(t.center.y), std::fabs(t.center.z), r);
    const float within = r - 1e-4f * (1 + scale);
    return within > 0 && Vector3::Dot(d, d) <= within * within; // false for a NaN or an infinity anywhere
}
} // namespace

float SegmentBoxDistanceSq(Vector3 p0, Vector3 p1, const WorldShape& box)
{
    return SegmentBoxDistanceSqUpTo(p0, p1, box, -1);
}

namespace
{
/// ShapesOverlap of two capsules, out of line: its tests would widen the frame of every other pair's call.
[[gnu::noinline]] bool CapsulesOverlap(const WorldShape& s, const WorldShape& t)
{
    const float r = s.radius + t.radius;
    // Crowds overlap deeply (a unit's volumes on its own body): those need no closest points.
    if (CentresDeepInside(s, t, r))
        return true;
    // Two upright capsules (a crowd's bodies): the closed form's distance is never less than their gap over the
    // ground as it reads it, and within the room UprightSurelyWithin leaves it is within reach.
    if (s.a.x == s.b.x && s.a.z == s.b.z && t.a.x == t.b.x && t.a.z == t.b.z)
    {
        const float dx = s.a.x - t.a.x;
        const float dz = s.a.z - t.a.z;
        const float ground = dx * dx + dz * dz;
        if (ground > r * r)
            return false;
        if (UprightSurelyWithin(ground, s.a.y, s.b.y, t.a.y, t.b.y, r * r))
            return true;
    }
    return SegmentSegmentDistanceSq(s.a, s.b, t.a, t.b) <= r * r;
}
} // namespace

bool ShapesOverlap(const WorldShape& s, const WorldShape& t)
{
    if (s.isBox && t.isBox)
        return BoxBox(s, t);
    if (!s.isBox && !t.isBox)
        return CapsulesOverlap(s, t);
    const WorldShape& box = s.isBox ? s : t;
    const WorldShape& cap = s.isBox ? t : s;
    const float rr = cap.radius * cap.radius;
    return SegmentBoxDistanceSqUpTo(cap.a, cap.b, box, rr) <= rr;
}

Bounds BoundsOfShape(const WorldShape& shape)
{
    if (shape.isBox)
    {
        Vector3 ext;
        for (int i = 0; i < 3; ++i)
        {
            const Vector3 a = shape.axis[i] * ShapeComp(shape.half, i);
            ext += Vector3(std::fabs(a.x), std::fabs(a.y), std::fabs(a.z));
        }
        Bounds b;
        b.center = shape.center;
        b.extents = ext;
        return b;
    }
    const Vector3 r{shape.radius, shape.radius, shape.radius};
    Bounds b;
    b.SetMinMax({std::min(shape.a.x, shape.b.x), std::min(shape.a.y, shape.b.y), std::min(shape.a.z, shape.b.z)},
                {std::max(shape.a.x, shape.b.x), std::max(shape.a.y, shape.b.y), std::max(shape.a.z, shape.b.z)});
    b.extents += r;
    return b;
}
} // namespace zev::detail
