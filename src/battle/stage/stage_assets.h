#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace zev
{
class AnimationClip;
class AudioClip;
class Component;
class FXManager;
class GameObject;
class Text;
class Transform;
struct WeaponData;

/// The loaded assets and the quality switches as the battle's simulation folders reach them: the objects a fight
/// holds (a unit's model and weapon, a skill's collider, its scope markers) and the clips they play are made, warmed
/// and given back through the stage, so that neither the stage nor those folders include anything of the resource
/// layer. The screen's side answers them (battle/view/surroundings/). Main thread only.
namespace StageAssets
{
/// An object of the named template from the object cache; null without a cache or template.
GameObject* Create(std::string_view name, bool active, Transform* parent = nullptr);
/// Gives an object made by Create back to the cache (with the component it is kept under); nothing without one.
void Recycle(GameObject& object, Component* kept = nullptr);
/// Makes count objects of the template ahead of their first use.
void Warmup(std::string_view name, int32_t count);
/// The named material shared onto every renderer of object (a weapon's).
void DecorateSharedMaterial(GameObject& object, std::string_view matFullName);
/// Lets the model code below the battle play its effects through player while player lives.
void OfferEffectPlayer(FXManager& player);
/// Whether there is an object cache to make objects from.
[[nodiscard]] bool HasCache();
[[nodiscard]] std::shared_ptr<const AudioClip> SharedAudioClip(std::string_view name);
[[nodiscard]] std::shared_ptr<const AnimationClip> SharedAnimationClip(std::string_view assetPath);
/// A general's or soldier's model for camp (0 red, 1 black), as the model wrapper builds it.
GameObject* CreateModel3D(const Text& characterName, int32_t camp);
/// The weapon record's binder on the model's hand node; null without that node.
Component* EquipWeapon(GameObject& model, const WeaponData& weapon, bool isRightHand, int32_t camp, bool withCollider);
/// Whether sound is on; false without an audio manager.
[[nodiscard]] bool SoundEnabled();
/// The effect-quality switches of the quality level in force.
[[nodiscard]] bool HitFx();
[[nodiscard]] bool ActorShadow();
[[nodiscard]] bool ActorRenderQueue();
[[nodiscard]] bool FullQiFx();
[[nodiscard]] bool WeaponFx();
[[nodiscard]] bool StarFx();
} // namespace StageAssets
} // namespace zev
