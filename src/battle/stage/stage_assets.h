#pragma once

#include <cstdint>
#include <string_view>

namespace zev
{
class GameObject;
class Transform;

/// The loaded templates and the quality switches as the battle's rule folders reach them: objects a fight holds
/// (a skill's collider, its scope markers) are made, warmed and given back through the stage, so that those folders
/// include nothing of the resource layer. Main thread only.
namespace StageAssets
{
/// An object of the named template from the object cache; null without a cache or template.
GameObject* Create(std::string_view name, bool active, Transform* parent = nullptr);
/// Gives an object made by Create back to the cache; nothing without one.
void Recycle(GameObject& object);
/// Makes count objects of the template ahead of their first use.
void Warmup(std::string_view name, int32_t count);
/// Whether there is an object cache to make objects from.
[[nodiscard]] bool HasCache();
/// The effect-quality switches of the quality level in force.
[[nodiscard]] bool HitFx();
[[nodiscard]] bool ActorShadow();
} // namespace StageAssets
} // namespace zev
