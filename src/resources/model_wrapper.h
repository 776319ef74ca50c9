#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Component;
class GameObject;
struct SkillData;
struct WeaponData;

/// How a unit (general, soldier or boss) is put together from assets: the asset lists to cache
/// before it can appear, and, once cached, its model with materials on the camp's body layer, its
/// bound animations and its weapons. The battle's unit components are reached through
/// `UnitDelegate`. Every list operation skips empty names and names already in the list, unless it
/// says otherwise. Stateless; main thread only.
class ModelWrapper final
{
public:
    /// Model, materials, with withDefaultState the state actions and effects, and always the sounds
    /// and voice lines. bUI3D reads materials from "actor_uimod" when that table exists.
    static void PrepareResOfModel(const Text& characterName, std::vector<std::string>& list, bool withDefaultState,
                                  bool bUI3D);
    /// The star effects of a general, when star effects are on.
    static void PrepareResOfFxOfModel(const Text& characterName, int32_t star, std::vector<std::string>& list);
    static void PrepareResOfSkill(const Text& characterName, const List<Ref<SkillData>>& skill,
                                  std::vector<std::string>& list);
    static void PrepareResOfEquip(const Text& equipFullName, std::vector<std::string>& list);
    static void PrepareResOfBuff(std::vector<std::string>& list);
    /// The skill-range markers (appended without the duplicate check) and the special effects.
    static void PrepareSpecialRes(std::vector<std::string>& resNames);

    /// An active model instance from the cache, its materials bound shared on the camp's body
    /// layer; null when the cache cannot create it.
    static GameObject* CreateModel3D(const Text& characterName, int32_t camp, bool b3dUI);
    /// The unit's animation component with actionName bound to id; null when the battle's
    /// animation hooks are not filled.
    static Component* BindAni(GameObject& gb, int32_t id, const Text& actionName, float fadeLength);
    static Component* BindState(GameObject& gb, int32_t id, const Text& characterName, const Text& stateName,
                                float fadeLength);
    /// The weapon binder on the hand node "PropR" or "PropL", for camp 0; null without that node.
    static Component* EquipWeapon(GameObject& gb, const Text& wepFullName, bool isRightHand);
    /// The same for a weapon record, scaled by its "equip_mod" row and with its effect when weapon
    /// effects are on.
    static Component* EquipWeapon(GameObject& gb, const WeaponData& wepData, bool isRightHand, int32_t camp,
                                  bool withColldier);
};
} // namespace zev
