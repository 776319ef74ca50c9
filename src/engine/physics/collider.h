#pragma once

#include "engine/base/bounds.h"
#include "engine/base/same_bits.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/physics/shapes.h"

#include <atomic>
#include <cstdint>
#include <limits>

namespace zev
{
class Rigidbody;

namespace detail
{
/// Stamps are never given twice, so a collider made where another was never shows its stamp.
/// Atomic, as the other change counts: a stamp stays unique whichever thread makes the collider.
inline std::atomic<uint64_t> sizesStampsMade{0};
/// Those made on this thread: while they keep up with all made, every set since was noted on this thread's list.
inline thread_local uint64_t sizesStampsMadeHere = 0;
inline uint64_t NewSizesStamp()
{
    ++sizesStampsMadeHere;
    return sizesStampsMade.fetch_add(1, std::memory_order_relaxed) + 1;
}

/// The stamps of the colliders whose sizes were set on this thread, in a ring the physics index reads from where it
/// stopped, so that its step reads only the colliders that changed. An index that fell a ring behind, or saw stamps
/// made on another thread, reads every collider's stamp instead.
struct SizesSets
{
    static constexpr uint64_t Size = 1024; // a power of two
    uint64_t* stamps[Size];
    uint64_t written = 0;
};
SizesSets& SizesSetsHere();
inline void NoteSizesSet(uint64_t& stamp)
{
    SizesSets& sets = SizesSetsHere();
    sets.stamps[sets.written & (SizesSets::Size - 1)] = &stamp;
    ++sets.written;
}

/// A size or flag of a collider. Setting other bits gives the collider a new sizes stamp, so that what keeps a shape
/// or a place made from them knows it still holds by the stamp alone. It lives inside its collider, at a fixed
/// distance from the stamp.
template <class T> class Marked
{
public:
    Marked(uint64_t& stamp, T value_)
        : value(value_), back(static_cast<int32_t>(reinterpret_cast<char*>(this) - reinterpret_cast<char*>(&stamp)))
    {
    }
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked& other) { return *this = other.value; }
    Marked& operator=(const T& v)
    {
        if (!SameBits(value, v))
        {
            value = v;
            uint64_t& stamp = *reinterpret_cast<uint64_t*>(reinterpret_cast<char*>(this) - back);
            stamp = NewSizesStamp();
            NoteSizesSet(stamp);
        }
        return *this;
    }
    template <class F> Marked& operator*=(const F& f) { return *this = value * f; }

    // Read as the value it holds, wherever that is asked for.
    operator const T&() const { return value; }
    [[nodiscard]] const T& get() const { return value; }

private:
    T value;
    int32_t back; // from the stamp to this
};
} // namespace detail

/// A physics volume on a scene object. While it is enabled on an active object it is listed with the
/// physics of the current Engine and queries can hit it; disabling, deactivating or destroying it takes
/// it out at once. Sizes are in the object's local space, scaled by the object's world scale.
class Collider : public Behaviour
{
protected:
    uint64_t sizesStamp = detail::NewSizesStamp(); // before the sizes, which find it at a fixed distance

public:
    detail::Marked<bool> isTrigger{sizesStamp, false};

    /// Changes whenever a size or flag of the collider does (its transform, object and enabling are not among them).
    [[nodiscard]] uint64_t SizesStamp() const { return sizesStamp; }
    /// Where the stamp lives, as a noted set names it.
    [[nodiscard]] const uint64_t* StampAt() const { return &sizesStamp; }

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
    detail::Marked<Vector3> center{sizesStamp, {}};
    detail::Marked<Vector3> size{sizesStamp, {1, 1, 1}};

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    [[nodiscard]] float LocalReach() const override;
};

/// A ball; the radius scales by the largest axis of the object's world scale.
class SphereCollider final : public Collider
{
public:
    detail::Marked<Vector3> center{sizesStamp, {}};
    detail::Marked<float> radius{sizesStamp, 0.5f};

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    [[nodiscard]] float LocalReach() const override;
};

/// A cylinder with round ends along one local axis (`direction` 0 x, 1 y, 2 z); `height` spans the whole
/// capsule, ends included, and is never shorter than the two end balls.
class CapsuleCollider final : public Collider
{
public:
    detail::Marked<Vector3> center{sizesStamp, {}};
    detail::Marked<float> radius{sizesStamp, 0.5f};
    detail::Marked<float> height{sizesStamp, 2};
    detail::Marked<int32_t> direction{sizesStamp, 1};

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    [[nodiscard]] float LocalReach() const override;
};

namespace detail
{
/// The capsule of a local center, radius, height and axis under a transform.
WorldShape CapsuleShape(const Transform& transform, Vector3 center, float radius, float height, int32_t direction);
} // namespace detail
} // namespace zev
