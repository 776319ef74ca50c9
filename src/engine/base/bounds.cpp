/*
 * Grows and tests boxes through their corner points; center and extents are written back only when
 * a box grows.
 */
#include "engine/base/bounds.h"

#include <algorithm>

namespace zev
{
void Bounds::Encapsulate(Vector3 point)
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    // A point already inside changes no corner. On one axis, 0..2 with point 5 becomes 0..5,
    // stored as center 2.5 and extents 2.5.
    SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
              {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
}

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 a0 = min();
    const Vector3 a1 = max();
    const Vector3 b0 = other.min();
    const Vector3 b1 = other.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}
} // namespace zev
