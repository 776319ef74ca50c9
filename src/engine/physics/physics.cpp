#include "engine/physics/physics.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/reach.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spatial_index.h"
#include "engine/physics/trigger_pass.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/transform_changes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <typeinfo>

namespace zev
{
namespace
{
struct PhysicsState
{
    std::vector<Collider*> colliders; // by id
    // While the trigger pass walks colliders, a receiver's change to the list goes to a copy (detached), which is the
    // list from then on and becomes colliders after the pass: the pass walks the list as it stood.
    std::vector<Collider*> changed;
    bool walking = false;
    bool detached = false;
    // What came into the list and went out of it since it was last handed to the trigger pass, which then sees to
    // those alone; handed, the changes the pass is given (their room kept).
    detail::ListChanges log;
    detail::ListChanges handed;
    uint64_t handovers = 0;
    std::vector<Rigidbody*> bodies;   // by id
    std::vector<Rigidbody*> awake;    // by id: the bodies the step has something to do for (Rigidbody::Asleep)
    std::array<uint32_t, 32> ignored{};
    Vector3 gravity{0, -9.81f, 0};
    detail::TriggerPass triggers;
    detail::SpatialIndex index;
    std::vector<const Collider*> moved; // since the last trigger pass, as the index followed them
    int32_t controllers = 0;            // listed character controllers
};

void Step();
bool StepIdle();

PhysicsState& ThePhysicsState()
{
    static detail::PerEngine<PhysicsState> state;
    return state.Get([](Engine& engine)
                     { engine.AddFrameHook(Phase::FixedSteps, HookRank::Default, &Step, &StepIdle); });
}

// Without bodies and controllers no pair can qualify and nothing moves by itself; with no pair standing and no
// transform changed since the last step's index refresh, a step would find everything where it left it.
bool StepIdle()
{
    const PhysicsState& state = ThePhysicsState();
    return state.bodies.empty() && state.controllers == 0 && state.triggers.PairCount() == 0 &&
           !detail::TransformChanges::Pending();
}

void Step()
{
    PhysicsState& state = ThePhysicsState();
    const float dt = Time::fixedStep();
    // A body's move only places its transform, which changes no list: walked in place. The crowd's bodies are
    // kinematic and still: asleep, left out of the walk until a force, a move or a change of kind wakes them.
    const Vector3 gravity = state.gravity;
    for (Rigidbody* body : state.awake)
        body->Integrate(dt, gravity);
    detail::PhysicsRegistry::Doze(state.awake);
    state.moved.clear();
    const bool followed = detail::RefreshPhysicsIndex(state.moved);
    // Receivers may enable, disable or destroy colliders: the pass walks the list as it stood (ListToChange).
    state.walking = true;
    state.triggers.Run(state.colliders, followed ? &state.moved : nullptr, &detail::PhysicsRegistry::HandOverChanges());
    state.walking = false;
    if (state.detached)
    {
        state.colliders.swap(state.changed);
        state.detached = false;
    }
}

/// The listed colliders, by id, as queries see them now.
const std::vector<Collider*>& Listed(const PhysicsState& state)
{
    return state.detached ? state.changed : state.colliders;
}

/// The list to change: during a trigger pass, a copy of the one it walks.
std::vector<Collider*>& ListToChange(PhysicsState& state)
{
    if (state.walking && !state.detached)
    {
        state.changed = state.colliders;
        state.detached = true;
    }
    return state.detached ? state.changed : state.colliders;
}

/// Whether the item was not listed before.
template <class T> bool InsertById(std::vector<T*>& list, T& item)
{
    const auto at = std::lower_bound(list.begin(), list.end(), &item,
                                     [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    if (at != list.end() && *at == &item)
        return false;
    list.insert(at, &item);
    return true;
}

/// Whether the item was listed.
template <class T> bool EraseItem(std::vector<T*>& list, T& item)
{
    return std::erase(list, &item) > 0;
}

bool Seen(const Collider& c, int32_t layerMask, QueryTriggerInteraction triggers)
{
    if (!c.isActiveAndEnabled() || c.IsDestroyed())
        return false;
    if (triggers == QueryTriggerInteraction::Ignore && c.isTrigger)
        return false;
    const int32_t layer = c.gameObject().layer();
    return (static_cast<uint32_t>(layerMask) >> (layer & 31) & 1u) != 0;
}

bool ValidLayer(int32_t layer)
{
    return layer >= 0 && layer < 32;
}

/// Whether a collider is too far from the ray's first length units to be hit by it.
bool OffRay(const Collider& c, const Ray& ray, float length)
{
    return detail::FarFromSegment(c.transform().position(), detail::WorldReach(c), ray.origin, ray.direction, length,
                                  0);
}

/// The length a ray cast checks: hits lie at most maxDistance along it, and a NaN bound keeps them all.
float RayLength(float maxDistance)
{
    if (std::isnan(maxDistance))
        return Physics::Infinity;
    return std::max(0.0f, maxDistance);
}

/// The colliders a query of the ground box around the segment from a along dir for length, widened by limit, has
/// to look at, in id order: those near it, or every one. With solidOnly the index leaves out triggers and the moved
/// triggers' places unread (SpatialIndex::Near); the caller still tests every collider's flag.
const std::vector<Collider*>& Candidates(Vector3 a, Vector3 dir, float length, float limit, int32_t layerMask,
                                         bool solidOnly, std::vector<Collider*>& near)
{
    const Vector3 b = a + dir * length;
    if (std::isfinite(length) &&
        detail::CollidersNear(std::min(a.x, b.x) - limit, std::min(a.z, b.z) - limit, std::max(a.x, b.x) + limit,
                              std::max(a.z, b.z) + limit, near, static_cast<uint32_t>(layerMask), solidOnly))
        return near;
    return Listed(ThePhysicsState());
}

/// The collider's world shape: a controller's read where it is kept, any other's made into spare.
[[gnu::always_inline]] inline const detail::WorldShape& ShapeOf(const Collider& c, detail::WorldShape& spare)
{
    if (typeid(c) == typeid(CharacterController))
        return static_cast<const CharacterController&>(c).KeptWorldShape();
    spare = c.WorldShape();
    return spare;
}

std::vector<Collider*> OverlapWith(const detail::WorldShape& probe, int32_t layerMask, QueryTriggerInteraction triggers)
{
    // Only colliders whose bounding ball meets the probe's get the exact test.
    const Bounds box = detail::BoundsOfShape(probe);
    const float probeReach = box.extents.magnitude() * 1.001f + 1e-3f;
    std::vector<Collider*> out;
    std::vector<Collider*> near;
    detail::WorldShape spare;
    for (Collider* c : Candidates(box.center, Vector3::up(), 0, probeReach, layerMask, false, near))
        if (Seen(*c, layerMask, triggers) &&
            !detail::FarFromSegment(c->transform().position(), detail::WorldReach(*c), box.center, Vector3::up(), 0,
                                    probeReach) &&
            detail::ShapesOverlap(probe, ShapeOf(*c, spare)))
            out.push_back(c);
    return out;
}

/// Each collider the ray meets within maxDistance, in id order, handed to onHit.
template <class OnHit>
void ForEachRayHit(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers, OnHit onHit)
{
    const float length = RayLength(maxDistance);
    std::vector<Collider*> near;
    detail::WorldShape spare;
    for (Collider* c : Candidates(ray.origin, ray.direction, length, 0, layerMask, false, near))
    {
        if (!Seen(*c, layerMask, triggers) || OffRay(*c, ray, length))
            continue;
        float distance = 0;
        Vector3 normal;
        if (detail::RayHitsShape(ShapeOf(*c, spare), ray, maxDistance, distance, normal))
            onHit(RaycastHit{c, ray.GetPoint(distance), normal, distance});
    }
}
} // namespace

Transform* RaycastHit::transform() const
{
    return collider ? &collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const
{
    return collider ? collider->attachedRigidbody() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    bool found = false;
    RaycastHit best;
    // Colliders come in id order, so a strict less keeps the lower id on a tie.
    const auto keepNearest = [&found, &best](const RaycastHit& h)
    {
        if (!found || h.distance < best.distance)
        {
            found = true;
            best = h;
        }
    };
    ForEachRayHit(ray, maxDistance, layerMask, triggers, keepNearest);
    if (found)
        hit = best;
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    ForEachRayHit(ray, maxDistance, layerMask, triggers, [&hits](const RaycastHit& h) { hits.push_back(h); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask, QueryTriggerInteraction triggers)
{
    const Vector3 d = end - start;
    const float length = d.magnitude();
    if (length <= 1e-6f)
        return false;
    return Raycast(Ray(start, d), hit, length, layerMask, triggers);
}

namespace
{
/// Whether a cast asks the index for solids alone: one that passes over triggers, so that the places of the triggers
/// that moved (a crowd's weapon and hit boxes) are left to the next query that asks for them, or the step.
bool SolidsOnly(QueryTriggerInteraction triggers)
{
    return triggers == QueryTriggerInteraction::Ignore;
}

/// How far a cast sweeps at most.
float SweepLength(float maxDistance)
{
    return std::isfinite(maxDistance) ? maxDistance : 1e6f;
}

/// A capsule cast's set-up: the unit direction, the capsule where it starts, and the reach of the path its middle
/// takes (within around of it, for sweep along dir); made once a cast, not per collider it meets.
struct CapsuleSweep
{
    Vector3 dir;
    Vector3 a; // the capsule where it starts: its segment and radius
    Vector3 b;
    float radius = 0;
    Vector3 middle;
    float halfLength = 0; // of the capsule's segment
    float around = 0;
    float sweep = 0;
    bool upright = false; // the capsule's segment stands straight up: its ends share x and z
    float aside = 0;      // how far over the ground the capsule reaches from its middle's path
};

/// False for a cast that cannot hit: no direction, no distance or a negative radius.
bool SweepOf(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance, CapsuleSweep& sw)
{
    if (direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0) || !(radius >= 0))
        return false;
    // The swept capsule lies within its radius and half its length of the path its middle takes, as far as the
    // sweep goes: a collider whose bounding ball stays off that is never touched.
    sw.dir = direction.normalized();
    sw.a = point0;
    sw.b = point1;
    sw.radius = radius;
    sw.middle = (point0 + point1) * 0.5f;
    sw.halfLength = (point1 - point0).magnitude() * 0.5f;
    sw.around = radius + sw.halfLength;
    sw.sweep = SweepLength(maxDistance);
    sw.upright = point0.x == point1.x && point0.z == point1.z;
    // Standing straight up, it covers no more ground than its radius around its middle's path.
    sw.aside = sw.upright ? radius : sw.around;
    return true;
}

/// Whether an upright capsule shape stands straight up too, so that any point of it lies at its end's x and z.
[[gnu::always_inline]] inline bool UprightCapsule(const detail::WorldShape& shape)
{
    return !shape.isBox && shape.a.x == shape.b.x && shape.a.z == shape.b.z;
}

/// Whether two upright segments, one at (x, z) on the ground and the other at the shape's, surely lie farther apart
/// than rr's root: every pair of their points, as the exact distance reads them, differs by exactly dx and dz over
/// the ground, and a sum of squares only grows with its third term, so that distance is no less than this one.
[[gnu::always_inline]] inline bool UprightApart(float x, float z, const detail::WorldShape& shape, float rr)
{
    const float dx = x - shape.a.x;
    const float dz = z - shape.a.z;
    return dx * dx + dz * dz > rr;
}

/// Whether the cast's capsule where it starts surely misses the upright capsule shape (ShapesOverlap's answer false,
/// its deep-centre shortcut included, without its closest points); false when it cannot tell.
[[gnu::always_inline]] inline bool StartSurelyApart(const CapsuleSweep& sw, const detail::WorldShape& shape)
{
    if (!sw.upright || !UprightCapsule(shape))
        return false;
    const float r = sw.radius + shape.radius;
    const float rr = r * r;
    const Vector3 d = sw.middle - shape.center;
    return UprightApart(sw.a.x, sw.a.z, shape, rr) && Vector3::Dot(d, d) > rr;
}

/// Whether the cast's capsule where it starts overlaps shape: ShapesOverlap's answer.
[[gnu::always_inline]] inline bool StartOverlaps(const CapsuleSweep& sw, const detail::WorldShape& shape)
{
    return !StartSurelyApart(sw, shape) &&
           detail::ShapesOverlap(detail::WorldShape::Capsule(sw.a, sw.b, sw.radius), shape);
}

/// The stretch of a sweep (along the unit dir, the capsule a-b of radius) in which it can touch shape at all: where
/// the balls holding either come within reach of each other, with a little to spare for rounding. False when
/// they never do.
bool SweepWindow(const detail::WorldShape& shape, const CapsuleSweep& sw, float& lo, float& hi)
{
    Vector3 around;
    float reach = 0;
    if (shape.isBox)
    {
        around = shape.center;
        reach = shape.half.magnitude();
    }
    else
    {
        around = (shape.a + shape.b) * 0.5f;
        reach = (shape.b - shape.a).magnitude() * 0.5f + shape.radius;
    }
    const Vector3 dir = sw.dir;
    const Vector3 w = around - sw.middle;
    const float within = (reach + sw.halfLength + sw.radius) * 1.0001f + 1e-3f;
    const float along = Vector3::Dot(w, dir);
    const Vector3 aside = w - dir * along;
    const float room = within * within - Vector3::Dot(aside, aside);
    if (!(room >= 0))
    {
        // Apart all the way; a NaN keeps the whole sweep.
        if (room < 0)
            return false;
        lo = -Physics::Infinity;
        hi = Physics::Infinity;
        return true;
    }
    const float half = std::sqrt(room);
    const float spare = 1e-3f * (1 + std::fabs(along) + within);
    lo = along - half - spare;
    hi = along + half + spare;
    return true;
}

/// Whether the upright capsule a-b of radius, swept along the level dir, stays out of reach of the capsule shape all
/// the way: the shape's segment lies on one side of the sweep's line on the ground, farther than both radii with
/// room for rounding. Then every point of the sweep is that far from it on the ground alone, and no step can touch.
bool BesideLevelSweep(const detail::WorldShape& shape, Vector3 a, Vector3 b, float radius, Vector3 dir)
{
    if (shape.isBox || dir.y != 0 || a.x != b.x || a.z != b.z)
        return false;
    const float side0 = (shape.a.x - a.x) * dir.z - (shape.a.z - a.z) * dir.x;
    const float side1 = (shape.b.x - a.x) * dir.z - (shape.b.z - a.z) * dir.x;
    const float scale = std::max({std::fabs(a.x), std::fabs(a.z), std::fabs(shape.a.x), std::fabs(shape.a.z),
                                  std::fabs(shape.b.x), std::fabs(shape.b.z)});
    const float clear = (radius + shape.radius) * 1.001f + 1e-3f + 1e-5f * scale;
    return (side0 > clear && side1 > clear) || (side0 < -clear && side1 < -clear);
}

/// An upright capsule swept level past an upright capsule shape, on the ground: how far along and aside the
/// sweep's line the shape stands from where the sweep starts, and the gap beyond both radii (with room for
/// rounding) that no step can close while they stand that far apart.
struct LevelPair
{
    float along = 0;
    float aside = 0;
    float clear = 0;
};

/// False for any other pair of shapes.
[[gnu::always_inline]] inline bool LevelPairOf(const detail::WorldShape& shape, Vector3 a, Vector3 b, float radius,
                                               Vector3 dir, LevelPair& pair)
{
    if (shape.isBox || dir.y != 0 || a.x != b.x || a.z != b.z || shape.a.x != shape.b.x || shape.a.z != shape.b.z ||
        !(shape.radius >= 0))
        return false;
    const float wx = shape.a.x - a.x;
    const float wz = shape.a.z - a.z;
    pair.along = wx * dir.x + wz * dir.z;
    pair.aside = wx * dir.z - wz * dir.x;
    const float scale = std::max({std::fabs(a.x), std::fabs(a.z), std::fabs(shape.a.x), std::fabs(shape.a.z)});
    pair.clear = (radius + shape.radius) * 1.001f + 1e-3f + 1e-5f * scale;
    return true;
}

/// The stretch of the pair's sweep in which the two come within the clear gap on the ground; false when they
/// never do (or it cannot tell).
[[gnu::always_inline]] inline bool LevelWindow(const LevelPair& pair, float& lo, float& hi)
{
    const float room = pair.clear * pair.clear - pair.aside * pair.aside;
    if (!(room >= 0) || !std::isfinite(pair.along))
        return false;
    const float spare = 1e-3f * (1 + std::fabs(pair.along) + pair.clear);
    const float half = std::sqrt(room);
    lo = pair.along - half - spare;
    hi = pair.along + half + spare;
    return true;
}

/// The stretch, along the level dir, in which the upright capsule a-b of radius can touch the upright capsule shape
/// at all: outside it the two stand farther apart on the ground than both radii with room for rounding
/// (BesideLevelSweep's), and so no step can touch. The balls' window [lo, hi] is wider by about both capsules' half
/// lengths; it is kept for any other pair of shapes.
void LevelContact(const detail::WorldShape& shape, Vector3 a, Vector3 b, float radius, Vector3 dir, float& lo,
                  float& hi)
{
    LevelPair pair;
    float from = 0;
    float to = 0;
    if (!LevelPairOf(shape, a, b, radius, dir, pair) || !LevelWindow(pair, from, to))
        return;
    lo = std::max(lo, from);
    hi = std::min(hi, to);
}

/// How far along dir the capsule first touches shape, searched by steps of half the radius (consecutive capsules
/// overlap, so nothing thicker than the scallops between them is stepped over) and then halved down to a
/// thousandth of the radius; false when it never does within maxDistance, or not before giveUpAt. Steps outside
/// the sweep's window [lo, hi] cannot touch and are not tested. With onlyWhether, the first touching step answers
/// (distance is then that step's, not the contact's).
bool StepsTouch(const detail::WorldShape& shape, const CapsuleSweep& sw, float maxDistance, float lo, float hi,
                float& distance, float giveUpAt, bool onlyWhether)
{
    const Vector3 a = sw.a;
    const Vector3 b = sw.b;
    const float radius = sw.radius;
    const Vector3 dir = sw.dir;
    const float step = std::max(radius * 0.5f, 1e-3f);
    const float reach = SweepLength(maxDistance);
    const float rr = radius * radius;
    const float r = radius + shape.radius;
    // Two upright capsules apart on the ground need no closest points (UprightApart).
    const bool upright = sw.upright && UprightCapsule(shape);
    const auto touches = [&](float t)
    {
        const Vector3 p = a + dir * t;
        if (upright && UprightApart(p.x, p.z, shape, r * r))
            return false;
        const Vector3 q = b + dir * t;
        if (upright)
        {
            const float dx = p.x - shape.a.x;
            const float dz = p.z - shape.a.z;
            if (detail::UprightSurelyWithin(dx * dx + dz * dz, p.y, q.y, shape.a.y, shape.b.y, r * r))
                return true;
        }
        return shape.isBox ? detail::SegmentBoxDistanceSq(p, q, shape) <= rr
                           : detail::SegmentSegmentDistanceSq(p, q, shape.a, shape.b) <= r * r;
    };
    // No step of an empty window is tested, and those short of it only need counting off.
    if (lo > hi)
        return false;
    float free = 0;
    float t = std::min(step, reach);
    // Most casts meet their neighbour some way along: the steps that end short of the window, the reach and giveUpAt
    // pass every check of the loop below (and its min keeps their sums), so they are taken with one sum each.
    const float shortOf = std::min({lo, reach, giveUpAt});
    for (float next = t + step; next < shortOf; next = t + step)
        t = next;
    while (t < lo)
    {
        free = t;
        if (t >= reach || free >= giveUpAt)
            return false;
        t = std::min(t + step, reach);
    }
    for (;; t = std::min(t + step, reach))
    {
        if (t > hi)
            return false;
        if (t >= lo && touches(t))
        {
            float hitAt = t;
            if (onlyWhether)
            {
                distance = t;
                return true;
            }
            while (hitAt - free > radius * 1e-3f)
            {
                const float mid = (free + hitAt) * 0.5f;
                (touches(mid) ? hitAt : free) = mid;
            }
            distance = hitAt;
            return true;
        }
        free = t;
        if (t >= reach || free >= giveUpAt)
            return false;
    }
}

/// StepsTouch within the window narrowed to where a level pass of two upright capsules can touch.
bool SweepHitsIn(const detail::WorldShape& shape, const CapsuleSweep& sw, float maxDistance, float lo, float hi,
                 float& distance, float giveUpAt, bool onlyWhether)
{
    LevelContact(shape, sw.a, sw.b, sw.radius, sw.dir, lo, hi);
    return StepsTouch(shape, sw, maxDistance, lo, hi, distance, giveUpAt, onlyWhether);
}

bool SweepHits(const detail::WorldShape& shape, const CapsuleSweep& sw, float maxDistance, float& distance,
               float giveUpAt = Physics::Infinity)
{
    float lo = 0;
    float hi = 0;
    return SweepWindow(shape, sw, lo, hi) && SweepHitsIn(shape, sw, maxDistance, lo, hi, distance, giveUpAt, false);
}
} // namespace

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point0, Vector3 point1, float radius, Vector3 direction,
                                                float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    CapsuleSweep cast;
    if (!SweepOf(point0, point1, radius, direction, maxDistance, cast))
        return hits;
    const auto& [dir, from, to, capsuleRadius, middle, halfLength, around, sweep, upright, aside] = cast;
    std::vector<Collider*> near;
    detail::WorldShape spare;
    for (Collider* c : Candidates(middle, dir, sweep, aside, layerMask, SolidsOnly(triggers), near))
    {
        if (!Seen(*c, layerMask, triggers) ||
            detail::FarFromSegment(c->transform().position(), detail::WorldReach(*c), middle, dir, sweep, around))
            continue;
        const detail::WorldShape& shape = ShapeOf(*c, spare);
        if (StartOverlaps(cast, shape))
            continue;
        float distance = 0;
        if (SweepHits(shape, cast, maxDistance, distance))
            hits.push_back({c, point0 + dir * distance, -dir, distance});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::CapsuleCast(Vector3 point0, Vector3 point1, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers)
{
    // The nearest hit of CapsuleCastAll (ties to the lower id), found nearest first: colliders are swept in the
    // order their windows open, and one whose window opens beyond the best hit so far cannot beat it.
    CapsuleSweep cast;
    if (!SweepOf(point0, point1, radius, direction, maxDistance, cast))
        return false;
    const auto& [dir, from, to, capsuleRadius, middle, halfLength, around, sweep, upright, aside] = cast;
    struct Candidate
    {
        float opens;
        int32_t order; // in id order
        Collider* collider;
        detail::WorldShape shape;
    };
    // Kept between casts: the way checks cast many times a frame, and nothing a cast calls casts again.
    thread_local std::vector<Candidate> candidates;
    thread_local std::vector<Collider*> near;
    candidates.clear();
    int32_t order = 0;
    for (Collider* c : Candidates(middle, dir, sweep, aside, layerMask, SolidsOnly(triggers), near))
    {
        if (!Seen(*c, layerMask, triggers) ||
            detail::FarFromSegment(c->transform().position(), detail::WorldReach(*c), middle, dir, sweep, around))
            continue;
        Candidate candidate{0, order++, c, c->WorldShape()};
        float closes = 0;
        if (BesideLevelSweep(candidate.shape, point0, point1, radius, dir) ||
            !SweepWindow(candidate.shape, cast, candidate.opens, closes))
            continue;
        candidates.push_back(candidate);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y)
              { return x.opens < y.opens || (x.opens == y.opens && x.order < y.order); });
    bool found = false;
    float best = 0;
    int32_t bestOrder = 0;
    Collider* bestCollider = nullptr;
    for (const Candidate& candidate : candidates)
    {
        if (found && candidate.opens > best)
            break;
        if (StartOverlaps(cast, candidate.shape))
            continue;
        float distance = 0;
        if (!SweepHits(candidate.shape, cast, maxDistance, distance, found ? best : Physics::Infinity))
            continue;
        if (!found || distance < best || (distance == best && candidate.order < bestOrder))
        {
            found = true;
            best = distance;
            bestOrder = candidate.order;
            bestCollider = candidate.collider;
        }
    }
    if (!found)
        return false;
    hit = {bestCollider, point0 + dir * best, -dir, best};
    return true;
}

bool Physics::CapsuleCastHitsAny(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance,
                                 int32_t layerMask, QueryTriggerInteraction triggers)
{
    Blockers none;
    return CapsuleCastHitsAny(point0, point1, radius, direction, maxDistance, layerMask, none, triggers);
}

bool Physics::CapsuleCastHitsAny(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance,
                                 int32_t layerMask, Blockers& blockers, QueryTriggerInteraction triggers)
{
    // CapsuleCast finds a hit exactly when one of its candidates, not overlapping the capsule at the start, is touched
    // at one of its steps; which one is nearest does not matter here, so the first such answers. A collider that
    // passes these tests lies in the candidates' box, so the blockers tried first change no answer.
    CapsuleSweep sw;
    if (!SweepOf(point0, point1, radius, direction, maxDistance, sw))
        return false;
    detail::WorldShape spare; // the shape of a collider met that keeps none
    const auto stops = [&](const Collider& c)
    {
        if (!Seen(c, layerMask, triggers))
            return false;
        float lo = 0;
        float hi = 0;
        float distance = 0;
        // A unit's brothers: upright capsules met by a level pass. Their ground gap alone decides where steps can
        // touch, inside the bounding balls' window, so the balls' tests add nothing to the answer.
        const detail::WorldShape& shape = ShapeOf(c, spare);
        if (LevelPair pair; LevelPairOf(shape, point0, point1, radius, sw.dir, pair))
        {
            if (pair.aside > pair.clear || pair.aside < -pair.clear)
                return false;
            if (LevelWindow(pair, lo, hi))
                return !StartOverlaps(sw, shape) &&
                       StepsTouch(shape, sw, maxDistance, lo, hi, distance, Physics::Infinity, true);
        }
        if (detail::FarFromSegment(c.transform().position(), detail::WorldReach(c), sw.middle, sw.dir, sw.sweep,
                                   sw.around))
            return false;
        if (BesideLevelSweep(shape, point0, point1, radius, sw.dir) || !SweepWindow(shape, sw, lo, hi) ||
            StartOverlaps(sw, shape))
            return false;
        return SweepHitsIn(shape, sw, maxDistance, lo, hi, distance, Physics::Infinity, true);
    };
    std::array<const Collider*, std::tuple_size_v<Blockers>> tried{};
    for (size_t k = 0; k < blockers.size(); ++k)
    {
        tried[k] = blockers[k].Get();
        if (tried[k] && stops(*tried[k]))
        {
            if (k > 0)
                std::rotate(blockers.begin(), blockers.begin() + static_cast<std::ptrdiff_t>(k),
                            blockers.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            return true;
        }
    }
    thread_local std::vector<Collider*> near;
    for (Collider* c : Candidates(sw.middle, sw.dir, sw.sweep, sw.aside, layerMask, SolidsOnly(triggers), near))
        if (std::find(tried.begin(), tried.end(), c) == tried.end() && stops(*c))
        {
            std::rotate(blockers.begin(), blockers.end() - 1, blockers.end());
            blockers[0] = Handle<Collider>(*c);
            return true;
        }
    return false;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers)
{
    return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers)
{
    return OverlapWith(detail::WorldShape::Capsule(center, center, radius), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int32_t layerMask, QueryTriggerInteraction triggers)
{
    const Vector3 axes[3] = {orientation * Vector3::right(), orientation * Vector3::up(),
                             orientation * Vector3::forward()};
    return OverlapWith(detail::WorldShape::Box(center, axes, halfExtents), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int32_t layerMask,
                                               QueryTriggerInteraction triggers)
{
    return OverlapWith(detail::WorldShape::Capsule(point0, point1, radius), layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore)
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
    {
        LogError("Physics: IgnoreLayerCollision of layers " + std::to_string(layer1) + " and " +
                 std::to_string(layer2) + ": layers are 0 to 31");
        return;
    }
    auto& rows = ThePhysicsState().ignored;
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    if (ignore)
    {
        rows[static_cast<size_t>(layer1)] |= bit2;
        rows[static_cast<size_t>(layer2)] |= bit1;
    }
    else
    {
        rows[static_cast<size_t>(layer1)] &= ~bit2;
        rows[static_cast<size_t>(layer2)] &= ~bit1;
    }
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2)
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
        return false;
    return (ThePhysicsState().ignored[static_cast<size_t>(layer1)] >> layer2 & 1u) != 0;
}

uint32_t Physics::IgnoredLayersOf(int32_t layer)
{
    return ValidLayer(layer) ? ThePhysicsState().ignored[static_cast<size_t>(layer)] : 0u;
}

Vector3 Physics::gravity()
{
    return ThePhysicsState().gravity;
}

void Physics::SetGravity(Vector3 value)
{
    ThePhysicsState().gravity = value;
}

namespace
{
/// Past its room the log is dropped: the pass reads the list whole.
void Log(PhysicsState& state, Collider& collider, bool joined)
{
    detail::ListChanges& log = state.log;
    if (log.overflowed)
        return;
    if (log.changes.size() == detail::ListChanges::Room)
    {
        log.overflowed = true;
        log.changes.clear();
        return;
    }
    log.changes.push_back({collider.InstanceId(), &collider, joined});
}
} // namespace

void detail::PhysicsRegistry::Add(Collider& collider)
{
    PhysicsState& state = ThePhysicsState();
    if (InsertById(ListToChange(state), collider))
    {
        Log(state, collider, true);
        if (dynamic_cast<const CharacterController*>(&collider))
            ++state.controllers;
    }
    state.index.Add(collider);
}

void detail::PhysicsRegistry::Remove(Collider& collider)
{
    PhysicsState& state = ThePhysicsState();
    if (EraseItem(ListToChange(state), collider))
    {
        Log(state, collider, false);
        if (dynamic_cast<const CharacterController*>(&collider))
            --state.controllers;
    }
    state.index.Remove(collider);
}

bool detail::RefreshPhysicsIndex(std::vector<const Collider*>& moved)
{
    PhysicsState& state = ThePhysicsState();
    state.index.Refresh();
    return state.index.TakeMoved(moved);
}

detail::SpatialIndex& detail::PhysicsIndexOf(int32_t layer, uint32_t& ignored)
{
    PhysicsState& state = ThePhysicsState();
    ignored = ValidLayer(layer) ? state.ignored[static_cast<size_t>(layer)] : 0u;
    return state.index;
}

bool detail::CollidersNear(float minX, float minZ, float maxX, float maxZ, std::vector<Collider*>& out,
                           uint32_t layerMask, bool solidOnly)
{
    return ThePhysicsState().index.Near(minX, minZ, maxX, maxZ, out, layerMask, solidOnly);
}

void detail::PhysicsRegistry::Add(Rigidbody& body)
{
    PhysicsState& state = ThePhysicsState();
    InsertById(state.bodies, body);
    body.listed = true;
    // Its first step forgets whatever forces it was given while out.
    if (!body.awake)
    {
        InsertById(state.awake, body);
        body.awake = true;
    }
}

void detail::PhysicsRegistry::Remove(Rigidbody& body)
{
    PhysicsState& state = ThePhysicsState();
    EraseItem(state.bodies, body);
    body.listed = false;
    if (body.awake)
    {
        EraseItem(state.awake, body);
        body.awake = false;
    }
}

void detail::PhysicsRegistry::Wake(Rigidbody& body)
{
    InsertById(ThePhysicsState().awake, body);
    body.awake = true;
}

void detail::PhysicsRegistry::Doze(std::vector<Rigidbody*>& awake)
{
    std::erase_if(awake,
                  [](Rigidbody* body)
                  {
                      if (!body->Asleep())
                          return false;
                      body->awake = false;
                      return true;
                  });
}

const std::vector<Collider*>& detail::PhysicsRegistry::Colliders()
{
    return Listed(ThePhysicsState());
}

const detail::ListChanges& detail::PhysicsRegistry::HandOverChanges()
{
    PhysicsState& state = ThePhysicsState();
    state.handed.changes.swap(state.log.changes);
    state.log.changes.clear();
    state.handed.overflowed = state.log.overflowed;
    state.log.overflowed = false;
    state.handed.since = state.handovers;
    state.handed.handover = ++state.handovers;
    return state.handed;
}
} // namespace zev
