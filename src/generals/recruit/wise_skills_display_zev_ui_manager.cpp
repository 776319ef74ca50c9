/*
 * Fills the skill rows and boss heads of up to three teams on each side of a window. ZevInitOther
 * cuts the template's object lists into own and enemy groups and has to run before the bind
 * methods, which walk those groups. Skill data flows from the formations to one record list per
 * team, then to the team's slots, which are hidden at once and filled when the skill data is
 * loaded. An empty enemy group means that the window has no enemy side, and its binding is
 * skipped.
 */
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "generals/skills/wise_skill_slots.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "ui/template_containers.h"

#include <algorithm>

namespace zev
{
using WiseSkillSlots::Range;

// The containers are told apart by their order on the root object alone. When one is missing, its
// groups stay as they were, which is empty on a new window.
void WiseSkillsDisplayZevUIManager::ZevInitOther()
{
    const std::vector<ObjectListContainer*> containers = gameObject().GetComponents<ObjectListContainer>();
    if (containers.size() > 1)
    {
        const auto& groups = containers[1]->pars;
        _myWiseSkillParents = Range(groups, 0, 3);
        if (groups.size() > 3)
            _enemySkillParents = Range(groups, 3, 6);
    }
    if (containers.size() > 2)
    {
        const auto& bosses = containers[2]->pars;
        bossItems = Range(bosses, 0, 3);
        if (bosses.size() > 3)
            enemyBossItems = Range(bosses, 3, 6);
    }
}

void WiseSkillsDisplayZevUIManager::ZevDeActive()
{
    UIManager::ZevDeActive();
    WiseSkillSlots::RecalcDescriptionDepth();
}

void WiseSkillsDisplayZevUIManager::ZevInitWiseSkillInfo(const List<Ref<ZevFormation>>& own,
                                                         const List<Ref<ZevFormation>>& enemy, Vector3 offset,
                                                         int32_t rank)
{
    ZevBindWiseSkillItemsSprites(_myWiseSkillParents, ZevGetWiseSkillDataLists(own), offset, -1);
    if (!_enemySkillParents.empty())
        ZevBindWiseSkillItemsSprites(_enemySkillParents, ZevGetWiseSkillDataLists(enemy), offset, rank);
}

// A null formation still adds an empty list, so that positions keep matching the team groups: {A,
// null, B} gives A's list, an empty one, then B's.
List<List<Ref<ZevWiseSkillData>>>
WiseSkillsDisplayZevUIManager::ZevGetWiseSkillDataLists(const List<Ref<ZevFormation>>& formations)
{
    auto lists = List<List<Ref<ZevWiseSkillData>>>::New();
    for (const auto& formation : formations)
        lists.Add(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>());
    return lists;
}

void WiseSkillsDisplayZevUIManager::ZevBindWiseSkillItemsSprites(const std::vector<Handle<GameObject>>& groups,
                                                                 const List<List<Ref<ZevWiseSkillData>>>& lists,
                                                                 Vector3 offset, int32_t rank)
{
    const int32_t hidden = WiseSkillSlots::HiddenTeams(rank);
    for (size_t t = 0; t < 3 && t < groups.size(); ++t)
    {
        // With one hidden team the limit is 1, so teams 0 and 1 show; with three it is -1 and none
        // does. The cast keeps the comparison signed, as an unsigned one would turn -1 into a huge
        // limit and show every team.
        const bool shown = static_cast<int32_t>(t) <= 2 - hidden;
        const List<Ref<ZevWiseSkillData>> records = t < lists.Count() ? lists[t] : List<Ref<ZevWiseSkillData>>();
        ZevBindWiseSkillItemsSprites(WiseSkillSlots::TeamSlots(groups[t]), records, offset, shown);
    }
}

void WiseSkillsDisplayZevUIManager::ZevBindWiseSkillItemsSprites(const std::vector<Handle<GameObject>>& slots,
                                                                 const List<Ref<ZevWiseSkillData>>& records,
                                                                 Vector3 offset, bool isShow)
{
    // Hiding every slot first clears an earlier bind and covers the slots that get no record
    // below.
    WiseSkillSlots::HideFrom(slots, 0);
    // Two records on three slots give 2, so neither list is read past its end.
    const size_t count = isShow ? std::min(records.Count(), slots.size()) : 0;
    if (count == 0)
        return;
    // The callback may run later, when the caller's list may have changed. The clone keeps count
    // and the indexes valid for it.
    const List<Ref<ZevWiseSkillData>> kept = records.Clone();
    WiseSkillSlots::WhenLoaded(
        [slots, kept, count, offset]
        {
            for (size_t i = 0; i < count; ++i)
                if (const Ref<ZevWiseSkillData>& record = kept[i])
                    WiseSkillSlots::FillSlot(slots[i], record->skillId, record, offset, record->advanceLevel);
        });
}

void WiseSkillsDisplayZevUIManager::InitBindBossItemsInfo(const Text& ownBossId, const Text& enemyBossId)
{
    BindBossItemsSprite(ownBossId);
    if (!enemyBossItems.empty())
        BindEnemyBossItemsSprite(enemyBossId);
}

// Every own slot receives the same boss, since there is one id per side.
void WiseSkillsDisplayZevUIManager::BindBossItemsSprite(const Text& bossID)
{
    for (const auto& slot : bossItems)
        WiseSkillSlots::BindBoss(slot, bossID);
}

void WiseSkillsDisplayZevUIManager::BindEnemyBossItemsSprite(const Text& bossID)
{
    for (const auto& slot : enemyBossItems)
        WiseSkillSlots::BindBoss(slot, bossID);
}

// The default gives the same -1 that ZevInitWiseSkillInfo passes for the own side, where no team
// is hidden.
int32_t WiseSkillsDisplayZevUIManager::RankOfHiddenTeams(int32_t hiddenTeams)
{
    switch (hiddenTeams)
    {
    case 3:
        return 1;
    case 2:
        return 5;
    case 1:
        return 100;
    default:
        return -1;
    }
}

ZEV_REGISTER_TYPE(WiseSkillsDisplayZevUIManager).Base<UIManager>();
} // namespace zev
