#pragma once

#include "engine/base/vector.h"

namespace zev
{
/// An axis-aligned box: a center and half sizes (extents), world units.
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    /// From a center and a full size.
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    [[nodiscard]] Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 min() const { return center - extents; }
    [[nodiscard]] Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi)
    {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    /// Grows to hold the point.
    void Encapsulate(Vector3 point);
    /// Edges included.
    [[nodiscard]] bool Contains(Vector3 point) const;
    /// Whether the two boxes overlap or touch.
    [[nodiscard]] bool Intersects(const Bounds& other) const;
};
} // namespace zev
