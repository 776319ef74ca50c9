#pragma once

#include <string>
#include <string_view>

namespace zev
{
class Component;
class GameObject;
class World;

/// The components the game scene set-up adds by registered type name, so that the boot includes no class of a
/// higher layer. Each one is bound right after it is added (TypeBinders) and remembered, so that the set-up's
/// hooks can ask whether an instance lives. Per Engine; main thread only.
namespace SceneObjects
{
/// The component of the type on the object: the one a template gave it, else a new one, then its binder runs. An
/// unregistered type is logged once per Engine and nothing is added (null).
Component* AddByName(GameObject& object, std::string_view typeName);
/// A new root object of that name, kept across scene loads, with the component of the type (when registered).
GameObject& Create(World& world, std::string name, std::string_view typeName);
/// The newest live component that AddByName gave for the type, or null.
[[nodiscard]] Component* Find(std::string_view typeName);
[[nodiscard]] inline bool Exists(std::string_view typeName)
{
    return Find(typeName) != nullptr;
}
/// Destroys, at once, the object's components of the type; false when it had none.
bool RemoveFrom(GameObject& object, std::string_view typeName);
/// Destroys, at once, every root object of the name that is not already going.
void DestroyRoots(World& world, std::string_view name);
} // namespace SceneObjects
} // namespace zev
