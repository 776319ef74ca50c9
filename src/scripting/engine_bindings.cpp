// The few engine members that the scripts' views use to reach their widgets: a scene object's
// components by registered type name (found or added) and its children by path. Other members of engine objects
// stay reachable through their registered properties and handlers only.
#include "engine/base/ascii.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "scripting/lua_binding.h"

namespace zev::lua
{
namespace
{
bool IsA(const Component& component, std::string_view typeName)
{
    for (const TypeInfo* type = component.typeInfo(); type; type = type->base())
        if (AsciiEqualsIgnoreCase(type->name, typeName))
            return true;
    return false;
}

Component* ComponentNamed(const GameObject& object, const std::string& typeName)
{
    for (Component* component : object.Components())
        if (component && IsA(*component, typeName))
            return component;
    return nullptr;
}

const auto gameObjectBinding =
    Class<GameObject>("GameObject")
        .Property<std::string>(
            "name", [](GameObject& o) { return o.name; }, [](GameObject& o, std::string v) { o.name = std::move(v); })
        .Property<Transform*>(
            "transform", [](GameObject& o) { return &o.transform(); }, [](GameObject&, Transform*) {})
        .Property<bool>(
            "activeSelf", [](GameObject& o) { return o.activeSelf(); }, [](GameObject& o, bool v) { o.SetActive(v); })
        .Function("SetActive", std::function<void(GameObject&, bool)>([](GameObject& o, bool v) { o.SetActive(v); }))
        .Function("GetComponent", std::function<Component*(GameObject&, std::string)>(
                                      [](GameObject& o, std::string typeName) { return ComponentNamed(o, typeName); }))
        // How a script makes the data store: AddComponent("AppData"); null for an unknown type.
        .Function("AddComponent", std::function<Component*(GameObject&, std::string)>(
                                      [](GameObject& o, std::string typeName) { return o.AddComponent(typeName); }));

const auto transformBinding =
    Class<Transform>("Transform")
        .Property<GameObject*>(
            "gameObject", [](Transform& t) { return &t.gameObject(); }, [](Transform&, GameObject*) {})
        .Function("Find", std::function<Transform*(Transform&, std::string)>([](Transform& t, std::string path)
                                                                             { return t.Find(path); }))
        .Function("GetComponent",
                  std::function<Component*(Transform&, std::string)>(
                      [](Transform& t, std::string typeName) { return ComponentNamed(t.gameObject(), typeName); }));
} // namespace
} // namespace zev::lua
