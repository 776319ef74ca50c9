#include "engine/physics/character_controller.h"

#include "engine/base/same_bits.h"
#include "engine/game_object.h"
#include "engine/physics/marked_property.h"
#include "engine/physics/physics.h"
#include "engine/physics/spatial_index.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <vector>

namespace zev
{
namespace
{
Vector3 Flat(Vector3 v)
{
    return {v.x, 0, v.z};
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b)
{
    const Vector3 ab = b - a;
    const float len = ab.sqrMagnitude();
    if (len < 1e-12f)
        return a;
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / len, 0.0f, 1.0f);
}

/// The closest points of the segments p0-p1 and q0-q1 (a few alternating projections; exact for the
/// parallel upright capsules that walk here, close enough for tilted ones). A projection that gives back the point
/// it had ends them: every one after would too, so the answer is the same bit for bit.
void ClosestPoints(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, Vector3& onP, Vector3& onQ)
{
    onQ = ClosestOnSegment((p0 + p1) * 0.5f, q0, q1);
    onP = ClosestOnSegment(onQ, p0, p1);
    for (int32_t i = 0; i < 4; ++i)
    {
        const Vector3 q = ClosestOnSegment(onP, q0, q1);
        if (SameBits(q, onQ))
            return;
        onQ = q;
        onP = ClosestOnSegment(onQ, p0, p1);
    }
}

Vector3 ClosestOnBox(const detail::WorldShape& box, Vector3 p)
{
    const Vector3 d = p - box.center;
    Vector3 out = box.center;
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    for (int32_t i = 0; i < 3; ++i)
        out = out + box.axis[i] * std::clamp(Vector3::Dot(d, box.axis[i]), -half[i], half[i]);
    return out;
}

/// The horizontal push that takes a capsule out of a box it overlaps. With its axis inside the box, the push
/// leaves through the nearest vertical face.
Vector3 PushOutOfBox(const detail::WorldShape& me, const detail::WorldShape& box, Vector3 fallback)
{
    Vector3 onMe = ClosestOnSegment(box.center, me.a, me.b);
    Vector3 onBox = ClosestOnBox(box, onMe);
    for (int32_t i = 0; i < 4; ++i)
    {
        const Vector3 m = ClosestOnSegment(onBox, me.a, me.b);
        if (SameBits(m, onMe))
            break; // as in ClosestPoints
        onMe = m;
        onBox = ClosestOnBox(box, onMe);
    }
    const Vector3 away = Flat(onMe - onBox);
    const float dist = away.magnitude();
    if (dist > 1e-6f)
        return away * ((me.radius - dist) / dist);
    // Inside: the horizontal box axis with the least depth to its face.
    Vector3 best = fallback * me.radius;
    float bestDepth = INFINITY;
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    for (int32_t i = 0; i < 3; ++i)
    {
        const Vector3 axis = Flat(box.axis[i]);
        if (axis.sqrMagnitude() < 0.5f)
            continue; // an up axis
        const Vector3 n = axis.normalized();
        const float along = Vector3::Dot(onMe - box.center, box.axis[i]);
        const float depth = half[i] - std::fabs(along) + me.radius;
        if (depth < bestDepth)
        {
            bestDepth = depth;
            best = n * (along >= 0 ? depth : -depth);
        }
    }
    return best;
}

Vector3 PushOutOfCapsule(const detail::WorldShape& me, const detail::WorldShape& other, Vector3 fallback)
{
    Vector3 onMe;
    Vector3 onOther;
    ClosestPoints(me.a, me.b, other.a, other.b, onMe, onOther);
    const Vector3 delta = onMe - onOther;
    const float reach = me.radius + other.radius;
    const float dy = delta.y;
    const float need = std::sqrt(std::max(0.0f, reach * reach - dy * dy));
    const Vector3 away = Flat(delta);
    const float dist = away.magnitude();
    if (dist > 1e-6f)
        return away * ((need - dist) / dist);
    return fallback * need;
}
/// The controller's sizes are those whose bits from keeps (after the world pose's).
bool SizesHold(const CharacterController& c, const std::array<uint32_t, 15>& from)
{
    const auto same = [&from](float v, size_t i) { return std::bit_cast<uint32_t>(v) == from[i]; };
    return same(c.center.get().x, 10) && same(c.center.get().y, 11) && same(c.center.get().z, 12) &&
           same(c.height, 13) && same(c.radius, 14);
}

/// The bound of Collider::LocalReach in world units.
float Reach(const Collider& c)
{
    const float local = c.LocalReach();
    if (!std::isfinite(local))
        return local;
    const Vector3 s = c.transform().lossyScale();
    return local * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
} // namespace

detail::WorldShape CharacterController::WorldShape() const
{
    return KeptShape().shape;
}

const CharacterController::Kept& CharacterController::KeptShape() const
{
    // Every unit's moves read each neighbour's: while its transform kept its world values and the sizes hold, the
    // kept shape does, and nothing else needs reading.
    if (KeptHolds())
        return kept;
    const Transform& t = transform();
    // Laid out as the kept bits are: most transforms that went stale were set to what they had (a unit's turn or
    // place set again each frame), and one compare tells.
    struct Pose
    {
        Vector3 p;
        Quaternion q;
        Vector3 s;
    } pose;
    static_assert(sizeof(Pose) == 10 * sizeof(uint32_t));
    kept.stamp = t.ReadWorldPose(pose.p, pose.q, pose.s);
    if (kept.valid && std::memcmp(&pose, kept.from.data(), sizeof pose) == 0 && SizesHold(*this, kept.from))
        return kept;
    const Vector3 p = pose.p;
    const Quaternion q = pose.q;
    const Vector3 s = pose.s;
    // Bit for bit, each value stored as it is compared: arrays to compare in a loop cost more than the shape.
    const auto take = [this](size_t i, float v)
    {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        const uint32_t differs = bits ^ kept.from[i];
        kept.from[i] = bits;
        return differs;
    };
    // What changed: the place, the turn, the scale and sizes.
    const uint32_t moved = take(0, p.x) | take(1, p.y) | take(2, p.z);
    const uint32_t turned = take(3, q.x) | take(4, q.y) | take(5, q.z) | take(6, q.w);
    const uint32_t resized = take(7, s.x) | take(8, s.y) | take(9, s.z) | take(10, center.get().x) |
                             take(11, center.get().y) | take(12, center.get().z) | take(13, height) | take(14, radius) |
                             (kept.valid ? 0u : 1u);
    if ((moved | turned | resized) == 0)
        return kept;
    kept.valid = true;
    if (resized != 0)
    {
        // As the capsule of this center, radius and height along y under the transform is made.
        const Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
        kept.shape.radius = std::fabs(radius) * std::max(a.z, a.x);
        kept.halfLength = std::max(0.0f, std::fabs(height) * a.y * 0.5f - kept.shape.radius);
        kept.reach = Reach(*this);
    }
    if ((turned | resized) != 0)
    {
        kept.offset = q * Vector3::Scale(s, center);
        kept.along = (q * Vector3::up()) * kept.halfLength;
    }
    PlaceKept(p.x, p.y, p.z);
    return kept;
}

bool CharacterController::KeptHolds() const
{
    const uint32_t stamp = transform().WorldStamp();
    return kept.valid && stamp == kept.stamp && SizesHold(*this, kept.from);
}

const CharacterController::Kept& CharacterController::KeptAfterMove() const
{
    Vector3 p;
    Quaternion q;
    Vector3 s;
    const uint32_t stamp = transform().ReadWorldPose(p, q, s);
    // A move sets the place alone, so the turn and scale stand as the shape was made from; checked all the same, as
    // it costs little beside the shape.
    const auto differs = [this](float v, size_t i) { return std::bit_cast<uint32_t>(v) ^ kept.from[i]; };
    if ((differs(q.x, 3) | differs(q.y, 4) | differs(q.z, 5) | differs(q.w, 6) | differs(s.x, 7) | differs(s.y, 8) |
         differs(s.z, 9)) != 0)
        return KeptShape();
    kept.stamp = stamp;
    kept.from[0] = std::bit_cast<uint32_t>(p.x);
    kept.from[1] = std::bit_cast<uint32_t>(p.y);
    kept.from[2] = std::bit_cast<uint32_t>(p.z);
    PlaceKept(p.x, p.y, p.z);
    return kept;
}

void CharacterController::PlaceKept(float x, float y, float z) const
{
    // As WorldShape::Capsule makes it, in place: the rest of the shape holds. Component by component, the same sums
    // as the vectors' in the same order: a vector of three spilled and read back two at a time stalls every move.
    const float cx = x + kept.offset.x;
    const float cy = y + kept.offset.y;
    const float cz = z + kept.offset.z;
    const float ax = cx - kept.along.x;
    const float ay = cy - kept.along.y;
    const float az = cz - kept.along.z;
    const float bx = cx + kept.along.x;
    const float by = cy + kept.along.y;
    const float bz = cz + kept.along.z;
    detail::WorldShape& w = kept.shape;
    w.a = {ax, ay, az};
    w.b = {bx, by, bz};
    w.center = {(ax + bx) * 0.5f, (ay + by) * 0.5f, (az + bz) * 0.5f};
    kept.minX = std::min(ax, bx) - w.radius;
    kept.maxX = std::max(ax, bx) + w.radius;
    kept.minZ = std::min(az, bz) - w.radius;
    kept.maxZ = std::max(az, bz) + w.radius;
    ++kept.made;
}

uint32_t CharacterController::GroundBox(float& x0, float& z0, float& x1, float& z1) const
{
    const Kept& k = KeptShape();
    x0 = k.minX;
    z0 = k.minZ;
    x1 = k.maxX;
    z1 = k.maxZ;
    return k.made;
}

uint32_t CharacterController::BoxesMade() const
{
    return KeptShape().made;
}

float CharacterController::LocalReach() const
{
    return center.get().magnitude() + std::max(std::fabs(height) * 0.5f, std::fabs(radius));
}

CharacterController::CollisionFlags CharacterController::Move(Vector3 motion)
{
    if (!isActiveAndEnabled())
        return None;
    // A kept shape was made at its transform's position, whose bits it keeps: read there, not from the transform.
    const auto placeOf = [](const Kept& k)
    { return Vector3{std::bit_cast<float>(k.from[0]), std::bit_cast<float>(k.from[1]), std::bit_cast<float>(k.from[2])}; };
    Transform& t = transform();
    uint32_t ignored = 0;
    detail::SpatialIndex& index = detail::PhysicsIndexOf(gameObject().layer(), ignored);
    // A shape kept up to date before the move needs only its new place read after it, and so after each push: a
    // move changes nothing else. One out of date (the unit turned, or was placed, since) is made after the move.
    const Kept& me = kept;
    if (KeptHolds())
    {
        t.SetPosition(placeOf(me) + motion);
        (void)KeptAfterMove();
    }
    else
    {
        t.SetPosition(t.position() + motion);
        (void)KeptShape();
    }
    // Two units on one spot part along the way they came, or along +x when nothing moved: worked out at the first
    // push, since most moves push nothing.
    const Vector3 flatMotion = Flat(motion);
    Vector3 fallback;
    bool fallbackKnown = false;
    CollisionFlags flags = None;
    const float myReach = me.reach;
    // Two capsules whose boxes over the ground lie farther apart than rounding could close do not meet: the exact
    // test would find them apart too.
    const auto apart = [](const Kept& p, const Kept& q)
    {
        const float margin =
            1e-3f + 1e-5f * std::max({std::fabs(p.minX), std::fabs(p.maxX), std::fabs(p.minZ), std::fabs(p.maxZ)});
        return q.minX - p.maxX > margin || p.minX - q.maxX > margin || q.minZ - p.maxZ > margin ||
               p.minZ - q.maxZ > margin;
    };
    // Only the colliders whose volumes may reach the capsule's box over the ground, in id order, taken once with a
    // little room to spare: pushes that keep it within the room leave the list good; one beyond takes the list again
    // around where it is. The box is the capsule's own, not its reach around its object: an upright capsule reaches
    // far up but little aside. The room is small, since every collider it adds is walked at every pass, and most
    // moves push little or not at all; which colliders the walk meets, and in what order, does not depend on it.
    // The triggers (a unit's weapon and hit boxes among them, which reach farther than its body) never push.
    const float room = 0.25f;
    // The own place as the kept shape holds it, read again after each push.
    Vector3 takenAt;
    // Kept between moves (every unit moves every frame); a move starts no other.
    thread_local std::vector<Collider*> walk;
    walk.clear();
    const auto take = [&]
    {
        takenAt = placeOf(me);
        if (!index.Near(me.minX - room, me.minZ - room, me.maxX + room, me.maxZ + room, walk, ~ignored, true))
            walk = detail::PhysicsRegistry::Colliders();
    };
    const auto drifted = [&]
    {
        const Vector3 p = placeOf(me);
        return !(std::fabs(p.x - takenAt.x) <= room && std::fabs(p.z - takenAt.z) <= room);
    };
    take();
    for (int32_t pass = 0; pass < MaxPasses; ++pass)
    {
        bool pushed = false;
        if (drifted())
            take();
        for (size_t i = 0; i < walk.size(); ++i)
        {
            Collider* c = walk[i];
            if (c == this || c->isTrigger || !c->isActiveAndEnabled() || c->IsDestroyed())
                continue;
            const GameObject& object = c->gameObject();
            if (&object == &gameObject() || ((ignored >> (object.layer() & 31)) & 1u) != 0)
                continue;
            // Another unit's reach, shape and boxes over the ground are kept with its shape.
            const Kept* o = typeid(*c) == typeid(CharacterController)
                                ? &static_cast<const CharacterController*>(c)->KeptShape()
                                : nullptr;
            const float reach = myReach + (o ? o->reach : Reach(*c));
            if (((o ? placeOf(*o) : c->transform().position()) - placeOf(me)).sqrMagnitude() > reach * reach)
                continue;
            detail::WorldShape other;
            if (o)
            {
                if (apart(me, *o))
                    continue;
                other = o->shape;
            }
            else
                other = c->WorldShape();
            if (!detail::ShapesOverlap(me.shape, other))
                continue;
            if (!fallbackKnown)
            {
                fallback = flatMotion.sqrMagnitude() > 1e-12f ? (flatMotion * -1.0f).normalized() : Vector3::right();
                fallbackKnown = true;
            }
            const Vector3 push =
                other.isBox ? PushOutOfBox(me.shape, other, fallback) : PushOutOfCapsule(me.shape, other, fallback);
            if (push.sqrMagnitude() < 1e-12f)
                continue;
            // A hair beyond the contact, so that the next pass sees the pair apart.
            t.SetPosition(placeOf(me) + push * 1.0001f);
            (void)KeptAfterMove();
            flags = Sides;
            pushed = true;
            if (drifted())
            {
                // The walk goes on from the next id, among those near the new place.
                const int32_t done = c->InstanceId();
                take();
                const auto next = std::upper_bound(walk.begin(), walk.end(), done,
                                                   [](int32_t id, const Collider* x) { return id < x->InstanceId(); });
                i = static_cast<size_t>(next - walk.begin()) - 1; // the loop's step lands on next
            }
        }
        if (!pushed)
            break;
    }
    return flags;
}

ZEV_REGISTER_TYPE(CharacterController)
    .Property("center", &CharacterController::center)
    .Property("height", &CharacterController::height)
    .Property("radius", &CharacterController::radius);
} // namespace zev
