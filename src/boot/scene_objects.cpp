/*
 * Turns type names into live components and keeps a record of them per engine. AddByName looks the
 * type up, reuses or adds the component, records it and runs its binder; Create does the same on a
 * new persistent root. Find reads that record, so components added by other means are unknown to
 * it. Removal works on the objects themselves and leaves dead handles behind, which the lookups
 * skip.
 */
#include "boot/scene_objects.h"

#include "core/type_binders.h"
#include "engine/base/ascii.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <map>
#include <set>
#include <typeindex>
#include <vector>

namespace zev
{
namespace
{
struct Made
{
    std::map<std::string, std::vector<Handle<Component>>> byType; // ASCII-lower type name → in creation order
    std::set<std::string> reportedMissing;
};

Made& State()
{
    static detail::PerEngine<Made> state;
    return state.Get();
}

// Compares the exact dynamic type, so a component of a derived class does not count as a match.
Component* OfType(const GameObject& object, const TypeInfo& type)
{
    for (Component* component : object.Components())
        if (std::type_index(typeid(*component)) == type.type)
            return component;
    return nullptr;
}
} // namespace

Component* SceneObjects::AddByName(GameObject& object, std::string_view typeName)
{
    Made& made = State();
    const std::string key = AsciiLower(typeName);
    const TypeInfo* type = TypeRegistry::FindType(typeName);
    // A type registered without a factory is treated like an unknown one.
    if (!type || !type->factory)
    {
        if (made.reportedMissing.insert(key).second)
            LogWarning("the game scene set-up: no class \"" + std::string(typeName) +
                       "\" is part of this program; its objects are made without it");
        return nullptr;
    }
    Component* component = OfType(object, *type);
    if (!component)
        component = type->AddTo(object);
    if (!component)
        return nullptr;
    // Recorded before the binder runs, so a binder that calls Find for this type already gets the
    // component. Dead handles are dropped here, which keeps the list from growing over repeated
    // set-ups.
    auto& list = made.byType[key];
    std::erase_if(list, [](const Handle<Component>& h) { return !h; });
    list.emplace_back(*component);
    TypeBinders::Bind(typeName, *component);
    return component;
}

GameObject& SceneObjects::Create(World& world, std::string name, std::string_view typeName)
{
    GameObject& object = world.CreateObject(std::move(name));
    world.KeepAcrossScenes(object);
    AddByName(object, typeName);
    return object;
}

Component* SceneObjects::Find(std::string_view typeName)
{
    auto& byType = State().byType;
    const auto found = byType.find(AsciiLower(typeName));
    if (found == byType.end())
        return nullptr;
    // Walks from the newest entry back. A component whose object awaits destruction is still
    // reachable by handle but no longer counts.
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
        if (Component* component = it->Get(); component && !component->gameObject().IsPendingDestroy())
            return component;
    return nullptr;
}

bool SceneObjects::RemoveFrom(GameObject& object, std::string_view typeName)
{
    const TypeInfo* type = TypeRegistry::FindType(typeName);
    if (!type)
        return false;
    bool removed = false;
    // Searches afresh after each destruction instead of iterating over a component list that is
    // changing.
    while (Component* component = OfType(object, *type))
    {
        object.world().DestroyImmediate(*component);
        removed = true;
    }
    return removed;
}

void SceneObjects::DestroyRoots(World& world, std::string_view name)
{
    for (GameObject* root : world.Roots())
        if (root->name == name && !root->IsPendingDestroy())
            world.DestroyImmediate(*root);
}
} // namespace zev
