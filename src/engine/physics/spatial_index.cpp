#include "engine/physics/spatial_index.h"

#include "engine/physics/collider.h"
#include "engine/physics/reach.h"
#include "engine/transform.h"
#include "engine/transform_changes.h"

#include <algorithm>
#include <cmath>

namespace zev::detail
{
namespace
{
// About two units wide: a cell then holds a few of them and a query near one reads a few cells.
constexpr float Cell = 2.0f;
constexpr uint32_t BucketCount = 1024; // a power of two
constexpr uint32_t Always = BucketCount;
// Far beyond the battle's road; keeps the cell numbers in range.
constexpr float Limit = 1e6f;

int64_t CellOf(float v)
{
    return static_cast<int64_t>(std::floor(v / Cell));
}

uint32_t BucketOf(int64_t cx, int64_t cz)
{
    const auto h = static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cz) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<uint32_t>(h >> 40) & (BucketCount - 1);
}

bool OnPlane(float v)
{
    return std::fabs(v) < Limit; // false for NaN too
}
} // namespace

SpatialIndex::SpatialIndex() : buckets(BucketCount + 1)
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
    e.id = collider.InstanceId();
    // Sizes are often set just after the collider was added: offered always until the next Refresh reads them.
    e.fresh = true;
    byCollider.emplace(&collider, index);
    byTransform.emplace(e.transform, index);
    Place(index);
}

void SpatialIndex::Remove(Collider& collider)
{
    const auto at = byCollider.find(&collider);
    if (at == byCollider.end())
        return;
    const uint32_t index = at->second;
    byCollider.erase(at);
    const auto [first, last] = byTransform.equal_range(entries[index].transform);
    for (auto it = first; it != last; ++it)
        if (it->second == index)
        {
            byTransform.erase(it);
            break;
        }
    Unplace(index);
    entries[index] = Entry{};
    freeEntries.push_back(index);
}

void SpatialIndex::Refresh()
{
    changes.clear();
    (void)TransformChanges::Take(changes);
    changes.clear();
    for (uint32_t i = 0; i < entries.size(); ++i)
        if (entries[i].collider)
        {
            entries[i].fresh = false;
            Unplace(i);
            Place(i);
        }
}

void SpatialIndex::Place(uint32_t index)
{
    Entry& e = entries[index];
    const Vector3 p = e.transform->position();
    e.x = p.x;
    e.z = p.z;
    const float reach = WorldReach(*e.collider);
    const bool always = e.fresh || !(reach <= Cell) || !OnPlane(p.x) || !OnPlane(p.z);
    e.bucket = always ? Always : BucketOf(CellOf(p.x), CellOf(p.z));
    std::vector<uint32_t>& bucket = buckets[e.bucket];
    e.slot = static_cast<uint32_t>(bucket.size());
    bucket.push_back(index);
}

void SpatialIndex::Unplace(uint32_t index)
{
    const Entry& e = entries[index];
    std::vector<uint32_t>& bucket = buckets[e.bucket];
    const uint32_t moved = bucket.back();
    bucket[e.slot] = moved;
    entries[moved].slot = e.slot;
    bucket.pop_back();
}

void SpatialIndex::TakeChanges()
{
    changes.clear();
    if (!TransformChanges::Take(changes))
    {
        Refresh();
        return;
    }
    for (const Transform* t : changes)
    {
        const auto [first, last] = byTransform.equal_range(t);
        for (auto it = first; it != last; ++it)
        {
            Unplace(it->second);
            Place(it->second);
        }
    }
}

bool SpatialIndex::Near(float minX, float minZ, float maxX, float maxZ, std::vector<Collider*>& out)
{
    if (!(minX <= maxX && minZ <= maxZ) || !OnPlane(minX) || !OnPlane(minZ) || !OnPlane(maxX) || !OnPlane(maxZ))
        return false;
    // A collider in the grid reaches at most a cell from its object; a little more keeps rounding on the safe side.
    const auto margin = [](float a, float b) { return Cell * 1.001f + 1e-3f + 1e-5f * std::max(std::fabs(a), std::fabs(b)); };
    const float mx = margin(minX, maxX);
    const float mz = margin(minZ, maxZ);
    minX -= mx;
    maxX += mx;
    minZ -= mz;
    maxZ += mz;
    const int64_t x0 = CellOf(minX);
    const int64_t x1 = CellOf(maxX);
    const int64_t z0 = CellOf(minZ);
    const int64_t z1 = CellOf(maxZ);
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<int64_t>(BucketCount / 4))
        return false;
    TakeChanges();
    visited.clear();
    for (int64_t z = z0; z <= z1; ++z)
        for (int64_t x = x0; x <= x1; ++x)
            visited.push_back(BucketOf(x, z));
    std::sort(visited.begin(), visited.end());
    visited.erase(std::unique(visited.begin(), visited.end()), visited.end());
    found.clear();
    for (const uint32_t b : visited)
        for (const uint32_t index : buckets[b])
        {
            const Entry& e = entries[index];
            if (e.x >= minX && e.x <= maxX && e.z >= minZ && e.z <= maxZ)
                found.push_back(index);
        }
    found.insert(found.end(), buckets[Always].begin(), buckets[Always].end());
    std::sort(found.begin(), found.end(), [this](uint32_t a, uint32_t b) { return entries[a].id < entries[b].id; });
    out.clear();
    for (const uint32_t index : found)
        out.push_back(entries[index].collider);
    return true;
}
} // namespace zev::detail
