/*
 * Keeps a scene object's component list and answers queries over it, its subtree and its parents.
 * A new component enters through Attach, which fills in its owner, type and origin, restamps the
 * object and, on an active object, activates a behaviour at once. Queries take a plain match
 * function and come in two forms, one stopping at the first hit and one gathering them all; the
 * header's templates cast the results. The transform is a member, not a list entry, so each query
 * tests it separately and first. The stamps and change counters are process-wide, so others can
 * tell cheaply whether a kept result still holds.
 */
#include "engine/game_object.h"

#include "engine/base/log.h"
#include "engine/component_changes.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <atomic>

namespace zev
{
namespace detail
{
const TypeInfo* RegisteredTypeOf(const std::type_info& type)
{
    return TypeRegistry::FindType(std::type_index(type));
}
} // namespace detail

namespace
{
std::atomic<uint64_t> layerChanges{0};
std::atomic<uint64_t> componentStamps{0};

uint64_t NextComponentsStamp()
{
    // fetch_add returns the value before the addition, so the first stamp is 1 and 0 is never
    // handed out at the start. Relaxed order is enough, since only the numbers' being different
    // matters.
    return componentStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

std::atomic<uint64_t> detail::ComponentChanges::count{0};

void detail::ComponentChanges::Note()
{
    count.fetch_add(1, std::memory_order_relaxed);
}

uint64_t detail::LayerChanges::Count()
{
    return layerChanges.load(std::memory_order_relaxed);
}

void detail::LayerChanges::Note()
{
    layerChanges.fetch_add(1, std::memory_order_relaxed);
}

std::atomic<uint64_t> detail::ParentChanges::count{0};

void detail::ParentChanges::Note()
{
    count.fetch_add(1, std::memory_order_relaxed);
}

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), owner(&world), transformPart(*this, detail::LifeOf(*this)),
      componentsStamp(NextComponentsStamp()), componentsAboveStamp(componentsStamp)
{
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int32_t value)
{
    if (value < 0 || value > 31)
    {
        LogError("Layer " + std::to_string(value) + " of '" + name + "' is outside 0..31");
        return;
    }
    // Setting the same layer again returns before the counter moves, so a changed count means some
    // layer really took a new value.
    if (layerValue == value)
        return;
    layerValue = value;
    detail::LayerChanges::Note();
}

void GameObject::NoteComponents()
{
    componentsStamp = NextComponentsStamp();
    // Marked here, down the subtree, so that a service keeping what it found above an object asks only that object.
    MarkComponentsAbove(componentsStamp);
    detail::ComponentChanges::Note();
}

// Gives the whole subtree one stamp, inactive objects included. If this object is restamped 7, its
// children get 7 as their above-stamp while their own componentsStamp stays as it was.
void GameObject::MarkComponentsAbove(uint64_t stamp)
{
    componentsAboveStamp = stamp;
    for (Transform* child : transformPart.children())
        child->gameObject().MarkComponentsAbove(stamp);
}

void GameObject::SetActive(bool value)
{
    if (destroyed)
        return;
    // Stored first, because RefreshActivation is given only the object and no new value.
    activeSelfFlag = value;
    owner->RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, uint8_t steps,
                              ComponentOrigin origin)
{
    // Taken before the pointer is moved into the list. The component itself stays where it is on
    // the heap, so the reference holds even if the list grows during activation.
    Component& c = *component;
    c.owner = this;
    c.type = type;
    c.originKind = origin;
    components.push_back(std::move(component));
    NoteComponents();
    if (auto* b = dynamic_cast<Behaviour*>(&c))
    {
        // Steps and order are in place before the activation below; a type that is not registered
        // gets order 0.
        b->steps = steps;
        b->executionOrder = type ? type->executionOrder : 0;
        if (activeCached && !dying)
        {
            owner->EnterCall();
            owner->ActivateBehaviour(*b);
            owner->LeaveCall();
        }
    }
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName)
{
    const TypeInfo* type = TypeRegistry::FindType(typeName);
    if (!type || !type->factory)
    {
        LogError("Cannot add component '" + std::string(typeName) + "' to '" + name + "': no such type");
        return nullptr;
    }
    return type->AddTo(*this);
}

// Destroyed components still in the list are included here, unlike in FindComponent and
// CollectComponents.
std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> out;
    out.reserve(components.size() + 1);
    out.push_back(const_cast<Transform*>(&transformPart));
    for (const auto& c : components)
        out.push_back(c.get());
    return out;
}

std::vector<Component*> GameObject::RuntimeComponents() const
{
    std::vector<Component*> out;
    for (const auto& c : components)
        if (c->origin() == ComponentOrigin::Runtime)
            out.push_back(c.get());
    return out;
}

Component* GameObject::FindComponent(detail::ComponentMatch match) const
{
    if (match(&transformPart))
        return const_cast<Transform*>(&transformPart);
    for (const auto& c : components)
        if (!c->destroyed && match(c.get()))
            return c.get();
    return nullptr;
}

std::vector<Component*> GameObject::CollectComponents(detail::ComponentMatch match) const
{
    std::vector<Component*> out;
    if (match(&transformPart))
        out.push_back(const_cast<Transform*>(&transformPart));
    for (const auto& c : components)
        if (!c->destroyed && match(c.get()))
            out.push_back(c.get());
    return out;
}

Component* GameObject::FindInChildren(detail::ComponentMatch match, bool includeInactive) const
{
    // An inactive object ends the search of its whole branch, not just of itself.
    if (!includeInactive && !activeCached)
        return nullptr;
    if (Component* c = FindComponent(match))
        return c;
    for (const Transform* child : transformPart.children())
        if (Component* c = child->gameObject().FindInChildren(match, includeInactive))
            return c;
    return nullptr;
}

std::vector<Component*> GameObject::CollectInChildren(detail::ComponentMatch match, bool includeInactive) const
{
    std::vector<Component*> out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty())
    {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->activeCached)
            continue;
        for (Component* c : o->CollectComponents(match))
            out.push_back(c);
        const auto& kids = o->transformPart.children();
        // Pushed in reverse because the stack pops the last one first: for children a and b it
        // pushes b, then a, so a and all below it come before b, the same order as FindInChildren.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    return out;
}

Component* GameObject::FindInParent(detail::ComponentMatch match, bool includeInactive) const
{
    for (const Transform* t = &transformPart; t; t = t->parent())
    {
        const GameObject& o = t->gameObject();
        // Moves on to the parent: an inactive object is passed over, but those above it are still
        // asked.
        if (!includeInactive && !o.activeCached)
            continue;
        if (Component* c = o.FindComponent(match))
            return c;
    }
    return nullptr;
}

std::vector<Component*> GameObject::CollectInParent(detail::ComponentMatch match, bool includeInactive) const
{
    std::vector<Component*> out;
    for (const Transform* t = &transformPart; t; t = t->parent())
    {
        const GameObject& o = t->gameObject();
        if (!includeInactive && !o.activeCached)
            continue;
        for (Component* c : o.CollectComponents(match))
            out.push_back(c);
    }
    return out;
}
} // namespace zev
