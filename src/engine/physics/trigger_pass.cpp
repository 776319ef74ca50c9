#include "engine/physics/trigger_pass.h"

#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_receiver.h"

#include <algorithm>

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

bool Qualifies(const Collider& a, const Collider& b)
{
    if (!a.isTrigger && !b.isTrigger)
        return false;
    if (!Moves(a) && !Moves(b))
        return false;
    return !Physics::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer());
}

bool Live(const Handle<Collider>& c)
{
    return c && c->isActiveAndEnabled() && !c->IsDestroyed();
}

void Send(Collider& self, Collider& other, TriggerEvent event)
{
    // The collider's own object, then its body's when that is another one.
    std::vector<GameObject*> objects{&self.gameObject()};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
        objects.push_back(&body->gameObject());
    std::vector<Handle<Component>> receivers;
    for (GameObject* object : objects)
        for (Component* c : object->Components())
            if (dynamic_cast<TriggerReceiver*>(c))
                receivers.emplace_back(*c);
    const Handle<Collider> otherHandle(other);
    for (const Handle<Component>& r : receivers)
    {
        if (!r || !otherHandle)
            continue;
        auto* receiver = dynamic_cast<TriggerReceiver*>(r.Get());
        switch (event)
        {
        case TriggerEvent::Enter:
            receiver->OnTriggerEnter(*otherHandle);
            break;
        case TriggerEvent::Stay:
            receiver->OnTriggerStay(*otherHandle);
            break;
        case TriggerEvent::Exit:
            receiver->OnTriggerExit(*otherHandle);
            break;
        }
    }
}
} // namespace

void TriggerPass::Run(const std::vector<Collider*>& colliders)
{
    // colliders is in id order, so i < j gives (lower id, higher id).
    std::vector<Pair> now;
    for (size_t i = 0; i < colliders.size(); ++i)
    {
        Collider& a = *colliders[i];
        for (size_t j = i + 1; j < colliders.size(); ++j)
        {
            Collider& b = *colliders[j];
            if (!Qualifies(a, b) || !a.bounds().Intersects(b.bounds()) ||
                !ShapesOverlap(a.WorldShape(), b.WorldShape()))
                continue;
            now.push_back({a.InstanceId(), b.InstanceId(), Handle<Collider>(a), Handle<Collider>(b)});
        }
    }
    const auto key = [](const Pair& p)
    { return (static_cast<int64_t>(p.lowId) << 32) | static_cast<uint32_t>(p.highId); };
    const auto before = [&key](const Pair& p, const Pair& q) { return key(p) < key(q); };
    // Events in pair order: walk the old and new lists together.
    std::vector<std::pair<Pair, TriggerEvent>> events;
    size_t o = 0;
    size_t n = 0;
    while (o < pairs.size() || n < now.size())
    {
        if (n == now.size() || (o < pairs.size() && before(pairs[o], now[n])))
        {
            const Pair& gone = pairs[o++];
            if (Live(gone.low) && Live(gone.high))
                events.push_back({gone, TriggerEvent::Exit});
        }
        else if (o == pairs.size() || before(now[n], pairs[o]))
            events.push_back({now[n++], TriggerEvent::Enter});
        else
        {
            events.push_back({now[n++], TriggerEvent::Stay});
            ++o;
        }
    }
    pairs = std::move(now);
    for (const auto& [pair, event] : events)
    {
        if (!pair.low || !pair.high)
            continue;
        Send(*pair.low, *pair.high, event);
        if (pair.low && pair.high)
            Send(*pair.high, *pair.low, event);
    }
}
} // namespace zev::detail
