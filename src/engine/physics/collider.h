#pragma once

#include "engine/base/bounds.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/physics/shapes.h"

#include <cstdint>
#include <limits>

namespace zev
{
class Rigidbody;

/// A physics volume on a scene object. While it is enabled on an active object it is listed with the
/// physics of the current Engine and queries can hit it; disabling, deactivating or destroying it takes
/// it out at once. Sizes are in the object's local space, scaled by the object's world scale.
class Collider : public Behaviour
{
public:
    bool isTrigger = false;

    /// The world-space box around the volume.
    [[nodiscard]] Bounds bounds() const { return detail::BoundsOfShape(WorldShape()); }
    /// The rigid body on the object or the nearest ancestor that has one; null without.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    /// The volume in world space as the queries see it now.
    [[nodiscard]] virtual detail::WorldShape WorldShape() const = 0;
    /// How far from the object's position, in its local units, any point of the volume can be; a cheap bound
    /// that spares exact tests of far colliders.
    [[nodiscard]] virtual float LocalReach() const { return std::numeric_limits<float>::infinity(); }

    void OnEnable() override;
    void OnDisable() override;
};

/// A box of `size` around `center`, turned with the object.
class BoxCollider final : public Collider
{
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    [[nodiscard]] float LocalReach() const override;
};

/// A ball; the radius scales by the largest axis of the object's world scale.
class SphereCollider final : public Collider
{
public:
    Vector3 center;
    float radius = 0.5f;

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    [[nodiscard]] float LocalReach() const override;
};

/// A cylinder with round ends along one local axis (`direction` 0 x, 1 y, 2 z); `height` spans the whole
/// capsule, ends included, and is never shorter than the two end balls.
class CapsuleCollider final : public Collider
{
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int32_t direction = 1;

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    [[nodiscard]] float LocalReach() const override;
};

namespace detail
{
/// The capsule of a local center, radius, height and axis under a transform.
WorldShape CapsuleShape(const Transform& transform, Vector3 center, float radius, float height, int32_t direction);
} // namespace detail
} // namespace zev
