#pragma once

#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/component_kind.h"
#include "engine/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zev
{
class TypeInfo;
class World;

namespace detail
{
using ComponentMatch = bool (*)(const Component*);
const TypeInfo* RegisteredTypeOf(const std::type_info& type);
} // namespace detail

/// A scene object: a name, a tag, a layer, an active flag, a Transform and ordered components.
/// Owned by its World; code keeps Handle<GameObject>.
class GameObject final : public Object
{
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    [[nodiscard]] int32_t layer() const { return layerValue; }
    /// Changes whenever a component comes or goes, and differs between any two objects: while it holds, the
    /// components are the ones seen with it.
    [[nodiscard]] uint64_t ComponentsStamp() const { return componentsStamp; }
    /// Changes whenever a component comes or goes on this object or any object above it: while it holds, and no
    /// parent changed anywhere, the objects up to its root keep their components.
    [[nodiscard]] uint64_t ComponentsAboveStamp() const { return componentsAboveStamp; }
    /// 0..31; anything else is refused with an error.
    void SetLayer(int32_t value);
    [[nodiscard]] bool activeSelf() const { return activeSelfFlag; }
    [[nodiscard]] bool activeInHierarchy() const { return activeCached; }
    /// Sets activeSelf; when that changes activeInHierarchy, the subtree runs its enable or disable
    /// steps at once, in pre-order.
    void SetActive(bool value);
    [[nodiscard]] Transform& transform() { return transformPart; }
    [[nodiscard]] const Transform& transform() const { return transformPart; }
    /// Destroy was called and teardown is due, or its destroy steps are running.
    [[nodiscard]] bool IsPendingDestroy() const { return pendingDestroy || dying; }
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }
    [[nodiscard]] bool keepAcrossScenes() const { return keep; }
    [[nodiscard]] World& world() const { return *owner; }
    [[nodiscard]] std::string DisplayName() const override { return name; }

    /// Wakes and enables the component before returning when the object is active.
    template <class T> T& AddComponent()
    {
        auto component = std::make_unique<T>();
        T& ref = *component;
        Attach(std::move(component), detail::RegisteredTypeOf(typeid(T)), detail::StepMaskOf<T>(),
               ComponentOrigin::Runtime);
        return ref;
    }
    /// By registered type name (ASCII case folded); null and an error for an unknown name.
    Component* AddComponent(std::string_view typeName);

    // Is-a matches. The transform is the first component; "InChildren" is pre-order, self first.
    template <class T> T* GetComponent() const { return As<T>(FindComponent(&Matches<T>)); }
    template <class T> std::vector<T*> GetComponents() const { return Cast<T>(CollectComponents(&Matches<T>)); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        return As<T>(FindInChildren(&Matches<T>, includeInactive));
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        return Cast<T>(CollectInChildren(&Matches<T>, includeInactive));
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const
    {
        return As<T>(FindInParent(&Matches<T>, includeInactive));
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        return Cast<T>(CollectInParent(&Matches<T>, includeInactive));
    }

    /// Calls the exact-name handler of each component of this active object (disabled behaviours
    /// included) with arg as its one argument; returns how many received it. With require, no
    /// receiver is an error. (game_object_messages.cpp)
    int32_t SendMessage(std::string_view methodName, const Variant& arg = {}, bool require = false);
    /// The same over the active subtree in pre-order; the receivers are snapshotted first.
    int32_t BroadcastMessage(std::string_view methodName, const Variant& arg = {}, bool require = false);
    /// The components, transform first.
    [[nodiscard]] std::vector<Component*> Components() const;
    /// The components added while the game ran, not by the template.
    [[nodiscard]] std::vector<Component*> RuntimeComponents() const;

    Component* FindComponent(detail::ComponentMatch match) const;
    std::vector<Component*> CollectComponents(detail::ComponentMatch match) const;
    Component* FindInChildren(detail::ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> CollectInChildren(detail::ComponentMatch match, bool includeInactive) const;
    Component* FindInParent(detail::ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> CollectInParent(detail::ComponentMatch match, bool includeInactive) const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class TypeInfo;

    GameObject(World& world, std::string name);
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type, uint8_t steps,
                      ComponentOrigin origin);

    template <class T> static bool Matches(const Component* c) { return detail::IsKind<T>(c); }
    /// A component already matched as a T; only an interface beside Component still needs the cross-cast.
    template <class T> static T* As(Component* c)
    {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    template <class T> static std::vector<T*> Cast(const std::vector<Component*>& found)
    {
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found)
            out.push_back(As<T>(c));
        return out;
    }

    /// A component came or went.
    void NoteComponents();
    void MarkComponentsAbove(uint64_t stamp);

    World* owner;
    Transform transformPart;
    std::vector<std::unique_ptr<Component>> components; // the transform is not in here
    uint64_t componentsStamp;
    uint64_t componentsAboveStamp;
    int32_t layerValue = 0;
    bool activeSelfFlag = true;
    bool activeCached = false;
    bool pendingDestroy = false;
    bool dying = false; // its destroy steps are running
    bool destroyed = false;
    bool keep = false;
    int32_t objectIndex = -1; // in the world's id-ordered list
    int32_t rootIndex = -1;   // in the world's root list, -1 when it has a parent
};

template <class T> T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return owner->GetComponentInChildren<T>(includeInactive);
}

template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return owner->GetComponentInParent<T>(includeInactive);
}
} // namespace zev
