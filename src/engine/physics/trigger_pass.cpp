#include "engine/physics/trigger_pass.h"

#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_receiver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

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

bool Moves(const Collider& c)
{
    return c.attachedRigidbody() != nullptr || dynamic_cast<const CharacterController*>(&c) != nullptr;
}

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
    bool moves;
    Vector3 min;
    Vector3 max;
    WorldShape shape;
};

/// Which layers each layer meets, read from the layer matrix for the layers a pass sees.
class LayerMeets
{
public:
    bool Meet(int32_t a, int32_t b)
    {
        if (a < 0 || a >= 32 || b < 0 || b >= 32)
            return !Physics::GetIgnoreLayerCollision(a, b);
        const auto row = static_cast<size_t>(a);
        if (!known[row])
        {
            uint32_t mask = 0;
            for (int32_t other = 0; other < 32; ++other)
                if (!Physics::GetIgnoreLayerCollision(a, other))
                    mask |= 1u << other;
            rows[row] = mask;
            known[row] = true;
        }
        return (rows[row] >> b & 1u) != 0;
    }

private:
    std::array<uint32_t, 32> rows{};
    std::array<bool, 32> known{};
};

bool Live(const Handle<Collider>& c)
{
    return c && c->isActiveAndEnabled() && !c->IsDestroyed();
}

/// The receivers of each collider's events, taken the first time a pass sends to it: the dynamic casts that
/// find them would otherwise run for every event. A receiver added by a callback hears from the next pass on.
class Receivers
{
public:
    struct Receiver
    {
        Handle<Component> component;
        TriggerReceiver* receiver;
    };

    const std::vector<Receiver>& Of(Collider& collider)
    {
        auto [it, fresh] = cache.try_emplace(collider.InstanceId());
        if (fresh)
            Collect(collider, it->second);
        return it->second;
    }

private:
    static void Collect(Collider& self, std::vector<Receiver>& out)
    {
        // The collider's own object, then its body's when that is another one.
        GameObject* objects[2] = {&self.gameObject(), nullptr};
        if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
            objects[1] = &body->gameObject();
        for (GameObject* object : objects)
        {
            if (!object)
                continue;
            for (Component* c : object->Components())
                if (auto* receiver = dynamic_cast<TriggerReceiver*>(c))
                    out.push_back({Handle<Component>(*c), receiver});
        }
    }

    std::unordered_map<int32_t, std::vector<Receiver>> cache;
};

void Send(Receivers& receivers, Collider& self, Collider& other, TriggerEvent event)
{
    const Handle<Collider> otherHandle(other);
    for (const Receivers::Receiver& r : receivers.Of(self))
    {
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

void TriggerPass::Run(const std::vector<Collider*>& colliders)
{
    // Each collider's shape and box once; then only boxes that overlap along x are compared (sweep and
    // prune), and the pairs found are put in (lower id, higher id) order.
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (Collider* c : colliders)
    {
        Entry e{c, c->InstanceId(), c->gameObject().layer(), c->isTrigger, Moves(*c), {}, {}, c->WorldShape()};
        const Bounds box = BoundsOfShape(e.shape);
        e.min = box.min();
        e.max = box.max();
        // A box with a NaN edge overlaps nothing, as Bounds::Intersects answers.
        if (!HasNaN(e.min) && !HasNaN(e.max))
            entries.push_back(e);
    }
    // Sweep along the axis the boxes spread most on (the road's length, in a battle).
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
    struct Found
    {
        int64_t key; // (lower id, higher id)
        uint32_t low;
        uint32_t high;
    };
    std::vector<Found> found;
    LayerMeets meets;
    for (size_t i = 0; i < order.size(); ++i)
    {
        const Entry& a = entries[order[i].entry];
        const float reach = Comp(a.max, axis);
        for (size_t j = i + 1; j < order.size() && order[j].at <= reach; ++j)
        {
            const Entry& b = entries[order[j].entry];
            if ((!a.trigger && !b.trigger) || (!a.moves && !b.moves))
                continue;
            if (!(a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z && a.max.z >= b.min.z &&
                  a.min.x <= b.max.x))
                continue;
            if (!meets.Meet(a.layer, b.layer) || !ShapesOverlap(a.shape, b.shape))
                continue;
            const bool aLow = a.id < b.id;
            const uint32_t low = aLow ? order[i].entry : order[j].entry;
            const uint32_t high = aLow ? order[j].entry : order[i].entry;
            const int64_t key = (static_cast<int64_t>(entries[low].id) << 32) | static_cast<uint32_t>(entries[high].id);
            found.push_back({key, low, high});
        }
    }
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
    Receivers receivers;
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
