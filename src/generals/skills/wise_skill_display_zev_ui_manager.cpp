/*
 * Sorts a window's template objects into own and enemy skill slots and boss slots, then binds
 * skills and bosses to them through WiseSkillSlots. ZevInitOther has to run first, because the
 * binding methods work on the lists and handles it fills. Skills given as ids are hidden, then
 * filled in a callback once the strategist data is loaded; skills given as records are filled
 * immediately.
 */
#include "generals/skills/wise_skill_display_zev_ui_manager.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/general_tables.h"
#include "generals/skills/wise_skill_slots.h"
#include "protocol/messages/wise_skills.h"
#include "ui/template_containers.h"

#include <algorithm>

namespace zev
{
using WiseSkillSlots::Range;

void WiseSkillDisplayZevUIManager::ZevInitOther()
{
    const std::vector<ObjectListContainer*> containers = gameObject().GetComponents<ObjectListContainer>();
    // The sizes are checked step by step, so a template with fewer containers leaves its lists
    // empty and later skill bindings have nothing to fill. With five entries here, 0 to 2 become
    // own slots and 3 and 4 enemy slots.
    if (containers.size() > 1)
    {
        const auto& skills = containers[1]->pars;
        _wiseSkillItems = Range(skills, 0, 3);
        if (skills.size() > 3)
            _enemySkillItems = Range(skills, 3, 6);
    }
    if (containers.size() > 2)
    {
        const auto& bosses = containers[2]->pars;
        if (!bosses.empty())
            bossItem = bosses[0];
        if (bosses.size() > 1)
            enemyBossItem = bosses[1];
    }
}

void WiseSkillDisplayZevUIManager::ZevDeActive()
{
    UIManager::ZevDeActive();
    WiseSkillSlots::RecalcDescriptionDepth();
}

void WiseSkillDisplayZevUIManager::ZevInitWiseSkillInfo(const List<Text>& ownIds, const List<Text>& enemyIds,
                                                        Vector3 offset)
{
    ZevBindWiseSkillItemsSprite(_wiseSkillItems, ownIds, offset);
    if (!_enemySkillItems.empty())
        ZevBindWiseSkillItemsSprite(_enemySkillItems, enemyIds, offset);
}

void WiseSkillDisplayZevUIManager::ZevInitWiseSkillData(const List<Ref<ZevWiseSkillData>>& own,
                                                        const List<Ref<ZevWiseSkillData>>& enemy, Vector3 offset)
{
    ZevBindWiseSkillItemsSpriteByWiseskillData(_wiseSkillItems, own, offset);
    if (!_enemySkillItems.empty())
        ZevBindWiseSkillItemsSpriteByWiseskillData(_enemySkillItems, enemy, offset);
}

void WiseSkillDisplayZevUIManager::InitBossItemInfo(const Text& ownBossId, const Text& enemyBossId)
{
    BindBossItemSprite(ownBossId);
    if (enemyBossItem)
        BindeEnemyBossItemSprite(enemyBossId);
}

void WiseSkillDisplayZevUIManager::BindBossItemSprite(const Text& bossID)
{
    WiseSkillSlots::BindBoss(bossItem, bossID);
}

void WiseSkillDisplayZevUIManager::BindeEnemyBossItemSprite(const Text& bossID)
{
    WiseSkillSlots::BindBoss(enemyBossItem, bossID);
}

void WiseSkillDisplayZevUIManager::ZevBindWiseSkillItemsSprite(const std::vector<Handle<GameObject>>& slots,
                                                               const List<Text>& ids, Vector3 offset)
{
    const size_t count = std::min(ids.Count(), slots.size()); // extra ids have no slot
    // Every slot waits hidden: a failed load leaves none half-filled.
    WiseSkillSlots::HideFrom(slots, 0);
    // An empty id list ends here with its slots already hidden, so no load is requested for it.
    if (count == 0)
        return;
    // The callback may run after the caller has moved on, so it holds its own copy of the ids; a
    // list shortened meanwhile cannot put kept[i] out of range.
    const List<Text> kept = ids.Clone();
    WiseSkillSlots::WhenLoaded(
        [slots, kept, count, offset]
        {
            // The level is looked up here rather than before the load, because the player's
            // records may not be there until then.
            for (size_t i = 0; i < count; ++i)
                WiseSkillSlots::FillSlot(slots[i], kept[i], nullptr, offset, WiseSkillSlots::OwnAdvanceLevel(kept[i]));
        });
}

void WiseSkillDisplayZevUIManager::ZevBindWiseSkillItemsSpriteByWiseskillData(
    const std::vector<Handle<GameObject>>& slots, const List<Ref<ZevWiseSkillData>>& records, Vector3 offset)
{
    const size_t count = std::min(records.Count(), slots.size());
    WiseSkillSlots::HideFrom(slots, count);
    for (size_t i = 0; i < count; ++i)
    {
        const Ref<ZevWiseSkillData>& record = records[i];
        // An absent record hides the slot at its own index and later skills do not move up: A,
        // none, C fills slots 0 and 2.
        if (!record)
        {
            if (GameObject* slot = slots[i].Get())
                slot->SetActive(false);
            continue;
        }
        WiseSkillSlots::FillSlot(slots[i], record->skillId, record, offset,
                                 ZevWiseSkillTbl::getFrameColor(record->skillId));
    }
}

ZEV_REGISTER_TYPE(WiseSkillDisplayZevUIManager).Base<UIManager>();
} // namespace zev
