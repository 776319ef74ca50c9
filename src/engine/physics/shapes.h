#pragma once

#include "engine/base/bounds.h"
#include "engine/base/ray.h"
#include "engine/base/vector.h"

#include <algorithm>
#include <cmath>

namespace zev::detail
{
/// A collider's volume in world space. A sphere is a capsule whose segment is a point.
struct WorldShape
{
    bool isBox = false;
    // Box: center, unit axes and half sizes along them.
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
    // Capsule: the segment a-b swept by the radius.
    Vector3 a;
    Vector3 b;
    float radius = 0;

    [[nodiscard]] static WorldShape Box(Vector3 center, const Vector3 (&axes)[3], Vector3 half);
    [[nodiscard]] static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
};

/// Where the ray enters the shape, at most maxDistance along it. A ray that starts inside (or on) the
/// shape does not hit it.
[[nodiscard]] bool RayHitsShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                                Vector3& normal);
/// Whether the two volumes overlap or touch.
[[nodiscard]] bool ShapesOverlap(const WorldShape& s, const WorldShape& t);
[[nodiscard]] Bounds BoundsOfShape(const WorldShape& shape);

/// Squared distance between the segments p0-p1 and q0-q1.
[[nodiscard]] float SegmentSegmentDistanceSq(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1);
/// Squared distance between the segment p0-p1 and a box.
[[nodiscard]] float SegmentBoxDistanceSq(Vector3 p0, Vector3 p1, const WorldShape& box);

/// Whether SegmentSegmentDistanceSq of two upright segments (each with both ends at one x and z, at heights p0y-p1y
/// and q0y-q1y) is surely within rr, from their squared gap over the ground as it reads it (dx * dx + dz * dz): side
/// by side over a stretch of height, its closest points lie at one height but for rounding, and its sum differs from
/// the gap's by far less than the room left. False when it cannot tell.
[[gnu::always_inline]] inline bool UprightSurelyWithin(float groundSq, float p0y, float p1y, float q0y, float q1y,
                                                       float rr)
{
    const float scale = 1 + std::max({std::fabs(p0y), std::fabs(p1y), std::fabs(q0y), std::fabs(q1y)});
    const float side =
        std::min(std::max(p0y, p1y), std::max(q0y, q1y)) - std::max(std::min(p0y, p1y), std::min(q0y, q1y));
    return side >= 1e-4f * scale && groundSq <= rr * 0.9999f - 1e-8f * scale * scale;
}
} // namespace zev::detail
