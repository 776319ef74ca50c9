/*
 * Tests points and circles against a circle, an axis-aligned box, a forward rectangle and an
 * annular sector. Init stores the sizes, SetPivot derives the placement from pivot and facing, and
 * the const tests read both, so a shape must be placed again whenever its owner moves or turns.
 * Squared distances are compared where possible, which avoids square roots. The sector builds on
 * CircleLineTest for its two borders and on ChordInBand for the chords they cut.
 */
#include "core/math/range_box_2d.h"

#include "core/float_math.h"
#include "core/math/math_util.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

// Wider intermediate results could put a value close to a border on the other side of a strict
// comparison.
static_assert(FLT_EVAL_METHOD == 0, "range tests compare floats rounded at every step");

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
/// The platform's text form of a 2D vector: one decimal per component.
std::string VectorText(Vector2 v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buffer;
}

// Compares the interval between the squared distances of the chord's ends with the band sqrR1 to
// sqrR2. Ends 3 and 5 away against radii 2 and 10 give max(9, 4) = 9 < min(25, 100) = 25, an
// overlap.
bool ChordInBand(Vector2 center, Vector2 i1, Vector2 i2, float sqrR1, float sqrR2)
{
    float d1 = (i1 - center).sqrMagnitude();
    float d2 = (i2 - center).sqrMagnitude();
    if (d1 > d2)
        std::swap(d1, d2);
    return std::max(d1, sqrR1) < std::min(d2, sqrR2);
}
} // namespace

void Circle2D::Init(float r)
{
    radius = r;
    sqrRadius = r * r;
}

bool Circle2D::IsCircleInterBox(Vector2 c, float r) const
{
    const float reach = radius + r;
    return (c - center).sqrMagnitude() < reach * reach;
}

bool Circle2D::IsPointInBox(Vector2 pos) const
{
    return (pos - center).sqrMagnitude() < sqrRadius;
}

void Circle2D::SetPivot(Vector2 pivot, Vector2 /*forward*/)
{
    center = pivot;
}

Circle2D::CLStatus Circle2D::CircleLineTest(Vector2 c, float r, Vector2 p, Vector2 d)
{
    // n is d turned 90 degrees anticlockwise, so s is the signed distance from the line, positive
    // on the left. It is a true distance only for a unit d.
    const Vector2 n{-d.y, d.x};
    const float s = Vector2::Dot(c - p, n);
    if (std::fabs(s) >= r)
        return s > 0.0f ? CLStatus::Left : CLStatus::Right;
    return CLStatus::Intersect;
}

Circle2D::CLStatus Circle2D::CircleLineTest(Vector2 c, float r, Vector2 p, Vector2 d, Vector2& i1, Vector2& i2)
{
    const Vector2 n{-d.y, d.x};
    const float s = Vector2::Dot(c - p, n);
    if (std::fabs(s) >= r)
    {
        i1 = Vector2::zero();
        i2 = Vector2::zero();
        return s > 0.0f ? CLStatus::Left : CLStatus::Right;
    }
    // The side test above leaves |s| < r, so the root is of a positive number. For c (6, 3), r 5
    // and the x axis, s = 3, h = 4 and m = (6, 0), giving the ends (2, 0) and (10, 0).
    const float h = FloatMath::Sqrt(r * r - s * s);
    const Vector2 m = c - n * s;
    i1 = m - d * h;
    i2 = m + d * h;
    return CLStatus::Intersect;
}

void AABB2D::Init(float sizeY, float sizeX)
{
    half = {sizeX * 0.5f, sizeY * 0.5f};
}

bool AABB2D::IsCircleInterBox(Vector2 c, float r) const
{
    // The circle's bounding square, so a circle just off a corner still counts.
    return std::max(c.x - r, leftBottom.x) < std::min(c.x + r, rightTop.x) &&
           std::max(c.y - r, leftBottom.y) < std::min(c.y + r, rightTop.y);
}

bool AABB2D::IsPointInBox(Vector2 pos) const
{
    return leftBottom.x < pos.x && pos.x < rightTop.x && leftBottom.y < pos.y && pos.y < rightTop.y;
}

void AABB2D::SetPivot(Vector2 pivot, Vector2 /*forward*/)
{
    leftBottom = pivot - half;
    rightTop = pivot + half;
}

int AABB2D::GetInterectP(float sx, float sy, float tx, float ty, Vector2 p, Vector2 d, std::array<Vector2, 2>& ap)
{
    ap = {Vector2::zero(), Vector2::zero()};
    int count = 0;
    // A zero component of d gives an infinite or undefined t; the comparisons below then fail.
    for (const float y : {sy, ty})
    {
        const float t = (y - p.y) / d.y;
        const Vector2 q = p + d * t;
        // q lies on the side's own line by construction, so only the other coordinate is checked.
        // The strict bounds keep a corner from being counted by both sides that meet there.
        if (sx < q.x && q.x < tx)
        {
            ap[count++] = q;
            // Stopping at two keeps the index within ap.
            if (count == 2)
                return 2;
        }
    }
    for (const float x : {sx, tx})
    {
        const float t = (x - p.x) / d.x;
        const Vector2 q = p + d * t;
        if (sy < q.y && q.y < ty)
        {
            ap[count++] = q;
            if (count == 2)
                return 2;
        }
    }
    return count;
}

std::string AABB2D::ToString() const
{
    return "[AABB2D] leftBottom " + VectorText(leftBottom) + ", rightTop " + VectorText(rightTop);
}

void Rectangle2D::Init(float l, float w)
{
    length = l;
    width = w;
}

// Works in the rectangle's own axes, u across and w along forward, with the circle widened to a
// square aligned to them. These projections are compared with lengths, hence the need for a unit
// forward.
bool Rectangle2D::IsCircleInterBox(Vector2 c, float r) const
{
    const Vector2 v = c - pivot;
    const float u = Vector2::Dot(v, right);
    const float w = Vector2::Dot(v, forward);
    const float halfWidth = width / 2.0f;
    return std::max(u - r, -halfWidth) < std::min(u + r, halfWidth) && std::max(w - r, 0.0f) < std::min(w + r, length);
}

bool Rectangle2D::IsPointInBox(Vector2 pos) const
{
    const Vector2 v = pos - pivot;
    const float u = Vector2::Dot(v, right);
    const float halfWidth = width / 2.0f;
    if (!(-halfWidth < u && u < halfWidth))
        return false;
    const float w = Vector2::Dot(v, forward);
    return 0.0f < w && w < length;
}

void Rectangle2D::SetPivot(Vector2 p, Vector2 f)
{
    pivot = p;
    forward = f;
    right = {f.y, -f.x};
}

void Sector2D::Init(float a, float inner, float outer)
{
    angle = a;
    r1 = inner;
    r2 = outer;
    sqrR1 = inner * inner;
    sqrR2 = outer * outer;
}

// The two border lines are tried first, from and then to; the first one the circle crosses settles
// the answer by its chord. The radius tests below are reached only by a circle wholly between both
// lines.
bool Sector2D::IsCircleInterBox(Vector2 c, float r) const
{
    Vector2 i1;
    Vector2 i2;
    // The border lines are whole lines through the centre; only the chord ends are measured.
    const auto a = Circle2D::CircleLineTest(c, r, center, from, i1, i2);
    if (a == Circle2D::CLStatus::Right)
        return false;
    if (a == Circle2D::CLStatus::Intersect)
        return ChordInBand(center, i1, i2, sqrR1, sqrR2);
    const auto b = Circle2D::CircleLineTest(c, r, center, to, i1, i2);
    if (b == Circle2D::CLStatus::Left)
        return false;
    if (b == Circle2D::CLStatus::Intersect)
        return ChordInBand(center, i1, i2, sqrR1, sqrR2);
    const float dist = (c - center).sqrMagnitude();
    const float outerReach = r2 + r;
    if (dist >= outerReach * outerReach)
        return false;
    // This must precede the subtraction below: a negative r2 - r would lose its sign when squared.
    if (r2 <= r)
        return true;
    const float outerInside = r2 - r;
    if (dist > outerInside * outerInside)
        return true;
    // Passing this point means the circle lies within the outer radius. With r1 7 and r 1, a
    // distance of 6.5 gives 42.25 > 36, a hit, while 6 gives 36 and stays in the hole. If r1 is
    // below r the square is of a negative number, but the last line then answers true as well.
    const float innerInside = r1 - r;
    if (dist > innerInside * innerInside)
        return true;
    return r1 <= r;
}

bool Sector2D::IsPointInBox(Vector2 pos) const
{
    const Vector2 v = pos - center;
    // Inside means left of from and right of to. At the centre v is zero, both products are 0 and
    // the point is outside, whatever r1 is.
    if (!(MathUtil::Cross(from, v) > 0.0f && MathUtil::Cross(v, to) > 0.0f))
        return false;
    const float d = v.sqrMagnitude();
    return sqrR1 < d && d < sqrR2;
}

void Sector2D::SetPivot(Vector2 pivot, Vector2 forward)
{
    center = pivot;
    // Rotation keeps forward's length, so a unit forward gives the unit directions that
    // CircleLineTest requires.
    from = MathUtil::Rotate(forward, -angle / 2.0f);
    to = MathUtil::Rotate(forward, angle / 2.0f);
}
} // namespace zev::LocalUtils::AdditionalMath
