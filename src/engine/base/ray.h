#pragma once

#include "engine/base/vector.h"

namespace zev
{
/// A half-line: an origin and a unit direction (normalised on construction).
struct Ray
{
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An infinite plane: the points p with Dot(normal, p) + distance = 0 (normal of unit length).
struct Plane
{
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    /// Through the point, facing along the normal (normalised here).
    Plane(Vector3 inNormal, Vector3 inPoint);

    /// Where the ray meets the plane: true with the distance along the ray when it meets it ahead
    /// of its origin; false when it runs parallel (enter 0) or meets it behind (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};
} // namespace zev
