// The operations of the general records that read beyond the record: fight power, the growth checks
// behind a general's red dot and the battle-spirit steps. Their input comes through WuJiangStateSource.

#include "core/parse.h"
#include "core/util/utils.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/wujiang_state_source.h"

#include <array>

namespace zev
{
namespace
{
// The unlock gate of a feature: the player's level reaches the level field, then the current stage id
// reaches the stage field. Without the player or the rule record nothing is unlocked.
bool Unlocked(const WuJiangStateSource& source, int32_t ZevSysInfo::*levelField, int32_t ZevSysInfo::*stageField)
{
    const auto player = source.ZevPlayerInfo();
    const auto rules = source.ZevSysInfo();
    if (!player || !rules)
        return false;
    return player->Level >= (*rules).*levelField && source.CurrentLevelId() >= (*rules).*stageField;
}

int32_t PlayerLevel(const WuJiangStateSource& source)
{
    const auto player = source.ZevPlayerInfo();
    return player ? player->Level : 0;
}

int64_t PlayerSilver(const WuJiangStateSource& source)
{
    const auto player = source.ZevPlayerInfo();
    return player ? player->silver : 0;
}

// The "level" cell of the skill break-level table: the highest skill level of that break level.
// INT32_MIN when the row is missing or the cell is not a number, so that no level passes it.
int32_t SkillLevelCap(const WuJiangStateSource& source, int32_t skillBreakLevel)
{
    int32_t cap = 0;
    const Text cell = source.GetItem("skillbreakuplevel", Text(std::to_string(skillBreakLevel)), "level");
    return TryParseInt32(cell, cap) ? cap : INT32_MIN;
}

// A material count read from a table. A cell that is not a number asks for more than anyone holds.
int32_t CountCell(const Text& cell)
{
    int32_t count = 0;
    return TryParseInt32(cell, count) ? count : INT32_MAX;
}

Ref<ZevKillDetail> FindKillDetail(const List<Ref<ZevKillDetail>>& details, int64_t level)
{
    for (const auto& d : details)
        if (d && d->level == level)
            return d;
    return nullptr;
}
} // namespace

int32_t WuJiangBase::Fight(const WuJiangStateSource& source) const
{
    return source.ZevgetFight(name, fight, FactionSkillFightRate + countryFightRate);
}

int64_t WuJiangBase::GetFight(const WuJiangStateSource& source) const
{
    return source.ZevgetLongFight(name, fight, FactionSkillFightRate + countryFightRate);
}

bool WuJiangBase::Hint(const WuJiangStateSource& source) const
{
    return isWuJiang && (CanStarUp(source) || CanLevelUp(source) || CanBreakUp(source) || CanSkillUp(source) ||
                         CanEquipFightSoul(source));
}

bool WuJiangBase::CanStarUp(const WuJiangStateSource& source) const
{
    if (!Unlocked(source, &ZevSysInfo::starupLevel, &ZevSysInfo::starupLevelId))
        return false;
    return soulCount >= nextStarupSoul && star < source.ZevSysInfo()->maxWuJiangStar;
}

bool WuJiangBase::CanLevelUp(const WuJiangStateSource& source) const
{
    if (!Unlocked(source, &ZevSysInfo::equipupLevel, &ZevSysInfo::equipupLevelId))
        return false;
    return CanLevelUpEquip(source, weaponLevel, weaponNextMoney) || CanLevelUpEquip(source, armLevel, armNextMoney) ||
           CanLevelUpEquip(source, accLevel, accNextMoney);
}

bool WuJiangBase::CanLevelUpEquip(const WuJiangStateSource& source, int32_t equipLevel, int32_t needMoney) const
{
    // The 64-bit silver against a 32-bit price: more than INT32_MAX silver pays any price.
    return equipLevel < level && PlayerSilver(source) >= static_cast<int64_t>(needMoney);
}

bool WuJiangBase::CanBreakUp(const WuJiangStateSource& source) const
{
    if (!Unlocked(source, &ZevSysInfo::weaponupLevel, &ZevSysInfo::weaponupLevelId))
        return false;
    static constexpr std::string_view table = "wujiangbreakupmat";
    static constexpr std::array<std::string_view, 4> weaponColumns{"weaponMat1", "weaponMat1Count", "weaponMat2",
                                                                   "weaponMat2Count"};
    static constexpr std::array<std::string_view, 4> armColumns{"armMat1", "armMat1Count", "armMat2", "armMat2Count"};
    static constexpr std::array<std::string_view, 4> accColumns{"accMat1", "accMat1Count", "accMat2", "accMat2Count"};
    return CanBreakUpEquip(source, weaponBreakLevel, table, nextBreakWeaponLevel, weaponColumns) ||
           CanBreakUpEquip(source, armBreakLevel, table, nextBreakClothLevel, armColumns) ||
           CanBreakUpEquip(source, accBreakLevel, table, nextBreakAccLevel, accColumns);
}

bool WuJiangBase::CanBreakUpEquip(const WuJiangStateSource& source, int32_t equipBreakLevel, std::string_view table,
                                  int32_t needLevel, std::span<const std::string_view, 4> columns) const
{
    const auto rules = source.ZevSysInfo();
    if (!rules || equipBreakLevel >= rules->maxEquipStar || breakLevel < equipBreakLevel)
        return false;
    const Text key = source.BreakUpMatKey(name, breakLevel);
    const Text mat1 = source.GetItem(table, key, columns[0]);
    const int32_t count1 = CountCell(source.GetItem(table, key, columns[1]));
    const Text mat2 = source.GetItem(table, key, columns[2]);
    const int32_t count2 = CountCell(source.GetItem(table, key, columns[3]));
    return MatEnough(source, mat1, count1) && MatEnough(source, mat2, count2) && level >= needLevel;
}

bool WuJiangBase::MatEnough(const WuJiangStateSource& source, const Text& matName, int32_t needCount)
{
    const auto item = source.ZevGetPackageItem(matName);
    return item && item->count >= needCount;
}

int32_t WuJiangBase::CheckNeedBreakLevel(const WuJiangStateSource& source, int32_t skillType)
{
    const auto rules = source.ZevSysInfo();
    if (!rules)
        return INT32_MAX; // nothing unlocks before the rules arrive
    if (skillType == 1)
        return rules->unlockSkill0;
    if (skillType == 2)
        return rules->unlockSkill1;
    return rules->unlockSkill2;
}

bool WuJiangBase::CanSkillUp(const WuJiangStateSource& source) const
{
    const auto rules = source.ZevSysInfo();
    if (!rules)
        return false;
    return CanSkillup(source, skill0BreakLevel, skill0Level, 0, skill0Money, rules->unlockSkill0) ||
           CanSkillup(source, skill1BreakLevel, skill1Level, 1, skill1Money, rules->unlockSkill1) ||
           CanSkillup(source, skill2BreakLevel, skill2Level, 2, skill2Money, rules->unlockSkill2);
}

bool WuJiangBase::CanSkillup(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                             int32_t skillId, int32_t money, int32_t unlockBreakLevel) const
{
    if (!Unlocked(source, &ZevSysInfo::skillupLevel, &ZevSysInfo::skillupLevelId))
        return false;
    const auto rules = source.ZevSysInfo();
    if (breakLevel < unlockBreakLevel || rules->maxSkillLevel <= skillLevel)
        return false;
    if (CanSkillLevelup(source, skillBreakLevel, skillLevel, money))
        return true;
    if (skillBreakLevel < rules->maxSkillBreakLevel)
        return CanSkillUpgrade(source, skillBreakLevel, skillLevel, skillId);
    return false;
}

bool WuJiangBase::CanSkillLevelup(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                                  int32_t money) const
{
    const auto player = source.ZevPlayerInfo();
    if (!player)
        return false;
    return skillLevel < SkillLevelCap(source, skillBreakLevel) && skillLevel < level && player->skillNum >= 1 &&
           player->silver >= static_cast<int64_t>(money);
}

bool WuJiangBase::CanSkillUpgrade(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                                  int32_t skillType) const
{
    if (skillLevel != SkillLevelCap(source, skillBreakLevel))
        return false;
    static constexpr std::string_view table = "wujiangskillupmat";
    const Text key = source.SkillUpMatKey(name, skillType, skillBreakLevel);
    return MatEnough(source, source.GetItem(table, key, "skillMat"),
                     CountCell(source.GetItem(table, key, "skillMatCount")));
}

bool WuJiangBase::CanEquipFightSoul(const WuJiangStateSource& source) const
{
    if (!Unlocked(source, &ZevSysInfo::unlockFightSoulLevel, &ZevSysInfo::unlockFightSoulLevelId))
        return false;
    if (!source.ZevExistCanEquipFightSoul(equipedSoulTypes))
        return false;
    const auto rules = source.ZevSysInfo();
    const int32_t slotLevels[] = {rules->fightSoul0Level, rules->fightSoul1Level, rules->fightSoul2Level,
                                  rules->fightSoul3Level, rules->fightSoul4Level};
    const auto count = static_cast<int64_t>(equipedSoulTypes.Count());
    const int32_t playerLevel = PlayerLevel(source);
    for (int32_t i = 0; i < 5; ++i)
        if (count <= i && playerLevel >= slotLevels[i])
            return true;
    return false;
}

bool WuJiangBase::CanLevelUpWuJiang(const WuJiangStateSource& source) const
{
    bool held = false;
    for (const auto& potion : source.ZevGetYaoShuis())
        if (potion && MatEnough(source, potion->name, 1))
        {
            held = true;
            break;
        }
    if (!held || !Unlocked(source, &ZevSysInfo::levelupLevel, &ZevSysInfo::levelupLevelId))
        return false;
    return level < PlayerLevel(source) && level < source.ZevSysInfo()->maxWuJiangLevel;
}

int32_t ZevWuJiang::Fight(const WuJiangStateSource& source) const
{
    const float rate =
        factionSkill && factionSkill->factionSkillTotalAdd ? factionSkill->factionSkillTotalAdd->fightRate : 0.0f;
    return source.ZevgetFight(name, detail ? detail->fight : 0, rate + countryFightRate);
}

int64_t ZevWuJiang::GetFight(const WuJiangStateSource& source) const
{
    const float rate =
        factionSkill && factionSkill->factionSkillTotalAdd ? factionSkill->factionSkillTotalAdd->fightRate : 0.0f;
    return source.ZevgetLongFight(name, detail ? detail->fight : 0, rate + countryFightRate);
}

bool ZevWuJiang::IsEqual(const Ref<ZevWuJiang>& wuJiang) const
{
    return wuJiang && LocalUtils::Utils::IsStrEqual(name, wuJiang->name);
}

Ref<ZevKillDetail> ZevWuJiang::PreKillDetail() const
{
    return FindKillDetail(killDetails, static_cast<int64_t>(killLevel) - 1);
}

Ref<ZevKillDetail> ZevWuJiang::CurKillDetail() const
{
    return FindKillDetail(killDetails, killLevel);
}

Ref<ZevKillDetail> ZevWuJiang::NextKillDetail(const WuJiangStateSource& source) const
{
    const auto rules = source.ZevSysInfo();
    if (rules && killLevel >= rules->maxKillLevel)
        return killDetails.IsNullOrEmpty() ? nullptr : killDetails[killDetails.Count() - 1];
    return FindKillDetail(killDetails, static_cast<int64_t>(killLevel) + 1);
}
} // namespace zev
