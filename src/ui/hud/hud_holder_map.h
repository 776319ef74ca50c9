#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
class Component;

namespace detail
{
/// A pooled instance of templateName under layer, at layer's origin and on its layer; null when none can be made.
GameObject* MakeHudHolderObject(Component& layer, const std::string& templateName);
/// Gives a holder's object back to the object cache (kept when there is none).
void RecycleHudHolderObject(GameObject& holderObject);
} // namespace detail

/// The per-target holders of a head-up layer: one pooled holder component T per target object, keyed by the
/// target's id. The layer owns the map; holders' objects come from and go back to the object cache. T has a
/// `Handle<Transform> target`. Main thread only.
template <class T> class HudHolderMap final
{
public:
    struct Holder
    {
        Handle<GameObject> target;
        Handle<T> holder;
    };

    /// target's holder; null for a null target, one without a holder, or a holder already destroyed.
    [[nodiscard]] T* Find(const GameObject* target) const
    {
        if (!target)
            return nullptr;
        const auto at = byTarget.find(target->InstanceId());
        return at == byTarget.end() ? nullptr : at->second.holder.Get();
    }

    /// A new holder for target, made from templateName under layer and pointed at target; null when no instance
    /// can be made.
    T* Make(Component& layer, const std::string& templateName, GameObject& target)
    {
        GameObject* instance = detail::MakeHudHolderObject(layer, templateName);
        if (!instance)
            return nullptr;
        T* holder = instance->GetComponent<T>();
        if (!holder)
            holder = &instance->AddComponent<T>();
        holder->target = Handle<Transform>(target.transform());
        byTarget[target.InstanceId()] = {Handle<GameObject>(target), Handle<T>(*holder)};
        return holder;
    }

    /// Forgets target's holder; a live one is emptied by clear(T&) and its object recycled.
    template <class F> void Destroy(const GameObject* target, F clear)
    {
        if (!target)
            return;
        const auto at = byTarget.find(target->InstanceId());
        if (at == byTarget.end())
            return;
        const Handle<T> holder = at->second.holder;
        byTarget.erase(at); // before clear: it may reach back into the layer
        if (!holder)
            return;
        clear(*holder);
        detail::RecycleHudHolderObject(holder->gameObject());
    }

    /// Empties every live holder with clear(T&), recycles their objects and forgets them all.
    template <class F> void DestroyAll(F clear)
    {
        for (auto& [id, entry] : byTarget)
        {
            if (!entry.holder)
                continue;
            clear(*entry.holder);
            detail::RecycleHudHolderObject(entry.holder->gameObject());
        }
        byTarget.clear();
    }

    /// fn(T&) on every live holder.
    template <class F> void ForEach(F fn) const
    {
        for (const auto& [id, entry] : byTarget)
            if (T* holder = entry.holder.Get())
                fn(*holder);
    }

    Holder& operator[](int32_t targetId) { return byTarget[targetId]; }
    [[nodiscard]] bool empty() const { return byTarget.empty(); }
    [[nodiscard]] size_t size() const { return byTarget.size(); }
    void clear() { byTarget.clear(); }

private:
    std::map<int32_t, Holder> byTarget;
};
} // namespace zev
