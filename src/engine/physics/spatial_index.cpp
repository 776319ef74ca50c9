#include "engine/physics/spatial_index.h"

#include "engine/component_changes.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "engine/transform_changes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <typeinfo>

namespace zev::detail
{
namespace
{
// Wider than a unit's body (a controller's box over the ground is its width): a cell then holds a few units and a
// query near one reads a few cells.
constexpr float Cell = 4.0f;
constexpr uint32_t BucketCount = 1024; // a power of two
// The solids' buckets, then the triggers' (a move asks for solids alone, and each unit carries triggers in its cell),
// then the one offered always.
constexpr uint32_t Always = 2 * BucketCount;
// When the boxes of the last queries held most of the colliders listed, and they are fewer than this, reading the
// places saves nothing: the index then lapses for a while (its callers walk every collider) and stops following the
// changes.
constexpr size_t FewListed = 512;
constexpr uint32_t QueriesJudged = 64;
constexpr uint32_t QueriesLapsed = 256;
constexpr size_t TransformBitCount = size_t{1} << 14; // a power of two
// Far beyond the battle's road; keeps the cell numbers in range.
constexpr float Limit = 1e6f;

[[gnu::always_inline]] inline int64_t CellOf(float v)
{
    // floor(v / Cell) without the library's call, for v on the plane (|v| < Limit), where the cast cannot overflow.
    const float q = v / Cell;
    const auto i = static_cast<int64_t>(q);
    return i - static_cast<int64_t>(q < static_cast<float>(i));
}

[[gnu::always_inline]] inline uint32_t BucketOf(int64_t cx, int64_t cz)
{
    const auto h =
        static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cz) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<uint32_t>(h >> 40) & (BucketCount - 1);
}

size_t TransformBit(const Transform* t)
{
    return static_cast<size_t>((static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t)) * 0x9E3779B97F4A7C15ull) >> 50) &
           (TransformBitCount - 1);
}

size_t TransformSlot(const Transform* t, size_t mask)
{
    return static_cast<size_t>((static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t)) * 0xC2B2AE3D27D4EB4Full) >> 32) &
           mask;
}

/// The mark of a removed entry's slot: no transform lives at this address.
const Transform* TakenOut()
{
    return reinterpret_cast<const Transform*>(alignof(Transform));
}

bool OnPlane(float v)
{
    return std::fabs(v) < Limit; // false for NaN too
}

/// WorldReach, with the largest side of the scale read into scale, or taken from it when kept (its transform reported
/// no change since it was read): the same sums, so the same bits.
float ReachOf(const Collider& c, float& scale, bool kept)
{
    const float local = c.LocalReach();
    if (!std::isfinite(local))
        return local;
    if (!kept || scale < 0)
    {
        const Vector3 s = c.transform().lossyScale();
        scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    }
    const float reach = local * scale;
    return reach * 1.001f + 1e-3f;
}
} // namespace

SpatialIndex::SpatialIndex() : transformBits(TransformBitCount / 64), buckets(Always + 1)
{
    TransformChanges::Keep();
}

void SpatialIndex::Add(Collider& collider)
{
    if (byCollider.contains(&collider))
        return;
    uint32_t index = 0;
    if (freeEntries.empty())
    {
        index = static_cast<uint32_t>(entries.size());
        entries.emplace_back();
    }
    else
    {
        index = freeEntries.back();
        freeEntries.pop_back();
    }
    Entry& e = entries[index];
    e = Entry{};
    e.collider = &collider;
    e.transform = &collider.transform();
    e.object = &collider.gameObject();
    e.id = collider.InstanceId();
    stampOffset = reinterpret_cast<uintptr_t>(collider.StampAt()) - reinterpret_cast<uintptr_t>(&collider);
    if (typeid(collider) == typeid(CharacterController))
        e.controller = static_cast<const CharacterController*>(&collider);
    e.layerBit = uint32_t{1} << (e.object->layer() & 31);
    // Sizes are often set just after the collider was added: offered always until the next Refresh reads them.
    e.fresh = true;
    NoteMoved(index);
    byCollider.emplace(&collider, index);
    AddByTransform(e.transform, index);
    const size_t bit = TransformBit(e.transform);
    transformBits[bit / 64] |= uint64_t{1} << (bit % 64);
    const Vector3 p = e.transform->position();
    e.x = p.x;
    e.z = p.z;
    Place(index, Always);
    const auto at = std::upper_bound(byId.begin(), byId.end(), e.id,
                                     [this](int32_t id, const Placed& other) { return id < entries[other.entry].id; });
    const auto from = static_cast<size_t>(at - byId.begin());
    byId.insert(at, Placed{e.x, e.z, e.x, e.z, &collider, index, e.layerBit, true, false});
    Renumber(from);
}

void SpatialIndex::Remove(Collider& collider)
{
    const auto at = byCollider.find(&collider);
    if (at == byCollider.end())
        return;
    const uint32_t index = at->second;
    byCollider.erase(at);
    RemoveByTransform(entries[index].transform, index);
    Unbound(entries[index]);
    Unplace(index);
    const uint32_t from = entries[index].order;
    byId.erase(byId.begin() + from);
    Renumber(from);
    entries[index] = Entry{};
    freeEntries.push_back(index);
    // The bits of removed transforms only cost a look-up; they are cleared once as many went as remain.
    if (++removedSinceBits > 64 && removedSinceBits > byCollider.size())
    {
        removedSinceBits = 0;
        std::fill(transformBits.begin(), transformBits.end(), 0);
        for (const ByTransform& slot : byTransform)
            if (slot.transform && slot.transform != TakenOut())
            {
                const size_t bit = TransformBit(slot.transform);
                transformBits[bit / 64] |= uint64_t{1} << (bit % 64);
            }
    }
}

void SpatialIndex::AddByTransform(const Transform* t, uint32_t entry)
{
    // At most a quarter of the slots in use, so that a probe ends soon: every look-up of a change walks its run of
    // slots to the first empty one, since a transform may hold several entries. A rebuild drops the slots taken out.
    if ((byTransformUsed + 1) * 4 > byTransform.size())
    {
        size_t size = byTransform.size();
        while ((byTransformLive + 1) * 8 > size)
            size *= 2;
        std::vector<ByTransform> old(size, ByTransform{nullptr, 0, false});
        old.swap(byTransform);
        byTransformUsed = 0;
        byTransformLive = 0;
        for (const ByTransform& slot : old)
            if (slot.transform && slot.transform != TakenOut())
                AddByTransform(slot.transform, slot.entry);
    }
    const size_t mask = byTransform.size() - 1;
    size_t i = TransformSlot(t, mask);
    // The new slot comes after the transform's others in the probe: they are told that one follows.
    for (; byTransform[i].transform; i = (i + 1) & mask)
        if (byTransform[i].transform == t)
            byTransform[i].more = true;
    byTransform[i] = {t, entry, false};
    ++byTransformUsed;
    ++byTransformLive;
}

void SpatialIndex::RemoveByTransform(const Transform* t, uint32_t entry)
{
    const size_t mask = byTransform.size() - 1;
    for (size_t i = TransformSlot(t, mask); byTransform[i].transform; i = (i + 1) & mask)
        if (byTransform[i].transform == t && byTransform[i].entry == entry)
        {
            byTransform[i].transform = TakenOut();
            --byTransformLive;
            return;
        }
}

template <class Visit> void SpatialIndex::ForTransform(const Transform* t, Visit visit) const
{
    const size_t mask = byTransform.size() - 1;
    for (size_t i = TransformSlot(t, mask); byTransform[i].transform; i = (i + 1) & mask)
        if (byTransform[i].transform == t)
        {
            visit(byTransform[i].entry);
            if (!byTransform[i].more)
                return;
        }
}

bool SpatialIndex::MayHold(const Transform* t) const
{
    const size_t bit = TransformBit(t);
    return (transformBits[bit / 64] >> (bit % 64) & 1u) != 0;
}

void SpatialIndex::NoteMoved(uint32_t index)
{
    Entry& e = entries[index];
    if (e.moved)
        return;
    e.moved = true;
    movedEntries.push_back(index);
}

bool SpatialIndex::TakeMoved(std::vector<const Collider*>& out)
{
    for (const uint32_t index : movedEntries)
    {
        Entry& e = entries[index];
        if (e.collider && e.moved)
            out.push_back(e.collider);
        e.moved = false;
    }
    movedEntries.clear();
    const bool complete = movedComplete && lapseLeft == 0;
    movedComplete = true;
    return complete;
}

void SpatialIndex::Refresh()
{
    if (lapseLeft > 0)
    {
        // The changes are not followed meanwhile.
        movedComplete = false;
        setsFollowed = false;
        for (Entry& e : entries)
            e.fresh = false;
        return;
    }
    // Places follow the changes; only the reaches and boxes, which sizes set on a collider change, are read again, and
    // with them their bound. The bounds are kept from step to step while no entry that held one left it; else they
    // are made again from every entry.
    const bool rebound = boundsLoose;
    if (rebound)
        ClearBounds();
    ++refreshes;
    TakeChanges();
    TakePending();
    const bool allSized = !TakeSizesSets();
    const auto visit = [this, allSized](uint32_t i)
    {
        Entry& e = entries[i];
        if (!e.fresh && e.readAt == refreshes)
            return;
        const bool sized = allSized || e.sized;
        e.sized = false;
        if (!sized && !e.fresh && e.bucket != Always)
        {
            // No size was set since its stamp was last read: the stamp holds, and so do its reach and box.
            e.readAt = refreshes;
            Bound(e);
            return;
        }
        const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
        if (!e.fresh && e.bucket != Always && !e.controller)
        {
            // Most reaches hold from step to step: then the entry stays where it is. Its transform's changes were all
            // taken, so only its sizes may have changed, and those give the collider a new stamp.
            const uint64_t stamp = e.collider->SizesStamp();
            if ((stamp == e.sizesStamp && e.scale >= 0) ||
                (same(ReachOf(*e.collider, e.scale, true), e.reach) && e.solid == !e.collider->isTrigger))
            {
                e.sizesStamp = stamp;
                e.readAt = refreshes;
                Bound(e);
                return;
            }
        }
        else if (!e.fresh && e.bucket != Always)
        {
            // So do most boxes of controllers: one not worked out again since it was read holds as it is, and with
            // its transform's changes taken, so does one whose sizes kept their stamp.
            const uint64_t stamp = e.collider->SizesStamp();
            if (stamp == e.sizesStamp ||
                (e.controller->BoxesMade() == e.boxesMade && e.solid == !e.collider->isTrigger))
            {
                e.sizesStamp = stamp;
                e.readAt = refreshes;
                Bound(e);
                return;
            }
            const float was[] = {e.x0, e.z0, e.x1, e.z1};
            const bool wasSolid = e.solid;
            e.sizesStamp = stamp;
            ReadBox(e);
            if (same(was[0], e.x0) && same(was[1], e.z0) && same(was[2], e.x1) && same(was[3], e.z1) &&
                wasSolid == e.solid)
            {
                e.readAt = refreshes;
                Bound(e);
                return;
            }
            Replace(i, false, true);
            return;
        }
        e.fresh = false;
        e.sizesStamp = e.collider->SizesStamp();
        Replace(i, false);
    };
    if (rebound || allSized)
    {
        // Those the changes moved were read just now. The listed ones in id order, as the entries of those removed
        // leave holes. The colliders and their transforms lie all over the heap: asked for a few entries ahead.
        constexpr size_t Ahead = 6;
        const size_t live = byId.size();
        for (size_t k = 0; k < live; ++k)
        {
            if (allSized && k + Ahead < live)
            {
                const Entry& ahead = entries[byId[k + Ahead].entry];
                __builtin_prefetch(ahead.collider);
                __builtin_prefetch(ahead.transform);
            }
            visit(byId[k].entry);
        }
    }
    else
    {
        // Only those offered always (the new among them) and those whose sizes were set: every other holds its
        // place, reach and bound.
        visiting.clear();
        for (const Held& h : buckets[Always])
            visiting.push_back(h.entry);
        for (const uint32_t i : sizedEntries)
            if (entries[i].collider && entries[i].sized)
                visiting.push_back(i);
        for (const uint32_t i : visiting)
            visit(i);
    }
    sizedEntries.clear();
    if (rebound)
        boundsLoose = false;
}

void SpatialIndex::RefreshAll()
{
    movedComplete = false;
    setsFollowed = false;
    ClearBounds();
    pendingEntries.clear();
    for (uint32_t i = 0; i < entries.size(); ++i)
        if (entries[i].collider)
        {
            entries[i].pending = false;
            Replace(i, true);
        }
    boundsLoose = false;
}

bool SpatialIndex::TakeSizesSets()
{
    SizesSets& sets = SizesSetsHere();
    const uint64_t made = sizesStampsMade.load(std::memory_order_relaxed);
    const uint64_t madeHere = sizesStampsMadeHere;
    const bool followed = setsFollowed && setsRing == &sets && made - stampsMadeAt == madeHere - stampsMadeHereAt &&
                          sets.written - setsRead <= SizesSets::Size;
    if (followed)
        for (uint64_t w = setsRead; w < sets.written; ++w)
        {
            // Only the address is worked out: a collider gone since is looked up in vain.
            const auto* collider = reinterpret_cast<const Collider*>(
                reinterpret_cast<uintptr_t>(sets.stamps[w & (SizesSets::Size - 1)]) - stampOffset);
            const auto at = byCollider.find(collider);
            if (at != byCollider.end() && !entries[at->second].sized)
            {
                entries[at->second].sized = true;
                sizedEntries.push_back(at->second);
            }
        }
    setsRing = &sets;
    setsRead = sets.written;
    stampsMadeAt = made;
    stampsMadeHereAt = madeHere;
    setsFollowed = true;
    return followed;
}

[[gnu::always_inline]] inline void SpatialIndex::TakeBox(Entry& e, uint32_t made, float x0, float z0, float x1,
                                                         float z1)
{
    e.boxesMade = made;
    // As a reach has, a little more so that a shape which only touches is never cut off by rounding.
    const float pad =
        1e-3f + 1e-5f * std::max(std::max(std::fabs(x0), std::fabs(x1)), std::max(std::fabs(z0), std::fabs(z1)));
    e.x0 = x0 - pad;
    e.z0 = z0 - pad;
    e.x1 = x1 + pad;
    e.z1 = z1 + pad;
    e.half = std::max(e.x1 - e.x0, e.z1 - e.z0) * 0.5f;
}

[[gnu::always_inline]] inline void SpatialIndex::ReadBox(Entry& e)
{
    e.solid = !e.collider->isTrigger;
    if (e.controller)
    {
        float x0 = 0;
        float z0 = 0;
        float x1 = 0;
        float z1 = 0;
        const uint32_t made = e.controller->GroundBox(x0, z0, x1, z1);
        TakeBox(e, made, x0, z0, x1, z1);
    }
    else
    {
        e.reach = ReachOf(*e.collider, e.scale, false);
        e.x0 = e.x - e.reach;
        e.z0 = e.z - e.reach;
        e.x1 = e.x + e.reach;
        e.z1 = e.z + e.reach;
        e.half = e.reach; // off by rounding at most, which a query's slack covers
    }
}

[[gnu::always_inline]] inline uint32_t SpatialIndex::BucketFor(const Entry& e)
{
    const float cx = (e.x0 + e.x1) * 0.5f;
    const float cz = (e.z0 + e.z1) * 0.5f;
    if (e.fresh || !(e.half <= Cell) || !OnPlane(cx) || !OnPlane(cz))
        return Always;
    return BucketOf(CellOf(cx), CellOf(cz)) + (e.solid ? 0 : BucketCount);
}

[[gnu::always_inline]] inline void SpatialIndex::Replace(uint32_t index, bool moved, bool boxRead)
{
    Entry& e = entries[index];
    e.readAt = refreshes;
    // A controller's box comes from its shape, which reads the place itself.
    if (moved && !e.controller)
    {
        const Vector3 p = e.transform->position();
        e.x = p.x;
        e.z = p.z;
    }
    if (!boxRead)
        ReadBox(e);
    const uint32_t bucket = BucketFor(e);
    if (bucket != e.bucket)
    {
        Unplace(index);
        Place(index, bucket);
    }
    else
    {
        // Its entry, rank and layer stand as they were.
        Held& h = buckets[e.bucket][e.slot];
        h.x0 = e.x0;
        h.z0 = e.z0;
        h.x1 = e.x1;
        h.z1 = e.z1;
        h.kinds = KindsOf(e);
    }
    if (e.bucket != Always)
        Bound(e);
    else
        Unbound(e);
    Placed& p = byId[e.order];
    p.x0 = e.x0;
    p.z0 = e.z0;
    p.x1 = e.x1;
    p.z1 = e.z1;
    p.always = e.bucket == Always;
    p.solid = e.solid;
}

[[gnu::always_inline]] inline void SpatialIndex::Reread(uint32_t index)
{
    Entry& e = entries[index];
    if (e.controller || e.fresh)
    {
        Replace(index, true);
        return;
    }
    const Vector3 p = e.transform->position();
    const float reach = ReachOf(*e.collider, e.scale, false);
    const bool solid = !e.collider->isTrigger;
    const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
    if (same(p.x, e.x) && same(p.z, e.z) && same(reach, e.reach) && solid == e.solid)
    {
        // Set again where it stood (most often its holder was): the box and so the bucket and places stand.
        e.readAt = refreshes;
        if (e.bucket != Always)
            Bound(e);
        return;
    }
    e.x = p.x;
    e.z = p.z;
    e.solid = solid;
    e.reach = reach;
    e.x0 = e.x - e.reach;
    e.z0 = e.z - e.reach;
    e.x1 = e.x + e.reach;
    e.z1 = e.z + e.reach;
    e.half = e.reach;
    Replace(index, false, true);
}

void SpatialIndex::Renumber(size_t from)
{
    for (size_t k = from; k < byId.size(); ++k)
    {
        Entry& e = entries[byId[k].entry];
        e.order = static_cast<uint32_t>(k);
        buckets[e.bucket][e.slot].order = e.order;
    }
}

uint64_t SpatialIndex::KindsOf(const Entry& e)
{
    return uint64_t{e.layerBit} | (e.solid ? uint64_t{e.layerBit} << 32 : 0);
}

void SpatialIndex::Place(uint32_t index, uint32_t bucket)
{
    Entry& e = entries[index];
    e.bucket = bucket;
    std::vector<Held>& list = buckets[bucket];
    e.slot = static_cast<uint32_t>(list.size());
    list.push_back({e.x0, e.z0, e.x1, e.z1, index, e.order, KindsOf(e)});
}

void SpatialIndex::Unplace(uint32_t index)
{
    const Entry& e = entries[index];
    std::vector<Held>& bucket = buckets[e.bucket];
    const Held moved = bucket.back();
    bucket[e.slot] = moved;
    entries[moved.entry].slot = e.slot;
    bucket.pop_back();
}

void SpatialIndex::TakeLayers()
{
    const uint64_t now = LayerChanges::Count();
    if (now == layersAt)
        return;
    layersAt = now;
    // The layers' bounds follow their entries; the bound of them all holds as it is.
    layerReach.fill(0);
    layerHolders.fill(0);
    layersHeld = 0;
    // A crowd's pooled colliders change layers a few times a frame, each time for one object among all: the objects
    // lie all over the heap and are asked for a few entries ahead, and only an entry whose layer changed is written
    // in its bucket and in id order.
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (i + Ahead < entries.size())
            __builtin_prefetch(entries[i + Ahead].object);
        Entry& e = entries[i];
        if (e.collider)
        {
            const uint32_t layerBit = uint32_t{1} << (e.object->layer() & 31);
            if (layerBit != e.layerBit)
            {
                e.layerBit = layerBit;
                buckets[e.bucket][e.slot].kinds = KindsOf(e);
                byId[e.order].layerBit = e.layerBit;
            }
            if (e.bucket != Always)
            {
                const auto layer = static_cast<size_t>(std::countr_zero(e.layerBit));
                if (e.half > layerReach[layer])
                {
                    layerReach[layer] = e.half;
                    layerHolders[layer] = 1;
                }
                else if (e.half == layerReach[layer])
                    ++layerHolders[layer];
                layersHeld |= e.layerBit;
                e.boundLayer = e.layerBit;
            }
        }
    }
}

void SpatialIndex::ClearBounds()
{
    reachBound = 0;
    solidReach = 0;
    layerReach.fill(0);
    layersHeld = 0;
    reachHolders = 0;
    solidHolders = 0;
    layerHolders.fill(0);
    ++boundsMade; // the halves that went in before are out
}

void SpatialIndex::Loosen(const Entry& e)
{
    // Its old half is out: a bound its last holder left is made again at the next Refresh.
    const auto drop = [this, &e](float bound, uint32_t& holders)
    {
        if (bound == e.boundHalf && holders > 0 && --holders == 0)
            boundsLoose = true;
    };
    drop(reachBound, reachHolders);
    if (e.boundSolid)
        drop(solidReach, solidHolders);
    const auto layer = static_cast<size_t>(std::countr_zero(e.boundLayer));
    drop(layerReach[layer], layerHolders[layer]);
}

void SpatialIndex::Unbound(Entry& e)
{
    if (e.bounded && e.boundsMade == boundsMade)
        Loosen(e);
    e.bounded = false;
}

[[gnu::always_inline]] inline void SpatialIndex::Bound(Entry& e)
{
    const float half = e.half;
    const auto layer = static_cast<size_t>(std::countr_zero(e.layerBit));
    if (e.bounded && e.boundsMade == boundsMade)
    {
        if (e.boundHalf == half && e.boundLayer == e.layerBit && e.boundSolid == e.solid)
            return; // in them as it is
        Loosen(e);
    }
    e.bounded = true;
    e.boundsMade = boundsMade;
    e.boundHalf = half;
    e.boundLayer = e.layerBit;
    e.boundSolid = e.solid;
    // With how many hold each bound: one left by all its holders is made again.
    const auto hold = [half](float& bound, uint32_t& holders)
    {
        if (half > bound)
        {
            bound = half;
            holders = 1;
        }
        else if (half == bound)
            ++holders;
    };
    hold(reachBound, reachHolders);
    if (e.solid)
        hold(solidReach, solidHolders);
    hold(layerReach[layer], layerHolders[layer]);
    layersHeld |= e.layerBit;
}

float SpatialIndex::BoundOf(uint32_t layerMask) const
{
    if (layerMask == ~0u)
        return reachBound;
    // The other layers' bounds are 0.
    float bound = 0;
    for (uint32_t m = layerMask & layersHeld; m != 0; m &= m - 1)
        bound = std::max(bound, layerReach[static_cast<size_t>(std::countr_zero(m))]);
    return bound;
}

void SpatialIndex::TakeChanges(bool solidsAsked)
{
    changes.clear();
    if (!TransformChanges::Take(changes))
    {
        changes.clear();
        RefreshAll();
        return;
    }
    // A query takes the few changes since the last one (the last mover's own and its children's): the slots they
    // look up, spread over the table, are asked for together so that their misses overlap.
    const size_t mask = byTransform.size() - 1;
    for (const Transform* t : changes)
        __builtin_prefetch(&byTransform[TransformSlot(t, mask)]);
    for (const Transform* t : changes)
    {
        if (!MayHold(t))
            continue;
        ForTransform(t,
                     [this, solidsAsked](uint32_t entry)
                     {
                         Entry& e = entries[entry];
                         // A trigger in the cells is never offered to a query for solids, wherever it moved: one that
                         // stopped being a trigger since is read at once, as before.
                         if (!e.solid && solidsAsked && !e.fresh && e.bucket != Always && e.collider->isTrigger)
                         {
                             if (!e.pending)
                             {
                                 e.pending = true;
                                 pendingEntries.push_back(entry);
                             }
                         }
                         else if (e.controller && !e.fresh)
                         {
                             e.pending = false;
                             float x0 = 0;
                             float z0 = 0;
                             float x1 = 0;
                             float z1 = 0;
                             const uint32_t made = e.controller->GroundBox(x0, z0, x1, z1);
                             const bool solid = !e.collider->isTrigger;
                             if (made == e.boxesMade && solid == e.solid)
                             {
                                 // Its box was not worked out again since it was read: turned or placed where it
                                 // stood.
                                 e.readAt = refreshes;
                                 Bound(e);
                             }
                             else
                             {
                                 e.solid = solid;
                                 TakeBox(e, made, x0, z0, x1, z1);
                                 Replace(entry, true, true);
                             }
                         }
                         else
                         {
                             e.pending = false;
                             Reread(entry);
                         }
                         NoteMoved(entry);
                     });
    }
}

void SpatialIndex::TakePending()
{
    for (const uint32_t index : pendingEntries)
    {
        Entry& e = entries[index];
        if (!e.pending)
            continue;
        e.pending = false;
        Reread(index);
    }
    pendingEntries.clear();
}

/// Into hits from met on, the ranks of the bucket's places that meet the box on the kinds asked for; the count after.
[[gnu::always_inline]] inline size_t SpatialIndex::Meet(const std::vector<Held>& bucket, float minX, float minZ,
                                                        float maxX, float maxZ, uint64_t kinds, uint32_t* hits,
                                                        size_t met)
{
    // Without branches: whether a neighbour meets the box is a toss-up the predictor loses.
    for (const Held& h : bucket)
    {
        hits[met] = h.order;
        met += static_cast<size_t>((h.x1 >= minX) & (h.x0 <= maxX) & (h.z1 >= minZ) & (h.z0 <= maxZ) &
                                   ((h.kinds & kinds) != 0));
    }
    return met;
}

bool SpatialIndex::Near(float minX, float minZ, float maxX, float maxZ, std::vector<Collider*>& out, uint32_t layerMask,
                        bool solidOnly)
{
    if (!(minX <= maxX && minZ <= maxZ) || !OnPlane(minX) || !OnPlane(minZ) || !OnPlane(maxX) || !OnPlane(maxZ))
        return false;
    // A place is offered when its box meets this one; a little more keeps rounding on the safe side.
    const auto slack = [](float a, float b) { return 1e-3f + 1e-5f * std::max(std::fabs(a), std::fabs(b)); };
    const float sx = slack(minX, maxX);
    const float sz = slack(minZ, maxZ);
    minX -= sx;
    maxX += sx;
    minZ -= sz;
    maxZ += sz;
    const bool few = byCollider.size() < FewListed;
    if (lapseLeft > 0)
    {
        if (few && --lapseLeft > 0)
            return false;
        // Every place read anew: the changes were not followed meanwhile.
        lapseLeft = 0;
        changes.clear();
        (void)TransformChanges::Take(changes);
        changes.clear();
        RefreshAll();
    }
    TakeChanges(solidOnly);
    if (!solidOnly)
        TakePending();
    TakeLayers();
    // The cells read are those within the largest half box in the grid on the layers asked for, as the changes just
    // taken left it.
    const float bound = solidOnly ? std::min(solidReach, BoundOf(layerMask)) : BoundOf(layerMask);
    const float mx = bound + sx;
    const float mz = bound + sz;
    const int64_t x0 = CellOf(minX - mx);
    const int64_t x1 = CellOf(maxX + mx);
    const int64_t z0 = CellOf(minZ - mz);
    const int64_t z1 = CellOf(maxZ + mz);
    const auto judge = [&](size_t inBox)
    {
        inBoxes += inBox;
        listed += byId.size();
        if (++judged == QueriesJudged)
        {
            if (few && inBoxes * 4 > listed * 3)
            {
                lapseLeft = QueriesLapsed;
                movedComplete = false;
            }
            judged = 0;
            inBoxes = 0;
            listed = 0;
        }
    };
    // A box over many cells reads every kept place in id order instead.
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<int64_t>(BucketCount / 4))
    {
        judge(Scan(minX, minZ, maxX, maxZ, layerMask, solidOnly, out));
        return true;
    }
    // A bucket holds the cells of one hash: their other cells' entries fall out on the box test, and a bucket met
    // twice offers its entries twice. The ranks in id order met, sorted and each once, give the answer in id order;
    // a query meets few.
    const uint64_t kinds = solidOnly ? uint64_t{layerMask} << 32 : uint64_t{layerMask};
    size_t met = 0;
    const auto room = [this, &met](size_t more)
    {
        if (hits.size() < met + more)
            hits.resize(std::max(met + more, hits.size() * 2));
    };
    const auto read = [&](uint32_t b)
    {
        const std::vector<Held>& bucket = buckets[b];
        room(bucket.size());
        met = Meet(bucket, minX, minZ, maxX, maxZ, kinds, hits.data(), met);
    };
    // The solids' bucket of a cell, and the triggers' unless the query asks for solids alone.
    for (int64_t z = z0; z <= z1; ++z)
        for (int64_t x = x0; x <= x1; ++x)
        {
            const uint32_t bucket = BucketOf(x, z);
            read(bucket);
            if (!solidOnly)
                read(bucket + BucketCount);
        }
    room(buckets[Always].size());
    for (const Held& h : buckets[Always])
        if ((h.kinds & layerMask) != 0)
            hits[met++] = h.order;
    const auto first = hits.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(met);
    if (met > 16)
        std::sort(first, last);
    else
        for (auto i = first + (met > 0 ? 1 : 0); i < last; ++i)
            for (auto j = i; j != first && *(j - 1) > *j; --j)
                std::iter_swap(j - 1, j);
    out.clear();
    for (auto i = first; i < last; ++i)
        if (i == first || *i != *(i - 1))
            out.push_back(byId[*i].collider);
    judge(out.size());
    return true;
}

size_t SpatialIndex::Scan(float minX, float minZ, float maxX, float maxZ, uint32_t layerMask, bool solidOnly,
                          std::vector<Collider*>& out) const
{
    out.clear();
    size_t inBox = 0;
    for (const Placed& p : byId)
        if (p.always || ((p.solid || !solidOnly) && p.x1 >= minX && p.x0 <= maxX && p.z1 >= minZ && p.z0 <= maxZ))
        {
            ++inBox;
            if ((layerMask & p.layerBit) != 0)
                out.push_back(p.collider);
        }
    return inBox;
}
} // namespace zev::detail
