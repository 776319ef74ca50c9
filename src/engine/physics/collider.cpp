/*
 * Turns each collider's local sizes and its object's transform into the world shape the queries
 * test, and lists the collider with the physics from OnEnable until OnDisable. Shapes are made
 * afresh from the current transform at each call. A sphere is a capsule whose two ends coincide,
 * so only boxes and capsules come out. LocalReach ignores the transform: it bounds the volume in
 * local units, from the sizes alone.
 */
#include "engine/physics/collider.h"

#include "engine/game_object.h"
#include "engine/physics/marked_property.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <cmath>

namespace zev
{
namespace
{
Vector3 Abs(Vector3 v)
{
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Comp(Vector3 v, int32_t i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 Axis(int32_t i)
{
    return i == 0 ? Vector3::right() : (i == 1 ? Vector3::up() : Vector3::forward());
}
} // namespace

detail::SizesSets& detail::SizesSetsHere()
{
    // One ring per thread, so noting a set needs no lock; it starts with nothing written.
    thread_local SizesSets sets{};
    return sets;
}

Rigidbody* Collider::attachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>(true);
}

void Collider::OnEnable()
{
    detail::PhysicsRegistry::Add(*this);
}

void Collider::OnDisable()
{
    detail::PhysicsRegistry::Remove(*this);
}

detail::WorldShape BoxCollider::WorldShape() const
{
    const Transform& t = transform();
    const Quaternion q = t.rotation();
    const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    // Abs keeps the half extents positive under a mirrored scale: size 2 at scale -3 gives 3.
    const Vector3 half = Abs(Vector3::Scale(size, t.lossyScale())) * 0.5f;
    return detail::WorldShape::Box(t.TransformPoint(center), axes, half);
}

detail::WorldShape SphereCollider::WorldShape() const
{
    const Transform& t = transform();
    const Vector3 s = Abs(t.lossyScale());
    const Vector3 c = t.TransformPoint(center);
    return detail::WorldShape::Capsule(c, c, std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

detail::WorldShape CapsuleCollider::WorldShape() const
{
    return detail::CapsuleShape(transform(), center, radius, height, direction);
}

detail::WorldShape detail::CapsuleShape(const Transform& t, Vector3 center, float radius, float height,
                                        int32_t direction)
{
    // Clamped first, so that the two remainders below always name the other two axes.
    const int32_t dir = std::clamp(direction, 0, 2);
    const Vector3 s = Abs(t.lossyScale());
    const float r = std::fabs(radius) * std::max(Comp(s, (dir + 1) % 3), Comp(s, (dir + 2) % 3));
    // Upright, radius 0.5 and height 2 at scale (1, 3, 2) give r = 1 and a half segment of 3 - 1 =
    // 2. A height below two radii gives 0, a ball.
    const float halfLength = std::max(0.0f, std::fabs(height) * Comp(s, dir) * 0.5f - r);
    const Vector3 c = t.TransformPoint(center);
    const Vector3 along = (t.rotation() * Axis(dir)) * halfLength;
    return WorldShape::Capsule(c - along, c + along, r);
}

float BoxCollider::LocalReach() const
{
    // By the triangle inequality no corner lies farther than the center's offset plus half the
    // diagonal.
    return center.get().magnitude() + size.get().magnitude() * 0.5f;
}

float SphereCollider::LocalReach() const
{
    return center.get().magnitude() + std::fabs(radius);
}

float CapsuleCollider::LocalReach() const
{
    // The radius wins when the height is too short: height 0.6 with radius 0.5 reaches 0.5.
    return center.get().magnitude() + std::max(std::fabs(height) * 0.5f, std::fabs(radius));
}

ZEV_REGISTER_TYPE(BoxCollider)
    .Property("isTrigger", static_cast<detail::Marked<bool> BoxCollider::*>(&Collider::isTrigger))
    .Property("center", &BoxCollider::center)
    .Property("size", &BoxCollider::size);
ZEV_REGISTER_TYPE(SphereCollider)
    .Property("isTrigger", static_cast<detail::Marked<bool> SphereCollider::*>(&Collider::isTrigger))
    .Property("center", &SphereCollider::center)
    .Property("radius", &SphereCollider::radius);
ZEV_REGISTER_TYPE(CapsuleCollider)
    .Property("isTrigger", static_cast<detail::Marked<bool> CapsuleCollider::*>(&Collider::isTrigger))
    .Property("center", &CapsuleCollider::center)
    .Property("radius", &CapsuleCollider::radius)
    .Property("height", &CapsuleCollider::height)
    .Property("direction", &CapsuleCollider::direction);
} // namespace zev
