#include "engine/base/quaternion.h"
#include "engine/physics/shapes.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace zev::detail
{
namespace
{
/// The overlap as the closest points alone decide it, which the short cuts must answer alike.
bool ByClosestPoints(const WorldShape& s, const WorldShape& t)
{
    if (s.isBox || t.isBox)
    {
        const WorldShape& box = s.isBox ? s : t;
        const WorldShape& cap = s.isBox ? t : s;
        return SegmentBoxDistanceSq(cap.a, cap.b, box) <= cap.radius * cap.radius;
    }
    const float r = s.radius + t.radius;
    return SegmentSegmentDistanceSq(s.a, s.b, t.a, t.b) <= r * r;
}

WorldShape TurnedBox(Vector3 center, float angle, Vector3 half)
{
    const Vector3 axes[3] = {{std::cos(angle), 0, -std::sin(angle)}, {0, 1, 0}, {std::sin(angle), 0, std::cos(angle)}};
    return WorldShape::Box(center, axes, half);
}

TEST(ShapesTest, OverlapsAnswerAsTheClosestPointsDoDeepInsideOnTheEdgeAndFarOut)
{
    // Crowds of upright capsules, balls and turned boxes around a place, some far down a road, at distances from
    // deep inside one another to just past touching.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    int32_t overlapping = 0;
    int32_t apart = 0;
    for (int32_t k = 0; k < 20000; ++k)
    {
        const float far = k % 4 == 0 ? 4000.0f * unit(random) : 0.0f;
        const Vector3 origin{far, unit(random), -far};
        // Two boxes are left out: their test takes no short cut.
        const auto shapeAt = [&](Vector3 at, bool box)
        {
            const int32_t kind = box ? 0 : 1 + static_cast<int32_t>(unit(random) * 2);
            if (kind == 0)
                return TurnedBox(at, 6.3f * unit(random),
                                 {0.1f + unit(random), 0.1f + unit(random), 0.1f + unit(random)});
            const float radius = 0.05f + unit(random);
            const float height = kind == 1 ? 0.0f : 2 * unit(random);
            return WorldShape::Capsule(at, at + Vector3{0, height, 0}, radius);
        };
        const WorldShape s = shapeAt(origin, k % 3 == 0);
        // Most offsets land near the surface, where rounding could tip a careless short cut.
        const float reach = 3 * unit(random);
        const float turn = 6.3f * unit(random);
        const WorldShape t =
            shapeAt(origin + Vector3{reach * std::cos(turn), unit(random) - 0.5f, reach * std::sin(turn)}, k % 3 == 1);
        const bool want = ByClosestPoints(s, t);
        SCOPED_TRACE(k);
        EXPECT_EQ(ShapesOverlap(s, t), want);
        EXPECT_EQ(ShapesOverlap(t, s), ByClosestPoints(t, s));
        (want ? overlapping : apart) += 1;
    }
    // Both answers were asked for often enough to mean something.
    EXPECT_GT(overlapping, 2000);
    EXPECT_GT(apart, 2000);
}

TEST(ShapesTest, UprightSegmentsSurelyWithinReachAreWithinItByTheClosedForm)
{
    // Upright segments of all heights, either way up, some far down a road or high above the ground, side by side
    // over stretches from none to all, their gaps on the ground up to just past the reach: whatever the short cut
    // answers for, the closed form answers alike.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    int32_t sure = 0;
    int32_t within = 0;
    for (int32_t k = 0; k < 50000; ++k)
    {
        const float far = k % 4 == 0 ? 4000.0f * unit(random) : 0.0f;
        const float high = k % 5 == 0 ? 300.0f * unit(random) : 0.0f;
        const float reach = 0.1f + 2 * unit(random);
        const float gap = reach * (0.98f + 0.04f * unit(random)) * (k % 3 == 0 ? unit(random) : 1.0f);
        const float turn = 6.3f * unit(random);
        const Vector3 p0{far, high + unit(random) - 0.5f, -far};
        const Vector3 p1{p0.x, p0.y + (k % 2 == 0 ? 1 : -1) * 2 * unit(random), p0.z};
        const Vector3 q0{far + gap * std::cos(turn), high + 3 * unit(random) - 1.5f, -far + gap * std::sin(turn)};
        const Vector3 q1{q0.x, q0.y + (k % 7 == 0 ? 0.0f : 2 * unit(random) - 1), q0.z};
        const float dx = p0.x - q0.x;
        const float dz = p0.z - q0.z;
        const float rr = reach * reach;
        const float full = SegmentSegmentDistanceSq(p0, p1, q0, q1);
        SCOPED_TRACE(k);
        // The gap on the ground is no more than the full distance, to the bit.
        EXPECT_LE(dx * dx + dz * dz, full);
        if (UprightSurelyWithin(dx * dx + dz * dz, p0.y, p1.y, q0.y, q1.y, rr))
        {
            ++sure;
            EXPECT_LE(full, rr);
            EXPECT_LE(SegmentSegmentDistanceSq(q1, q0, p1, p0), rr);
        }
        within += full <= rr ? 1 : 0;
    }
    // The short cut answers for most pairs within reach.
    EXPECT_GT(sure, within / 2);
    EXPECT_GT(within, 10000);
}

TEST(ShapesTest, SegmentsFromABoxAreAsFarAsTheirNearestPointWhereverTheyStartAndEnd)
{
    // The start inside, outside or on the box, the nearest point at an end, inside the segment or on a face it
    // runs along; each squared distance is exact in floats.
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const WorldShape box = WorldShape::Box({0, 0, 0}, axes, {1, 1, 1});
    struct Case
    {
        const char* name;
        Vector3 p0;
        Vector3 p1;
        float want;
    };
    const Case cases[] = {
        {"start inside", {0.5f, 0, 0}, {5, 0, 0}, 0},
        {"end inside", {5, 0, 0}, {0.5f, 0, 0}, 0},
        {"through the box", {3, 0, 0}, {-1, 0, 0}, 0},
        {"on a face", {1, 2, 0}, {1, -2, 0}, 0},
        {"along a face, outside", {3, 0, 0}, {3, 2, 0}, 4},
        {"nearest inside the segment", {2, 2, 0}, {2, -2, 0}, 1},
        {"over the top", {3, 3, 0}, {-1, 3, 0}, 4},
        {"nearest at the end", {5, 2, 0}, {2, 2, 0}, 2},
        {"a point off a corner", {2, 2, 2}, {2, 2, 2}, 3},
        {"past a corner, nearest inside", {3, 0, 2}, {0, 3, 2}, 1 + 0.5f * 0.5f + 0.5f * 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentBoxDistanceSq(c.p0, c.p1, box), c.want);
        EXPECT_EQ(SegmentBoxDistanceSq(c.p1, c.p0, box), c.want);
        // A capsule a little wider than that reaches the box, one a little thinner does not.
        const float reach = std::sqrt(c.want);
        EXPECT_TRUE(ShapesOverlap(box, WorldShape::Capsule(c.p0, c.p1, reach * 1.001f + 1e-6f)));
        if (c.want > 0)
        {
            EXPECT_FALSE(ShapesOverlap(WorldShape::Capsule(c.p0, c.p1, reach * 0.999f), box));
        }
    }
}

/// How far two boxes are from touching along their most separating axis, in double precision: above zero apart,
/// below zero overlapping.
double BoxesGap(const WorldShape& a, const WorldShape& b)
{
    const auto dot = [](const Vector3& u, const Vector3& v)
    { return double{u.x} * v.x + double{u.y} * v.y + double{u.z} * v.z; };
    const auto cross = [](const Vector3& u, const Vector3& v) {
        return Vector3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    };
    std::vector<Vector3> axes;
    for (int i = 0; i < 3; ++i)
    {
        axes.push_back(a.axis[i]);
        axes.push_back(b.axis[i]);
        for (int j = 0; j < 3; ++j)
            axes.push_back(cross(a.axis[i], b.axis[j]));
    }
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    const Vector3 d = b.center - a.center;
    double gap = -1e30;
    for (const Vector3& axis : axes)
    {
        const double length = std::sqrt(dot(axis, axis));
        if (length < 1e-3)
            continue; // near-parallel edges: the face axes decide
        double reach = 0;
        for (int i = 0; i < 3; ++i)
            reach += ha[i] * std::fabs(dot(a.axis[i], axis)) + hb[i] * std::fabs(dot(b.axis[i], axis));
        gap = std::max(gap, (std::fabs(dot(d, axis)) - reach) / length);
    }
    return gap;
}

TEST(ShapesTest, BoxesOverlapAsTheirSeparatingAxesSayWhereverTheyAreNotAboutToTouch)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    int32_t inside = 0;
    int32_t apart = 0;
    for (int32_t k = 0; k < 20000; ++k)
    {
        const float far = k % 4 == 0 ? 4000.0f * unit(random) : 0.0f;
        const auto boxAt = [&](Vector3 at)
        {
            const Quaternion q = Quaternion::Euler(360 * unit(random), 360 * unit(random), 360 * unit(random));
            const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
            return WorldShape::Box(at, axes, {0.05f + unit(random), 0.05f + unit(random), 0.05f + 2 * unit(random)});
        };
        const WorldShape s = boxAt({far, 0, -far});
        const float reach = 3 * unit(random);
        const WorldShape t =
            boxAt({far + reach * (unit(random) - 0.5f), unit(random) - 0.5f, -far + reach * (unit(random) - 0.5f)});
        const double gap = BoxesGap(s, t);
        if (std::fabs(gap) < 1e-3)
            continue; // touching, where float and double may part
        SCOPED_TRACE(k);
        EXPECT_EQ(ShapesOverlap(s, t), gap < 0);
        EXPECT_EQ(ShapesOverlap(t, s), gap < 0);
        // Centres inside the other box are where a short cut could answer.
        const Vector3 d = t.center - s.center;
        const bool centreInside = std::fabs(Vector3::Dot(d, s.axis[0])) < s.half.x &&
                                  std::fabs(Vector3::Dot(d, s.axis[1])) < s.half.y &&
                                  std::fabs(Vector3::Dot(d, s.axis[2])) < s.half.z;
        inside += centreInside ? 1 : 0;
        apart += gap > 0 ? 1 : 0;
    }
    EXPECT_GT(inside, 1000);
    EXPECT_GT(apart, 1000);
}

TEST(ShapesTest, CapsulesAtOnePlaceWithNoRoomOrBadNumbersGiveTheClosestPointsAnswer)
{
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        WorldShape s;
        WorldShape t;
        bool want;
    };
    const Case cases[] = {
        {"one inside the other", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         WorldShape::Capsule({0.1f, 0.5f, 0}, {0.1f, 1.5f, 0}, 0.7f), true},
        {"touching balls of no radius", WorldShape::Capsule({1, 0, 0}, {1, 0, 0}, 0),
         WorldShape::Capsule({1, 0, 0}, {1, 0, 0}, 0), true},
        {"just apart", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         WorldShape::Capsule({1.2001f, 0, 0}, {1.2001f, 2, 0}, 0.7f), false},
        {"a NaN end", WorldShape::Capsule({nan, 0, 0}, {0, 2, 0}, 0.5f),
         WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), false},
        {"an endless radius", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, Inf),
         WorldShape::Capsule({5, 0, 0}, {5, 2, 0}, 0.5f), true},
        {"far off at an endless place", WorldShape::Capsule({Inf, 0, 0}, {Inf, 2, 0}, 0.5f),
         WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ByClosestPoints(c.s, c.t), c.want);
        EXPECT_EQ(ShapesOverlap(c.s, c.t), c.want);
    }
}
} // namespace
} // namespace zev::detail
