#include "engine/physics/trigger_pass.h"

#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

namespace zev::detail
{
namespace
{
enum class TriggerEvent : uint8_t
{
    Enter,
    Stay,
    Exit,
};

float Comp(const Vector3& v, int32_t axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool HasNaN(const Vector3& v)
{
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

/// What the pair test reads of a collider, taken once per pass.
struct Entry
{
    Collider* collider;
    int32_t id;
    int32_t layer;
    bool trigger;
    int8_t moves; // -1 until asked
    bool oversize;
    uint32_t layerBit;
    uint32_t meets; // the layers whose colliders this one meets
    Vector3 min;
    Vector3 max;
    WorldShape shape;
    int32_t cellX0;
    int32_t cellZ0;
    int32_t cellX1;
    int32_t cellZ1;
};

/// What the pass needs to know of a component's type: worked out once per type by its casts, since the answer
/// depends on nothing else. A small table by type, each thread its own.
struct TypeFacts
{
    bool receiver = false;
    bool controller = false;
    bool body = false;
    std::ptrdiff_t receiverOffset = 0; // from the component to its receiver part, fixed for a type
};

TypeFacts FactsOf(const Component& c)
{
    struct Slot
    {
        const std::type_info* type = nullptr;
        TypeFacts facts;
    };
    thread_local std::array<Slot, 256> slots;
    const std::type_info* type = &typeid(c);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & (slots.size() - 1)];
    if (slot.type != type)
    {
        slot.type = type;
        const auto* receiver = dynamic_cast<const TriggerReceiver*>(&c);
        slot.facts = {receiver != nullptr, dynamic_cast<const CharacterController*>(&c) != nullptr,
                      dynamic_cast<const Rigidbody*>(&c) != nullptr,
                      receiver ? reinterpret_cast<const char*>(receiver) - reinterpret_cast<const char*>(&c) : 0};
    }
    return slot.facts;
}

bool IsReceiver(const Component* c)
{
    return FactsOf(*c).receiver;
}

TriggerReceiver* ReceiverOf(Component& c)
{
    return reinterpret_cast<TriggerReceiver*>(reinterpret_cast<char*>(&c) + FactsOf(c).receiverOffset);
}

bool IsBody(const Component* c)
{
    return FactsOf(*c).body;
}

/// Whether body is on the collider's object or one of its ancestors.
bool Carries(const Collider& c, const Rigidbody& body)
{
    const GameObject* holder = &body.gameObject();
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (&t->gameObject() == holder)
            return true;
    return false;
}

bool Live(const Handle<Collider>& c)
{
    return c && c->isActiveAndEnabled() && !c->IsDestroyed();
}

/// The receivers of each collider's events, taken the first time a pass sends to it: a receiver added by a
/// callback hears from the next pass on. Kept in one list with a small table by collider id, reset each pass.
class Receivers
{
public:
    struct Receiver
    {
        Handle<Component> component;
        TriggerReceiver* receiver;
    };
    struct Span
    {
        uint32_t begin;
        uint32_t end;
    };

    void Reset(size_t colliders)
    {
        list.clear();
        size_t size = 16;
        while (size < colliders * 2)
            size *= 2;
        slots.assign(size, Slot{});
        used = 0;
    }

    Span Of(Collider& collider)
    {
        const int32_t id = collider.InstanceId();
        if (used * 2 >= slots.size())
            Grow();
        Slot* slot = Find(id);
        if (!slot->taken)
        {
            slot->taken = true;
            slot->id = id;
            slot->span.begin = static_cast<uint32_t>(list.size());
            Collect(collider, list);
            slot->span.end = static_cast<uint32_t>(list.size());
            ++used;
        }
        return slot->span;
    }

    [[nodiscard]] const Receiver& At(uint32_t i) const { return list[i]; }

private:
    struct Slot
    {
        int32_t id = 0;
        bool taken = false;
        Span span{0, 0};
    };

    Slot* Find(int32_t id)
    {
        const size_t mask = slots.size() - 1;
        for (size_t i = (static_cast<uint32_t>(id) * 2654435761u) & mask;; i = (i + 1) & mask)
            if (!slots[i].taken || slots[i].id == id)
                return &slots[i];
    }

    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& s : old)
            if (s.taken)
                *Find(s.id) = s;
    }

    static void Collect(Collider& self, std::vector<Receiver>& out)
    {
        // The collider's own object, then its body's when that is another one.
        GameObject* objects[2] = {&self.gameObject(), nullptr};
        if (auto* body = static_cast<Rigidbody*>(self.gameObject().FindInParent(&IsBody, true));
            body && &body->gameObject() != &self.gameObject())
            objects[1] = &body->gameObject();
        for (GameObject* object : objects)
        {
            if (!object)
                continue;
            for (Component* c : object->CollectComponents(&IsReceiver))
                out.push_back({Handle<Component>(*c), ReceiverOf(*c)});
        }
    }

    std::vector<Receiver> list;
    std::vector<Slot> slots = std::vector<Slot>(16);
    size_t used = 0;
};

/// The body each collider was last found to have, kept from pass to pass by id: while that body lives on the
/// collider's object or an ancestor, the collider has a body without a search.
class Bodies
{
public:
    bool Has(Collider& c)
    {
        const int32_t id = c.InstanceId();
        if (cursor > 0 && last[cursor - 1].id >= id)
            cursor = static_cast<size_t>(std::lower_bound(last.begin(), last.end(), id,
                                                          [](const Known& k, int32_t v) { return k.id < v; }) -
                                         last.begin());
        while (cursor < last.size() && last[cursor].id < id)
            ++cursor;
        if (cursor < last.size() && last[cursor].id == id)
        {
            const Known& known = last[cursor++];
            if (const Rigidbody* body = known.body.Get(); body && !body->IsDestroyed() && Carries(c, *body))
            {
                now.push_back(known);
                return true;
            }
        }
        auto* body = static_cast<Rigidbody*>(c.gameObject().FindInParent(&IsBody, true));
        if (body)
            now.push_back({id, Handle<Rigidbody>(*body)});
        return body != nullptr;
    }

    /// Keeps what this pass found for the next one.
    void EndPass()
    {
        const auto byId = [](const Known& a, const Known& b) { return a.id < b.id; };
        if (!std::is_sorted(now.begin(), now.end(), byId))
            std::sort(now.begin(), now.end(), byId);
        last.swap(now);
        now.clear();
        cursor = 0;
    }

private:
    struct Known
    {
        int32_t id;
        Handle<Rigidbody> body;
    };
    std::vector<Known> last; // by id
    std::vector<Known> now;
    size_t cursor = 0;
};

void Send(Receivers& receivers, Collider& self, Collider& other, TriggerEvent event)
{
    const Handle<Collider> otherHandle(other);
    const Receivers::Span span = receivers.Of(self);
    for (uint32_t i = span.begin; i < span.end; ++i)
    {
        const Receivers::Receiver& r = receivers.At(i);
        if (!r.component || !otherHandle)
            continue;
        switch (event)
        {
        case TriggerEvent::Enter:
            r.receiver->OnTriggerEnter(*otherHandle);
            break;
        case TriggerEvent::Stay:
            r.receiver->OnTriggerStay(*otherHandle);
            break;
        case TriggerEvent::Exit:
            r.receiver->OnTriggerExit(*otherHandle);
            break;
        }
    }
}
} // namespace

namespace
{
/// A box in a cell, with what the pair loop reads first.
struct CellEntry
{
    uint32_t entry;
    uint32_t layerBit;
    uint32_t meets;
    int32_t cellX0;
    int32_t cellZ0;
    bool trigger;
};
} // namespace

struct TriggerPass::Scratch
{
    std::vector<Entry> entries;
    std::vector<uint32_t> cellStart;
    std::vector<CellEntry> cellEntries;
    std::vector<uint32_t> oversize;
    std::vector<uint32_t> rank;
    std::vector<uint32_t> fill;
    Bodies bodies;
    Receivers receivers;
};

TriggerPass::TriggerPass() : scratch(std::make_unique<Scratch>()) {}
TriggerPass::~TriggerPass() = default;
TriggerPass::TriggerPass(TriggerPass&&) noexcept = default;
TriggerPass& TriggerPass::operator=(TriggerPass&&) noexcept = default;

namespace
{
struct Found
{
    int64_t key; // (lower id, higher id)
    uint32_t low;
    uint32_t high;
};

/// The grid over the ground (x, z) that the pass sorts boxes into: square cells about twice a box wide, so
/// that a box covers a few cells and a cell holds a few boxes. A box much wider than a cell is compared with
/// every other instead.
struct Grid
{
    float x0 = 0;
    float z0 = 0;
    float cell = 1;
    int32_t nx = 1;
    int32_t nz = 1;

    [[nodiscard]] int32_t CellX(float x) const
    {
        return std::clamp(static_cast<int32_t>(std::floor((x - x0) / cell)), 0, nx - 1);
    }
    [[nodiscard]] int32_t CellZ(float z) const
    {
        return std::clamp(static_cast<int32_t>(std::floor((z - z0) / cell)), 0, nz - 1);
    }
};

constexpr int32_t OversizeCells = 4;

bool Finite(const Entry& e)
{
    return std::isfinite(e.min.x) && std::isfinite(e.min.z) && std::isfinite(e.max.x) && std::isfinite(e.max.z);
}

Grid GridFor(std::vector<Entry>& entries)
{
    Grid grid;
    double extent = 0;
    size_t finite = 0;
    float lo[2] = {0, 0};
    float hi[2] = {0, 0};
    for (const Entry& e : entries)
    {
        if (!Finite(e))
            continue;
        extent += static_cast<double>(e.max.x - e.min.x) + static_cast<double>(e.max.z - e.min.z);
        if (finite == 0)
        {
            lo[0] = e.min.x;
            lo[1] = e.min.z;
            hi[0] = e.max.x;
            hi[1] = e.max.z;
        }
        lo[0] = std::min(lo[0], e.min.x);
        lo[1] = std::min(lo[1], e.min.z);
        hi[0] = std::max(hi[0], e.max.x);
        hi[1] = std::max(hi[1], e.max.z);
        ++finite;
    }
    grid.x0 = lo[0];
    grid.z0 = lo[1];
    const double mean = finite > 0 ? extent / static_cast<double>(2 * finite) : 1.0;
    grid.cell = std::max(static_cast<float>(2 * mean), 1e-3f);
    // Few enough cells that the counts stay small beside the boxes.
    const double maxCells = std::max<double>(64, 4.0 * static_cast<double>(entries.size()));
    const double spanX = static_cast<double>(hi[0]) - lo[0];
    const double spanZ = static_cast<double>(hi[1]) - lo[1];
    for (;;)
    {
        const double nx = std::floor(spanX / grid.cell) + 1;
        const double nz = std::floor(spanZ / grid.cell) + 1;
        if (nx * nz <= maxCells)
        {
            grid.nx = static_cast<int32_t>(nx);
            grid.nz = static_cast<int32_t>(nz);
            break;
        }
        grid.cell *= 2;
    }
    const float wide = grid.cell * OversizeCells;
    for (Entry& e : entries)
    {
        e.oversize = !Finite(e) || e.max.x - e.min.x > wide || e.max.z - e.min.z > wide;
        if (e.oversize)
            continue;
        e.cellX0 = grid.CellX(e.min.x);
        e.cellX1 = grid.CellX(e.max.x);
        e.cellZ0 = grid.CellZ(e.min.z);
        e.cellZ1 = grid.CellZ(e.max.z);
    }
    return grid;
}
} // namespace

void TriggerPass::Run(const std::vector<Collider*>& colliders)
{
    // Each collider's shape and box once; then only boxes that share a grid cell are compared, and the pairs
    // found are put in (lower id, higher id) order.
    if (!scratch)
        scratch = std::make_unique<Scratch>();
    Scratch& s = *scratch;
    std::vector<Entry>& entries = s.entries;
    entries.clear();
    std::array<uint32_t, 32> layerMeets{};
    std::array<bool, 32> knownLayers{};
    entries.reserve(colliders.size());
    for (Collider* c : colliders)
    {
        const int32_t layer = c->gameObject().layer() & 31; // objects keep their layer in 0-31
        if (!knownLayers[static_cast<size_t>(layer)])
        {
            layerMeets[static_cast<size_t>(layer)] = ~Physics::IgnoredLayersOf(layer);
            knownLayers[static_cast<size_t>(layer)] = true;
        }
        Entry e{c,  c->InstanceId(), layer, c->isTrigger, -1, false, 1u << layer, layerMeets[static_cast<size_t>(layer)],
                {}, {}, c->WorldShape(), 0, 0, 0, 0};
        const Bounds box = BoundsOfShape(e.shape);
        e.min = box.min();
        e.max = box.max();
        // A box with a NaN edge overlaps nothing, as Bounds::Intersects answers.
        if (!HasNaN(e.min) && !HasNaN(e.max))
            entries.push_back(e);
    }
    // The exact shape test takes the two shapes in the order a sweep along the axis the boxes spread most on
    // meets them (the road's length, in a battle), as it always has; that order is only worked out in full
    // when two boxes start at one place and the test's answer depends on it.
    int32_t axis = 0;
    if (!entries.empty())
    {
        float lo[3] = {entries[0].min.x, entries[0].min.y, entries[0].min.z};
        float hi[3] = {lo[0], lo[1], lo[2]};
        for (const Entry& e : entries)
            for (int32_t k = 0; k < 3; ++k)
            {
                lo[k] = std::min(lo[k], Comp(e.min, k));
                hi[k] = std::max(hi[k], Comp(e.min, k));
            }
        for (int32_t k = 1; k < 3; ++k)
            if (hi[k] - lo[k] > hi[axis] - lo[axis])
                axis = k;
    }
    s.rank.clear();
    const auto rankOf = [&s, &entries, axis](uint32_t entry)
    {
        if (s.rank.empty())
        {
            struct Start
            {
                float at;
                uint32_t entry;
            };
            std::vector<Start> order;
            order.reserve(entries.size());
            for (size_t i = 0; i < entries.size(); ++i)
                order.push_back({Comp(entries[i].min, axis), static_cast<uint32_t>(i)});
            std::sort(order.begin(), order.end(), [](const Start& p, const Start& q) { return p.at < q.at; });
            s.rank.resize(entries.size());
            for (size_t i = 0; i < order.size(); ++i)
                s.rank[order[i].entry] = static_cast<uint32_t>(i);
        }
        return s.rank[entry];
    };
    const Grid grid = GridFor(entries);
    std::vector<Found> found;
    Bodies& bodies = s.bodies;
    const auto moves = [&bodies](Entry& e)
    {
        if (e.moves < 0)
            e.moves = FactsOf(*e.collider).controller || bodies.Has(*e.collider) ? 1 : 0;
        return e.moves != 0;
    };
    const auto consider = [&](uint32_t i, uint32_t j)
    {
        Entry& a = entries[i];
        Entry& b = entries[j];
        if (!a.trigger && !b.trigger)
            return;
        if (!(a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
              a.min.z <= b.max.z && a.max.z >= b.min.z))
            return;
        if ((a.meets & b.layerBit) == 0 || (!moves(a) && !moves(b)))
            return;
        const float atA = Comp(a.min, axis);
        const float atB = Comp(b.min, axis);
        bool overlap = false;
        if (atA < atB)
            overlap = ShapesOverlap(a.shape, b.shape);
        else if (atB < atA)
            overlap = ShapesOverlap(b.shape, a.shape);
        else
        {
            const bool ab = ShapesOverlap(a.shape, b.shape);
            const bool ba = ShapesOverlap(b.shape, a.shape);
            overlap = ab == ba ? ab : (rankOf(i) < rankOf(j) ? ab : ba);
        }
        if (!overlap)
            return;
        const bool aLow = a.id < b.id;
        const uint32_t low = aLow ? i : j;
        const uint32_t high = aLow ? j : i;
        const int64_t key = (static_cast<int64_t>(entries[low].id) << 32) | static_cast<uint32_t>(entries[high].id);
        found.push_back({key, low, high});
    };
    // Boxes into the cells they cover (counted, then placed).
    const size_t cells = static_cast<size_t>(grid.nx) * static_cast<size_t>(grid.nz);
    s.cellStart.assign(cells + 1, 0);
    s.oversize.clear();
    for (uint32_t i = 0; i < entries.size(); ++i)
    {
        const Entry& e = entries[i];
        if (e.oversize)
        {
            s.oversize.push_back(i);
            continue;
        }
        for (int32_t z = e.cellZ0; z <= e.cellZ1; ++z)
            for (int32_t x = e.cellX0; x <= e.cellX1; ++x)
                ++s.cellStart[static_cast<size_t>(z) * static_cast<size_t>(grid.nx) + static_cast<size_t>(x) + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        s.cellStart[c + 1] += s.cellStart[c];
    s.cellEntries.resize(s.cellStart[cells]);
    {
        std::vector<uint32_t>& fill = s.fill;
        fill.assign(s.cellStart.begin(), s.cellStart.end() - 1);
        for (uint32_t i = 0; i < entries.size(); ++i)
        {
            const Entry& e = entries[i];
            if (e.oversize)
                continue;
            for (int32_t z = e.cellZ0; z <= e.cellZ1; ++z)
                for (int32_t x = e.cellX0; x <= e.cellX1; ++x)
                    s.cellEntries[fill[static_cast<size_t>(z) * static_cast<size_t>(grid.nx) + static_cast<size_t>(x)]++] =
                        {i, e.layerBit, e.meets, e.cellX0, e.cellZ0, e.trigger};
        }
    }
    // A pair is taken in the first cell both boxes cover, so once.
    for (int32_t z = 0; z < grid.nz; ++z)
        for (int32_t x = 0; x < grid.nx; ++x)
        {
            const size_t c = static_cast<size_t>(z) * static_cast<size_t>(grid.nx) + static_cast<size_t>(x);
            const uint32_t begin = s.cellStart[c];
            const uint32_t end = s.cellStart[c + 1];
            for (uint32_t p = begin; p < end; ++p)
            {
                const CellEntry& a = s.cellEntries[p];
                for (uint32_t q = p + 1; q < end; ++q)
                {
                    const CellEntry& b = s.cellEntries[q];
                    if ((!a.trigger && !b.trigger) || (a.meets & b.layerBit) == 0 ||
                        std::max(a.cellX0, b.cellX0) != x || std::max(a.cellZ0, b.cellZ0) != z)
                        continue;
                    consider(a.entry, b.entry);
                }
            }
        }
    for (size_t k = 0; k < s.oversize.size(); ++k)
    {
        const uint32_t o = s.oversize[k];
        for (uint32_t i = 0; i < entries.size(); ++i)
            if (i != o && (!entries[i].oversize || i > o))
                consider(o, i);
    }
    bodies.EndPass();
    std::sort(found.begin(), found.end(), [](const Found& p, const Found& q) { return p.key < q.key; });
    std::vector<Pair> old = std::move(pairs);
    pairs.clear();
    pairs.reserve(found.size());
    for (const Found& f : found)
        pairs.push_back({entries[f.low].id, entries[f.high].id, Handle<Collider>(*entries[f.low].collider),
                         Handle<Collider>(*entries[f.high].collider)});
    const auto key = [](const Pair& p)
    { return (static_cast<int64_t>(p.lowId) << 32) | static_cast<uint32_t>(p.highId); };
    // Events in pair order: walk the old and new lists together.
    std::vector<std::pair<const Pair*, TriggerEvent>> events;
    events.reserve(old.size() + pairs.size());
    size_t o = 0;
    size_t n = 0;
    while (o < old.size() || n < pairs.size())
    {
        if (n == pairs.size() || (o < old.size() && key(old[o]) < key(pairs[n])))
        {
            const Pair& gone = old[o++];
            if (Live(gone.low) && Live(gone.high))
                events.emplace_back(&gone, TriggerEvent::Exit);
        }
        else if (o == old.size() || key(pairs[n]) < key(old[o]))
            events.emplace_back(&pairs[n++], TriggerEvent::Enter);
        else
        {
            events.emplace_back(&pairs[n++], TriggerEvent::Stay);
            ++o;
        }
    }
    // The lists stay as they are while receivers run: nothing they do reaches this pass.
    Receivers& receivers = s.receivers;
    receivers.Reset(entries.size());
    for (const auto& [pair, event] : events)
    {
        if (!pair->low || !pair->high)
            continue;
        Send(receivers, *pair->low, *pair->high, event);
        if (pair->low && pair->high)
            Send(receivers, *pair->high, *pair->low, event);
    }
}
} // namespace zev::detail
