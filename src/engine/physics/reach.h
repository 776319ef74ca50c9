#pragma once

#include "engine/base/vector.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace zev::detail
{
/// How far from its object's world position any point of the collider can be, in world units (infinite for a
/// collider that gives no bound). A little is added so that a shape which only touches is never cut off by
/// rounding.
inline float WorldReach(const Collider& c)
{
    const float local = c.LocalReach();
    if (!std::isfinite(local))
        return local;
    const Vector3 s = c.transform().lossyScale();
    const float reach = local * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return reach * 1.001f + 1e-3f;
}

/// Squared distance from p to the segment from a along the unit direction dir for length (which may be infinite).
inline float PointRaySegmentDistanceSq(Vector3 p, Vector3 a, Vector3 dir, float length)
{
    float t = Vector3::Dot(p - a, dir);
    t = std::clamp(t, 0.0f, length);
    const Vector3 d = p - (a + dir * t);
    return Vector3::Dot(d, d);
}

/// Whether a point p with a bound reach lies farther than limit from the segment: then nothing of its
/// collider can meet what the segment bounds. A NaN anywhere keeps the collider (the exact test decides).
inline bool FarFromSegment(Vector3 p, float reach, Vector3 a, Vector3 dir, float length, float limit)
{
    const float within = reach + limit;
    if (!std::isfinite(within))
        return false;
    const float dsq = PointRaySegmentDistanceSq(p, a, dir, length);
    return dsq > within * within;
}
} // namespace zev::detail
