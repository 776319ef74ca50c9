/*
 * Works out which growth steps are open to a general right now, and which message refuses a
 * level-up. A check typically tests its unlock gate first, then the limits, then the cost, and
 * ends with false as soon as a record it needs is absent. Facts about the general come from the
 * record passed in, while player, rules, stage, inventory and soul counts are read from the source
 * on each call, so no answer is cached. The equipment and skill hints fan out to free helpers,
 * which get the source as an argument because the class keeps it private.
 */
#include "generals/cards/wujiang_detail_checks.h"

#include "city/kit/window_kit.h"
#include "core/parse.h"
#include "gamedata/tables/general_tables.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/wujiang_state_source.h"

#include <algorithm>

namespace zev
{
std::string LevelupStatusKey(int32_t status)
{
    return kit::StatusKey("wuJiangLevelupStatus", status);
}

std::string LevelupRefusal(LevelupPath path, bool potionHeld, int32_t playerLevel, int32_t wuJiangLevel,
                           int32_t maxWuJiangLevel)
{
    // The numbers passed here are the same status numbers that a reply uses, so a local refusal
    // and a server refusal share their texts.
    if (!potionHeld)
        return LevelupStatusKey(4);
    // With the player at 7, a single potion is still accepted for a general at 9 but refused at
    // 10; the other two paths already refuse at 8. Equal levels are not refused on any path.
    const bool passesPlayer = path == LevelupPath::Single
                                  ? wuJiangLevel > playerLevel && (playerLevel > 9 || wuJiangLevel > 9)
                                  : playerLevel < wuJiangLevel;
    if (passesPlayer)
        return LevelupStatusKey(3);
    // Reached only when the player's rule did not refuse, so a general that breaks both limits
    // gets key 3, not key 2.
    if (wuJiangLevel >= maxWuJiangLevel)
        return LevelupStatusKey(2);
    return {};
}

// Both limits are inclusive. Stage ids are compared as plain numbers, so the gate relies on later
// stages having higher ids.
bool WuJiangDetailChecks::Unlocked(int32_t level, int32_t stageId) const
{
    const Ref<ZevPlayerInfo> player = source.ZevPlayerInfo();
    if (!player || player->Level < level)
        return false;
    return source.CurrentLevelId() >= stageId;
}

// An empty id and an item absent from the inventory both count as 0, so callers can compare with a
// needed amount without testing for null.
int32_t WuJiangDetailChecks::HeldCount(const Text& itemId) const
{
    if (itemId.IsNullOrEmpty())
        return 0;
    const Ref<ZevPackageItemInfo> item = source.ZevGetPackageItem(itemId);
    return item ? item->count : 0;
}

bool WuJiangDetailChecks::IsHeld(const Text& itemId) const
{
    return HeldCount(itemId) > 0;
}

Ref<ZevYaoShuiItem> WuJiangDetailChecks::HeldYaoShui(const List<Ref<ZevYaoShuiItem>>& yaoshuis) const
{
    for (const auto& potion : yaoshuis)
        if (potion && IsHeld(potion->name))
            return potion;
    return nullptr;
}

// Stricter than LevelupRefusal: a general level with the player, say both at 30, gets false here,
// while the refusal would still let the request go if the top level is higher.
bool WuJiangDetailChecks::CanLevelupWuJiang(const ZevWuJiang& wuJiang, const List<Ref<ZevYaoShuiItem>>& yaoshuis) const
{
    const auto rules = source.ZevSysInfo();
    const auto player = source.ZevPlayerInfo();
    if (!rules || !player || !HeldYaoShui(yaoshuis) || !Unlocked(rules->levelupLevel, rules->levelupLevelId))
        return false;
    // A general without detail counts as level 0.
    const int32_t level = wuJiang.detail ? wuJiang.detail->level : 0;
    return level < player->Level && level < rules->maxWuJiangLevel;
}

bool WuJiangDetailChecks::CanStarupWuJiang(const ZevWuJiang& wuJiang) const
{
    const auto rules = source.ZevSysInfo();
    if (!rules || !Unlocked(rules->starupLevel, rules->starupLevelId))
        return false;
    // Two records of the same general meet here: the souls owned come from the summary in the
    // source, the souls needed and the star from the full record.
    const Ref<WuJiangBase> summary = source.ZevGetWuJiang(wuJiang.name.view());
    const int32_t star = wuJiang.detail ? wuJiang.detail->star : 0;
    return summary && summary->soulCount >= wuJiang.nextStarupSoul && star < rules->maxWuJiangStar;
}

// Three separate routes lead to true: enough souls for the next level, star 7 with no awake items
// yet, or exactly 8 active items. The order matters, because the level test in the middle guards
// only the last route.
bool WuJiangDetailChecks::CanAwakeWuJiang(const ZevWuJiang& wuJiang) const
{
    const Ref<ZevWuJiangAwakeInfo>& awake = wuJiang.wujiangAwakeInfo;
    if (!awake)
        return false;
    const Ref<WuJiangBase> summary = source.ZevGetWuJiang(wuJiang.name.view());
    // The material's needed count is compared with the general's souls, not with an inventory
    // item.
    if (awake->level >= 1 && awake->needMat && summary && awake->needMat->needCount <= summary->soulCount &&
        awake->level < awake->Maxlevel)
        return true;
    // Does not look at the awake level, so it also holds at level 0.
    if (wuJiang.detail && wuJiang.detail->star == 7 && awake->curAwakeItems.IsNullOrEmpty())
        return true;
    if (awake->level < 1)
        return false;
    int32_t active = 0;
    for (const auto& item : awake->curAwakeItems)
        if (item && item->isActive)
            ++active;
    return active == 8;
}

// Holding 3 potions of 10 points and 2 of 50 gives 130. A potion listed twice is counted twice.
int32_t WuJiangDetailChecks::UseKillItemGetKillNum(const List<Ref<ZevYaoShuiItem>>& killItems) const
{
    int32_t sum = 0;
    for (const auto& potion : killItems)
        if (potion)
            sum += HeldCount(potion->name) * potion->exp;
    return sum;
}

bool WuJiangDetailChecks::CanKillLevelUp(const ZevWuJiang& wuJiang, const List<Ref<ZevYaoShuiItem>>& killItems) const
{
    const auto rules = source.ZevSysInfo();
    if (!rules || !Unlocked(rules->unlockKillLevel, rules->unlockKillLevelId) ||
        wuJiang.killLevel >= rules->maxKillLevel)
        return false;
    const Ref<ZevKillDetail> next = wuJiang.NextKillDetail(source);
    if (!next)
        return false;
    // With 80 points, 100 needed and potions worth 20, the second test gives true. The inventory
    // is searched only when the general's own points fall short.
    return wuJiang.killNum >= next->killNum || wuJiang.killNum + UseKillItemGetKillNum(killItems) >= next->killNum;
}

bool WuJiangDetailChecks::HorseHint(const ZevWuJiang& wuJiang) const
{
    const auto rules = source.ZevSysInfo();
    const auto player = source.ZevPlayerInfo();
    if (!rules || !player || player->Level <= rules->unlockFightSoulLevel ||
        source.CurrentLevelId() < rules->unlockFightSoulLevelId)
        return false;
    // A horse record with an empty name counts as no horse.
    return !wuJiang.horse || wuJiang.horse->horseName.IsNullOrEmpty();
}

// CanEquipFightSoul belongs to the summary type, so a temporary summary is built that carries just
// the types of the souls already worn. Its other fields stay as constructed, so the check must not
// come to depend on them. Slots without a soul item are left out.
bool WuJiangDetailChecks::CanEatFightSoul(const ZevWuJiang& wuJiang) const
{
    WuJiangBase summary;
    summary.equipedSoulTypes = List<int32_t>::New();
    for (const auto& soul : wuJiang.fightSouls)
        if (soul && soul->soulItem)
            summary.equipedSoulTypes.Add(soul->soulItem->type);
    return summary.CanEquipFightSoul(source);
}

bool WuJiangDetailChecks::CanExclusiveWeapon(const ZevWuJiang& wuJiang,
                                             const ExclusiveWeaponsAttributeResp* weapons) const
{
    if (!weapons)
        return false;
    // The first entry with the general's name decides; later ones are not read.
    for (const auto& weapon : weapons->exclusiveWeapons)
        if (weapon && weapon->wuJiangName == wuJiang.name)
            return weapon->weaponState == 3;
    return false;
}

namespace
{
// The piece must be strictly below the general's level, while silver may match the price exactly.
// With a general at 20, a piece at 19 costing 500 passes with 500 silver, and a piece at 20 does
// not.
bool CanLevelUpEquip(const WuJiangDetailChecks& checks, const WuJiangStateSource& source, const ZevWuJiang& wuJiang,
                     const Ref<ZevEquipment>& equip)
{
    const auto rules = source.ZevSysInfo();
    const auto player = source.ZevPlayerInfo();
    if (!rules || !player || !equip || !equip->detail || !wuJiang.detail ||
        !checks.Unlocked(rules->equipupLevel, rules->equipupLevelId))
        return false;
    return equip->detail->level < wuJiang.detail->level && player->silver >= equip->nextLevelMoney;
}

// A null material means false, not "nothing needed".
bool HasMaterial(const WuJiangDetailChecks& checks, const Ref<ZevUseMaterial>& mat)
{
    return mat && checks.HeldCount(mat->name) >= mat->needCount;
}

bool CanBreakupEquip(const WuJiangDetailChecks& checks, const WuJiangStateSource& source, const ZevWuJiang& wuJiang,
                     const Ref<ZevEquipment>& equip, const Ref<ZevUseMaterial>& mat1, const Ref<ZevUseMaterial>& mat2,
                     int32_t needLevel)
{
    const auto rules = source.ZevSysInfo();
    if (!rules || !equip || !equip->detail || !wuJiang.detail ||
        !checks.Unlocked(rules->weaponupLevel, rules->weaponupLevelId))
        return false;
    if (!HasMaterial(checks, mat1) || !HasMaterial(checks, mat2))
        return false;
    // The general's break level may equal the piece's: with the general at 3, a piece at 3 passes
    // and one at 4 does not.
    return equip->detail->breakLevel < rules->maxEquipStar && wuJiang.CurBreakLevel() >= equip->detail->breakLevel &&
           wuJiang.detail->level >= needLevel;
}

// Reads the highest skill level allowed at the current break level. The caller must have checked
// skill.detail. A cell that is not a number gives 0, which closes the level-up route in CanSkillup
// for levels from 0 up.
int32_t SkillBreakLevelCap(const WuJiangStateSource& source, const ZevSkill& skill)
{
    const Text cell = source.GetItem("skillbreakuplevel", Text(std::to_string(skill.detail->breakLevel)), "level");
    return ParseInt32Or(cell, 0);
}

// A skill can move on in two ways, split by its cap. At cap 20, a skill at 19 can level up, while
// one at exactly 20 can only break through.
bool CanSkillup(const WuJiangDetailChecks& checks, const WuJiangStateSource& source, const ZevWuJiang& wuJiang,
                const Ref<ZevSkill>& skill, const Ref<ZevUseMaterial>& mat, int32_t cost)
{
    const auto rules = source.ZevSysInfo();
    const auto player = source.ZevPlayerInfo();
    if (!rules || !player || !skill || !skill->detail || !wuJiang.detail ||
        !checks.Unlocked(rules->skillupLevel, rules->skillupLevelId))
        return false;
    // Types other than 1 and 2 fall to the third unlock level.
    const int32_t needBreak =
        skill->type == 1 ? rules->unlockSkill0 : (skill->type == 2 ? rules->unlockSkill1 : rules->unlockSkill2);
    // A skill at the top level stops here, so it cannot break through either.
    if (wuJiang.CurBreakLevel() < needBreak || skill->detail->level >= rules->maxSkillLevel)
        return false;
    const int32_t cap = SkillBreakLevelCap(source, *skill);
    if (skill->detail->level < cap && player->skillNum >= 1 && skill->detail->level < wuJiang.detail->level &&
        player->silver >= cost)
        return true;
    if (skill->detail->breakLevel >= rules->maxSkillBreakLevel)
        return false;
    // A skill below its cap that lacked a point, silver or general level also gets this far, and
    // the equality turns it away. Breaking through looks at the material only, not at silver,
    // skill points or the general's level.
    return HasMaterial(checks, mat) && skill->detail->level == cap;
}
} // namespace

// Each piece is passed with its own materials and required level, so the arguments of one call
// must stay together. A missing piece just makes its own calls false.
bool WuJiangDetailChecks::EquipHint(const ZevWuJiang& w) const
{
    return CanBreakupEquip(*this, source, w, w.weapon, w.weaponMat1, w.weaponMat2, w.nextBreakWeaponLevel) ||
           CanBreakupEquip(*this, source, w, w.cloth, w.clothMat1, w.clothMat2, w.nextBreakClothLevel) ||
           CanBreakupEquip(*this, source, w, w.accessory, w.accMat1, w.accMat2, w.nextBreakAccLevel) ||
           CanLevelUpEquip(*this, source, w, w.weapon) || CanLevelUpEquip(*this, source, w, w.cloth) ||
           CanLevelUpEquip(*this, source, w, w.accessory);
}

bool WuJiangDetailChecks::SkillHint(const ZevWuJiang& w) const
{
    return CanSkillup(*this, source, w, w.activeSkill, w.activeSkillMat, w.activeSkillCost) ||
           CanSkillup(*this, source, w, w.autoSkill1, w.autoSkill1Mat, w.autoSkill1Cost) ||
           CanSkillup(*this, source, w, w.autoSkill2, w.autoSkill2Mat, w.autoSkill2Cost);
}
bool WuJiangDetailChecks::BookCanResearch(const ZevWuJiang& wuJiang) const
{
    const auto& books = wuJiang.bookTechs;
    const auto any = [&books](const auto& test)
    { return std::any_of(books.begin(), books.end(), [&](const Ref<ZevBookTech>& b) { return b && test(*b); }); };
    // The flag alone is enough; no material is looked up for it.
    if (any([](const ZevBookTech& b) { return b.isBreakUp; }))
        return true;
    if (any([this](const ZevBookTech& b) { return b.isActive && b.level < b.maxLevel && IsHeld(b.researchMat); }))
        return true;
    return any([this](const ZevBookTech& b)
               { return !b.isActive && IsHeld(ZevBookTechTbl::GetBookName(b.techType)); });
}

// False for an empty list; null entries are skipped.
bool WuJiangDetailChecks::CanDestinyLevelUp(const List<Ref<ZevDestiny>>& collected) const
{
    return std::any_of(collected.begin(), collected.end(),
                       [this](const Ref<ZevDestiny>& d) { return d && d->CanlevelUp(source); });
}
} // namespace zev
