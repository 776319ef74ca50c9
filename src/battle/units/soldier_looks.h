#pragma once

#include "battle/units/soldier.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class Material;
class WeaponBinder;
} // namespace zev

namespace zev::looks
{
// The unit's looks, weapons and character effects: the view's side of the record, which its systems ask for.

/// The shaders and colours of a look on the person and weapon materials; scene models never change.
void SwitchShader(Soldier& unit, Soldier::ShaderType type);
void SetPersonShader(Soldier& unit, std::string_view shaderName);
void SetWeaponShader(Soldier& unit, std::string_view shaderName);
/// Person and weapon materials draw at queue; only with the actor render-queue quality switch on.
void SetRenderQueue(Soldier& unit, int32_t queue);
inline void RenderNormalQueue(Soldier& unit)
{
    SetRenderQueue(unit, 2000);
}
inline void RenderLastQueue(Soldier& unit)
{
    SetRenderQueue(unit, 4000);
}
/// "_LocalIntensity" on the whole-body material, else on the head and body materials when both exist.
void SetLocalIntensity(Soldier& unit, float factor);
/// The hit tint fading from full to none over seconds of game time.
void PlayHitHighlightFX(Soldier& unit, float seconds);
/// Shows the main-skill-ready marker once while canUse stays true; false ends it.
void HintUseMainSkill(Soldier& unit, bool canUse);
void PlayWin2(Soldier& unit);
/// Equips each hand whose name is not empty, freeing the hand's previous weapon.
void BindWeapon(Soldier& unit, const std::string& leftName, const std::string& rightName);
/// As BindWeapon, for hands whose name differs from the current one.
void ChangeWeapon(Soldier& unit, const std::string& leftName, const std::string& rightName);
/// The weapons' hit volumes on (placed along each weapon first) or off.
void EnableWeaponCollision(Soldier& unit, bool enable);
/// The weapon's scale from its "equip_mod" row and its effect while weapon effects are on.
void RebindWeaponFx(WeaponBinder& weapon, const std::string& weaponName);
/// The star effects of the unit's star grade on its skeleton points, while star effects are on.
void PlayFxOfCharacter(Soldier& unit);
[[nodiscard]] bool HaltFxOfCharacter();
void ReloadSoldierFx(Soldier& unit, const WarriorData& wd);
void ReloadSoldierFxForShow(Soldier& unit, const WarriorData& wd);
/// The whole-body material, else the head and body materials that exist.
[[nodiscard]] std::vector<Material*> PersonMaterials(const Soldier& unit);
[[nodiscard]] std::vector<Material*> WeaponMaterials(const Soldier& unit);
} // namespace zev::looks
