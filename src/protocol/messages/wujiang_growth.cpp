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
    // Both limits are inclusive: with limits of level 10 and stage 5, level 10 at stage 5 passes
    // and level 9 fails at any stage.
    return player->Level >= (*rules).*levelField && source.CurrentLevelId() >= (*rules).*stageField;
}

int32_t PlayerLevel(const WuJiangStateSource& source)
{
    const auto player = source.ZevPlayerInfo();
    return player ? player->Level : 0;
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

// Returns the first match in list order and skips null entries; a later step with the same level
// is never reached. The level is 64-bit so that callers can pass a neighbour of any 32-bit level
// without overflow.
Ref<ZevKillDetail> FindKillDetail(const List<Ref<ZevKillDetail>>& details, int64_t level)
{
    for (const auto& d : details)
        if (d && d->level == level)
            return d;
    return nullptr;
}
} // namespace

// The two rates are percentage points and are added, not multiplied: 1.5 and 2.0 reach the source
// as 3.5. The result is saturated to 32 bits.
int32_t WuJiangBase::Fight(const WuJiangStateSource& source) const
{
    return source.ZevgetFight(name, fight, FactionSkillFightRate + countryFightRate);
}

// Passes the same base and summed rate as Fight but keeps the 64-bit result, so the two differ
// once the power exceeds INT32_MAX.
int64_t WuJiangBase::GetFight(const WuJiangStateSource& source) const
{
    return source.ZevgetLongFight(name, fight, FactionSkillFightRate + countryFightRate);
}

namespace
{
// The player and rule records and the stage, read once for all of a general's checks (each read hands out
// shared records).
struct Gates
{
    // Reads the player, the rules and the stage once. The held references keep both records alive
    // for as long as the checks use them.
    explicit Gates(const WuJiangStateSource& source)
        : player(source.ZevPlayerInfo()), rules(source.ZevSysInfo()), stage(source.CurrentLevelId())
    {
    }

    // The unlock gate of a feature: the player's level reaches the level field, then the current stage id
    // reaches the stage field. Without the player or the rule record nothing is unlocked.
    [[nodiscard]] bool Unlocked(int32_t ZevSysInfo::*levelField, int32_t ZevSysInfo::*stageField) const
    {
        // The null tests must come first, as the rest dereferences both records. Callers rely on
        // this too: after a true result they use g.rules without testing it again.
        return player && rules && player->Level >= (*rules).*levelField && stage >= (*rules).*stageField;
    }
    [[nodiscard]] int32_t Level() const { return player ? player->Level : 0; }
    // A missing player counts as holding 0 silver, so every positive price is refused.
    [[nodiscard]] int64_t Silver() const { return player ? player->silver : 0; }

    Ref<ZevPlayerInfo> player;
    Ref<ZevSysInfo> rules;
    int32_t stage;
};

bool StarUp(const WuJiangBase& w, const Gates& g)
{
    if (!g.Unlocked(&ZevSysInfo::starupLevel, &ZevSysInfo::starupLevelId))
        return false;
    // Souls may exactly equal the need, but the star must be strictly below the top: with a top of
    // 5, a general at star 5 is refused whatever souls it has.
    return w.soulCount >= w.nextStarupSoul && w.star < g.rules->maxWuJiangStar;
}

// The 64-bit silver against a 32-bit price: more than INT32_MAX silver pays any price.
bool LevelUpEquip(const WuJiangBase& w, const Gates& g, int32_t equipLevel, int32_t needMoney)
{
    // A piece must be strictly below the general's level: for a level 20 general, a piece at 19
    // can rise and one at 20 cannot. The price may use up all the silver.
    return equipLevel < w.level && g.Silver() >= static_cast<int64_t>(needMoney);
}

// One piece that can rise is enough. Each price is compared with the full silver by itself, so a
// true result does not mean that all three can be paid for.
bool LevelUp(const WuJiangBase& w, const Gates& g)
{
    if (!g.Unlocked(&ZevSysInfo::equipupLevel, &ZevSysInfo::equipupLevelId))
        return false;
    return LevelUpEquip(w, g, w.weaponLevel, w.weaponNextMoney) || LevelUpEquip(w, g, w.armLevel, w.armNextMoney) ||
           LevelUpEquip(w, g, w.accLevel, w.accNextMoney);
}

// Checks one piece of equipment against the two materials of its table row. The columns must come
// as first material, its count, second material, its count, because they are read by index. The
// feature's unlock gate is not tested here; BreakUp does that before calling.
bool BreakUpEquip(const WuJiangBase& w, const WuJiangStateSource& source, const Gates& g, int32_t equipBreakLevel,
                  std::string_view table, int32_t needLevel, std::span<const std::string_view, 4> columns)
{
    // The piece must be below the top star and not above the general's own break level: at general
    // break level 2, a piece at 2 goes on and one at 3 stops. Leaving here also avoids the table
    // reads for a piece that cannot break up.
    if (!g.rules || equipBreakLevel >= g.rules->maxEquipStar || w.breakLevel < equipBreakLevel)
        return false;
    // The row is chosen by the general's name and the general's break level; the piece only
    // decides which columns are read.
    const Text key = source.BreakUpMatKey(w.name, w.breakLevel);
    const Text mat1 = source.GetItem(table, key, columns[0]);
    const int32_t count1 = CountCell(source.GetItem(table, key, columns[1]));
    const Text mat2 = source.GetItem(table, key, columns[2]);
    const int32_t count2 = CountCell(source.GetItem(table, key, columns[3]));
    // Both materials must be held. An unreadable count has become INT32_MAX by now, so it fails
    // against any smaller stack.
    return WuJiangBase::MatEnough(source, mat1, count1) && WuJiangBase::MatEnough(source, mat2, count2) &&
           w.level >= needLevel;
}

bool BreakUp(const WuJiangBase& w, const WuJiangStateSource& source, const Gates& g)
{
    if (!g.Unlocked(&ZevSysInfo::weaponupLevel, &ZevSysInfo::weaponupLevelId))
        return false;
    static constexpr std::string_view table = "wujiangbreakupmat";
    // The order within each array is fixed by BreakUpEquip, which reads names at 0 and 2 and
    // counts at 1 and 3.
    static constexpr std::array<std::string_view, 4> weaponColumns{"weaponMat1", "weaponMat1Count", "weaponMat2",
                                                                   "weaponMat2Count"};
    static constexpr std::array<std::string_view, 4> armColumns{"armMat1", "armMat1Count", "armMat2", "armMat2Count"};
    static constexpr std::array<std::string_view, 4> accColumns{"accMat1", "accMat1Count", "accMat2", "accMat2Count"};
    return BreakUpEquip(w, source, g, w.weaponBreakLevel, table, w.nextBreakWeaponLevel, weaponColumns) ||
           BreakUpEquip(w, source, g, w.armBreakLevel, table, w.nextBreakClothLevel, armColumns) ||
           BreakUpEquip(w, source, g, w.accBreakLevel, table, w.nextBreakAccLevel, accColumns);
}

// Tests an ordinary level gain inside the current break level. It needs the player record for
// skill points and silver, but neither the rules nor the unlock gate, which Skillup covers.
bool SkillLevelup(const WuJiangBase& w, const WuJiangStateSource& source, const Gates& g, int32_t skillBreakLevel,
                  int32_t skillLevel, int32_t money)
{
    if (!g.player)
        return false;
    // The level must be strictly below both the cap and the general's level. With a cap of 10 and
    // a level 20 general, skill level 9 passes and 10 fails; a cap of INT32_MIN from a missing row
    // fails every level.
    return skillLevel < SkillLevelCap(source, skillBreakLevel) && skillLevel < w.level && g.player->skillNum >= 1 &&
           g.player->silver >= static_cast<int64_t>(money);
}

// Tests the step to the next skill break level. Only the material counts here; silver, skill
// points and the top break level play no part.
bool SkillUpgrade(const WuJiangBase& w, const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                  int32_t skillType)
{
    // A skill has to stand exactly at its cap. With a missing cap row the comparison is against
    // INT32_MIN, which no ordinary level equals, so the step is refused.
    if (skillLevel != SkillLevelCap(source, skillBreakLevel))
        return false;
    static constexpr std::string_view table = "wujiangskillupmat";
    const Text key = source.SkillUpMatKey(w.name, skillType, skillBreakLevel);
    return WuJiangBase::MatEnough(source, source.GetItem(table, key, "skillMat"),
                                  CountCell(source.GetItem(table, key, "skillMatCount")));
}

// Joins the two ways a skill can advance: a level below the cap, or a break-up at the cap. The
// unlock gate must run first, because a true result also proves that g.rules is set for the limits
// read below it.
bool Skillup(const WuJiangBase& w, const WuJiangStateSource& source, const Gates& g, int32_t skillBreakLevel,
             int32_t skillLevel, int32_t skillId, int32_t money, int32_t unlockBreakLevel)
{
    if (!g.Unlocked(&ZevSysInfo::skillupLevel, &ZevSysInfo::skillupLevelId))
        return false;
    // The general's break level may equal the unlock level, but a skill already at the overall
    // maximum is refused before any table is read.
    if (w.breakLevel < unlockBreakLevel || g.rules->maxSkillLevel <= skillLevel)
        return false;
    if (SkillLevelup(w, source, g, skillBreakLevel, skillLevel, money))
        return true;
    // Also reached by a skill below its cap that lacks points or silver. SkillUpgrade then refuses
    // it because its level differs from the cap, so a failed level gain never turns into a
    // break-up.
    if (skillBreakLevel < g.rules->maxSkillBreakLevel)
        return SkillUpgrade(w, source, skillBreakLevel, skillLevel, skillId);
    return false;
}

bool SkillUp(const WuJiangBase& w, const WuJiangStateSource& source, const Gates& g)
{
    // This test cannot be left to the gate inside Skillup: the unlock levels are read from the
    // rules as arguments, before that gate runs.
    if (!g.rules)
        return false;
    const ZevSysInfo& rules = *g.rules;
    // The literal 0, 1 or 2 selects the skill in the material row key, so it must match the skill
    // whose fields are passed with it.
    return Skillup(w, source, g, w.skill0BreakLevel, w.skill0Level, 0, w.skill0Money, rules.unlockSkill0) ||
           Skillup(w, source, g, w.skill1BreakLevel, w.skill1Level, 1, w.skill1Money, rules.unlockSkill1) ||
           Skillup(w, source, g, w.skill2BreakLevel, w.skill2Level, 2, w.skill2Money, rules.unlockSkill2);
}

// Needs two things at once: a held soul of a type not yet equipped, and a free slot that the
// player's level has opened.
bool EquipFightSoul(const WuJiangBase& w, const WuJiangStateSource& source, const Gates& g)
{
    if (!g.Unlocked(&ZevSysInfo::unlockFightSoulLevel, &ZevSysInfo::unlockFightSoulLevelId))
        return false;
    if (!source.ZevExistCanEquipFightSoul(w.equipedSoulTypes))
        return false;
    const ZevSysInfo& rules = *g.rules;
    // The index is the slot number, and the loop below runs over exactly these five entries.
    const int32_t slotLevels[] = {rules.fightSoul0Level, rules.fightSoul1Level, rules.fightSoul2Level,
                                  rules.fightSoul3Level, rules.fightSoul4Level};
    const auto count = static_cast<int64_t>(w.equipedSoulTypes.Count());
    const int32_t playerLevel = g.Level();
    // The number of equipped souls marks the first free slot. With 1 equipped, a player at level
    // 30 and slot levels 10, 20 and 40, slot 0 is taken and slot 1 answers true. With 5 equipped
    // no index qualifies.
    for (int32_t i = 0; i < 5; ++i)
        if (count <= i && playerLevel >= slotLevels[i])
            return true;
    return false;
}
} // namespace

bool WuJiangBase::Hint(const WuJiangStateSource& source) const
{
    // A general that is not owned is answered before the source is read at all.
    if (!isWuJiang)
        return false;
    const Gates g(source);
    // Evaluation stops at the first check that holds. The star and equipment level checks use only
    // the general and the gates, so they come before those that read table cells and the
    // inventory.
    return StarUp(*this, g) || LevelUp(*this, g) || BreakUp(*this, source, g) || SkillUp(*this, source, g) ||
           EquipFightSoul(*this, source, g);
}

bool WuJiangBase::CanStarUp(const WuJiangStateSource& source) const
{
    return StarUp(*this, Gates(source));
}

bool WuJiangBase::CanLevelUp(const WuJiangStateSource& source) const
{
    return LevelUp(*this, Gates(source));
}

// Applies no unlock gate, only the level and the silver. A caller that needs the feature to be
// open has to use CanLevelUp.
bool WuJiangBase::CanLevelUpEquip(const WuJiangStateSource& source, int32_t equipLevel, int32_t needMoney) const
{
    return LevelUpEquip(*this, Gates(source), equipLevel, needMoney);
}

bool WuJiangBase::CanBreakUp(const WuJiangStateSource& source) const
{
    return BreakUp(*this, source, Gates(source));
}

// Skips the unlock gate that CanBreakUp applies, but still needs the rule record for the top star.
// The columns must be in the order that BreakUpEquip reads.
bool WuJiangBase::CanBreakUpEquip(const WuJiangStateSource& source, int32_t equipBreakLevel, std::string_view table,
                                  int32_t needLevel, std::span<const std::string_view, 4> columns) const
{
    return BreakUpEquip(*this, source, Gates(source), equipBreakLevel, table, needLevel, columns);
}

// A stack that is not in the inventory is never enough, even for a need of 0. A count equal to the
// need is enough.
bool WuJiangBase::MatEnough(const WuJiangStateSource& source, const Text& matName, int32_t needCount)
{
    const auto item = source.ZevGetPackageItem(matName);
    return item && item->count >= needCount;
}

// The skill type counts from 1 here, while SkillUp numbers the same skills from 0: type 1 reads
// unlockSkill0 and type 2 reads unlockSkill1. Every other value gets unlockSkill2.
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
    return SkillUp(*this, source, Gates(source));
}

// Includes the unlock gate and all limits for one skill, unlike CanSkillLevelup and
// CanSkillUpgrade, which each test a single step.
bool WuJiangBase::CanSkillup(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                             int32_t skillId, int32_t money, int32_t unlockBreakLevel) const
{
    return Skillup(*this, source, Gates(source), skillBreakLevel, skillLevel, skillId, money, unlockBreakLevel);
}

bool WuJiangBase::CanSkillLevelup(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                                  int32_t money) const
{
    return SkillLevelup(*this, source, Gates(source), skillBreakLevel, skillLevel, money);
}

// Builds no gates, as the step reads neither the player nor the rules. The top skill break level
// is therefore not applied here.
bool WuJiangBase::CanSkillUpgrade(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t skillLevel,
                                  int32_t skillType) const
{
    return SkillUpgrade(*this, source, skillBreakLevel, skillLevel, skillType);
}

bool WuJiangBase::CanEquipFightSoul(const WuJiangStateSource& source) const
{
    return EquipFightSoul(*this, source, Gates(source));
}

// True when a usable potion is in the inventory, the feature is unlocked and the general is
// strictly below both the player's level and the top level.
bool WuJiangBase::CanLevelUpWuJiang(const WuJiangStateSource& source) const
{
    bool held = false;
    // One unit of one potion is enough, so the search ends at the first stack found. Null entries
    // are skipped.
    for (const auto& potion : source.ZevGetYaoShuis())
        if (potion && MatEnough(source, potion->name, 1))
        {
            held = true;
            break;
        }
    if (!held || !Unlocked(source, &ZevSysInfo::levelupLevel, &ZevSysInfo::levelupLevelId))
        return false;
    // The rule record is dereferenced without a test because Unlocked returned true, which needs
    // it present. Keep this line after that check.
    return level < PlayerLevel(source) && level < source.ZevSysInfo()->maxWuJiangLevel;
}

// Any missing link in the faction skill chain gives a rate of 0, and a missing detail gives a base
// of 0. A base of 900 with rates 1.0 and 0.5 is passed on as 900 and 1.5.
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

// Compares names only, so two records of one general with different levels are equal. A null
// argument is never equal.
bool ZevWuJiang::IsEqual(const Ref<ZevWuJiang>& wuJiang) const
{
    return wuJiang && LocalUtils::Utils::IsStrEqual(name, wuJiang->name);
}

Ref<ZevKillDetail> ZevWuJiang::PreKillDetail() const
{
    // Widened before the subtraction, so the lowest 32-bit level cannot overflow. At level 1 it
    // looks for a step of level 0 and gives null if there is none.
    return FindKillDetail(killDetails, static_cast<int64_t>(killLevel) - 1);
}

Ref<ZevKillDetail> ZevWuJiang::CurKillDetail() const
{
    return FindKillDetail(killDetails, killLevel);
}

Ref<ZevKillDetail> ZevWuJiang::NextKillDetail(const WuJiangStateSource& source) const
{
    const auto rules = source.ZevSysInfo();
    // At or above the top there is no next level, so the last entry by position is returned,
    // whatever its level, or null for an empty list. Without the rules the top is unknown and the
    // search by level below is used.
    if (rules && killLevel >= rules->maxKillLevel)
        return killDetails.IsNullOrEmpty() ? nullptr : killDetails[killDetails.Count() - 1];
    return FindKillDetail(killDetails, static_cast<int64_t>(killLevel) + 1);
}
} // namespace zev
