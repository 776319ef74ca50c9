#pragma once

#include "core/list.h"
#include "core/ref.h"

namespace zev
{
struct AttributeTeamAdd;
struct ExclusiveWeaponsAttributeResp;
struct FactionWeaponAttr;
struct PrestigeInfo;
struct SwornTeamAddValue;
struct WiseSkillPassiveAdd;
struct WuJiangDetailAddAttribute;
struct YybgAddAtrributte;
struct ZevZlzyAttribute;

/// The bonus records that the detail and inheritance windows keep beside a general for its attribute sums:
/// those of the "WuJiangDetailAddAttribute" reply and the exclusive weapons. The windows hold them; the
/// sums only read them. An absent record is counted as no bonus (and logged by the sum that expects it).
struct WuJiangBonusRecords
{
    Ref<ZevZlzyAttribute> zlzyAttirbute;
    Ref<YybgAddAtrributte> yybgAddAtrributte;
    Ref<PrestigeInfo> prestigeInfo;
    Ref<SwornTeamAddValue> swornTeamAddValue;
    Ref<WiseSkillPassiveAdd> wiseSkillPassiveAdd;
    List<Ref<AttributeTeamAdd>> therionBossTeamAdd;
    List<Ref<FactionWeaponAttr>> factionWeaponAttr;
    List<Ref<AttributeTeamAdd>> weaponTrainTeamAdd;
    List<Ref<AttributeTeamAdd>> extraAdd;
    Ref<ExclusiveWeaponsAttributeResp> exclusiveWeaponsResp; ///< null until the weapons arrive
    /// The inheritance window's preview weapons, read instead of `exclusiveWeaponsResp` while `isTempData`.
    Ref<ExclusiveWeaponsAttributeResp> tempExclusiveWeaponsResp;
    bool isTempData = false;

    /// Keeps the records of a "WuJiangDetailAddAttribute" reply (the objects themselves).
    void Take(const WuJiangDetailAddAttribute& reply);
};
} // namespace zev
