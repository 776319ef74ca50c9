/*
 * Shows one dropped item in a reward row by handing the row's four widget handles to the shared
 * fightsouldrop helpers; an empty reference is skipped without touching the widgets.
 */
#include "modes/challenge/tower/zev_tong_tian_reward_item.h"

#include "engine/type_registry.h"
#include "modes/challenge/tower/fight_soul_drop.h"

namespace zev
{
void ZevTongTianRewardItem::Awake()
{
    fightsouldrop::Find(gameObject(), frame, fightSoulIcon, soulName, count);
}

void ZevTongTianRewardItem::ZevDoBindValue(const Ref<BattleDropItem>& item)
{
    if (item)
        fightsouldrop::Show(*item, frame, fightSoulIcon, soulName, count);
}

ZEV_REGISTER_TYPE(ZevTongTianRewardItem);
} // namespace zev
