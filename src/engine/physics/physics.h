#pragma once

#include "engine/base/handle.h"
#include "engine/base/quaternion.h"
#include "engine/base/ray.h"
#include "engine/base/vector.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace zev
{
class Collider;
class Rigidbody;
class Transform;

/// Whether a query hits trigger colliders.
enum class QueryTriggerInteraction : uint8_t
{
    Collide,
    Ignore,
};

/// One hit of a ray cast.
struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    /// The hit collider's transform; null for an empty hit.
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] Rigidbody* rigidbody() const;
};

/// The queries and the settings of the current Engine's physics. Only colliders enabled on active
/// objects whose layer bit is in the mask are seen. Results are deterministic: the nearest hit, ties to
/// the lower collider id; lists by distance then id (ray casts) or by id (overlaps). A ray that starts
/// inside a collider does not hit that collider. A capsule cast that passes over triggers sees a collider that stopped
/// being one without moving from the next physics step on. Main thread only.
class Physics final
{
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr int32_t AllLayers = -1;

    [[nodiscard]] static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                                      int32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    [[nodiscard]] static bool Raycast(const Ray& ray, float maxDistance = Infinity, int32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    [[nodiscard]] static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Infinity, int32_t layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The first collider on the segment from start to end.
    [[nodiscard]] static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask = AllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// The first collider that a capsule (segment point0-point1, radius) meets when swept along direction for at
    /// most maxDistance; colliders it overlaps at the start are not hit. The hit's point is where the capsule's
    /// first end point stands at contact and its distance how far the capsule travelled. Contact is found to
    /// within a thousandth of the radius.
    [[nodiscard]] static bool CapsuleCast(Vector3 point0, Vector3 point1, float radius, Vector3 direction,
                                          RaycastHit& hit, float maxDistance = Infinity, int32_t layerMask = AllLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Whether CapsuleCast would find a hit, without finding the nearest: the first collider met answers.
    [[nodiscard]] static bool CapsuleCastHitsAny(Vector3 point0, Vector3 point1, float radius, Vector3 direction,
                                                 float maxDistance = Infinity, int32_t layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The colliders that stopped a caller's last casts, latest first.
    using Blockers = std::array<Handle<Collider>, 4>;
    /// The same answer, trying first the colliders that stopped the caller's last casts, to which a hit then adds
    /// its collider: a unit casting many ways from one place is mostly stopped by a few neighbours.
    [[nodiscard]] static bool CapsuleCastHitsAny(Vector3 point0, Vector3 point1, float radius, Vector3 direction,
                                                 float maxDistance, int32_t layerMask, Blockers& blockers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every collider the swept capsule meets, by distance then id.
    [[nodiscard]] static std::vector<RaycastHit>
    CapsuleCastAll(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance = Infinity,
                   int32_t layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// A sphere swept as CapsuleCast sweeps a capsule.
    [[nodiscard]] static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                                         float maxDistance = Infinity, int32_t layerMask = AllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    [[nodiscard]] static std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, int32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    [[nodiscard]] static std::vector<Collider*>
    OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
               int32_t layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    [[nodiscard]] static std::vector<Collider*>
    OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int32_t layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// The layer matrix: pairs of layers (0-31) whose colliders ignore each other.
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    /// The layers (bits) whose colliders ignore those of layer; 0 for a layer outside 0-31.
    [[nodiscard]] static uint32_t IgnoredLayersOf(int32_t layer);

    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(Vector3 value);
};

namespace detail
{
struct ListChanges;

/// The colliders and bodies that take part in the current Engine's physics, kept in id order.
class PhysicsRegistry final
{
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    /// Into the step's walk: a listed body the step has something to do for.
    static void Wake(Rigidbody& body);
    /// Out of the walk, each body of it asleep after its step.
    static void Doze(std::vector<Rigidbody*>& awake);
    [[nodiscard]] static const std::vector<Collider*>& Colliders();
    /// The colliders that came into Colliders() and went out of it since the last handover, handed over now (the
    /// trigger pass's view of the list's changes); valid until the next.
    [[nodiscard]] static const ListChanges& HandOverChanges();
};
} // namespace detail
} // namespace zev
