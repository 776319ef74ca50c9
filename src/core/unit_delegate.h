#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class Component;
class GameObject;
class Transform;

/// The battle's unit components as the model code below the battle reaches them: the unit
/// animation component, the weapon binder, the plane shadow and the special-effect list. The
/// battle fills these at start-up; a call before then logs the empty hook and goes on.
/// The local effect player is `EffectHooks::playLocalFx`. Main thread only.
class UnitDelegate final
{
public:
    UnitDelegate() = default;

    /// The unit animation component on obj, added when missing (`AnimationBehaviour::Decorate`).
    inline static Hook<Component*(GameObject& obj)> decorateAnimation;
    /// Binds an animation id of obj's animation component to a clip and its effects (`BindAniAndFx`).
    inline static Hook<void(GameObject& obj, int32_t id, const Text& actionName, float fadeLength,
                                     const Text& fxName, const Text& subFxName)>
        bindAniAndFx;
    /// Plays the animation bound to the id (`AnimationBehaviour::Play`).
    inline static Hook<void(GameObject& obj, int32_t id, bool randomStart, bool fade)> play;
    /// Plays the animation bound to the id with its effects at a speed factor (`AnimationBehaviour::PlayWithFx`).
    inline static Hook<void(GameObject& obj, int32_t id, bool randomStart, bool fade, float speedFactor)>
        playWithFx;
    /// Sets the intensity of the effects of obj's animation component (`AnimationBehaviour::SetIntensity`).
    inline static Hook<void(GameObject& obj, float localIntensity)> setIntensity;
    /// Attaches the named weapon to a hand node for a camp, or gives the binder already there
    /// (`WeaponBinder::Decorate`); null when nothing could be attached.
    inline static Hook<Component*(Transform& hand, const Text& weaponName, int32_t camp)> decorateWeapon;
    /// The weapon-record form, which also gives the binder its owner and, with a collider, a trigger body.
    inline static Hook<Component*(Transform& hand, const Text& weaponName, int32_t camp, bool withCollider)>
        decorateWeaponData;
    /// obj's plane shadow, or a new one at that world height (`PlaneShadow::Decorate`).
    inline static Hook<void(GameObject& obj, float height)> decoratePlaneShadow;
    /// Sets the height of obj's plane shadow; false when obj has none.
    inline static Hook<bool(GameObject& obj, float height)> setShadowHeight;
    /// Appends the battle's special-effect names (`SpecialFX::AddToList`).
    inline static Hook<void(List<Text>& names)> addSpecialFxNames;

    /// Every hook, tied; hooks filled under an Engine end with it.
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
