/*
 * Shows one fight-soul drop: Awake finds the four widgets once, and ZevBindValue fills them
 * through the same helper set.
 */
#include "modes/challenge/tower/zev_tong_tian_battleend_drop_item_prop.h"

#include "engine/type_registry.h"
#include "modes/challenge/tower/fight_soul_drop.h"

namespace zev
{
void ZevTongTianBattleendDropItemProp::Awake()
{
    fightsouldrop::Find(gameObject(), frame, fightSoulIcon, soulName, count);
}

void ZevTongTianBattleendDropItemProp::ZevBindValue(const Ref<BattleDropItem>& item)
{
    // A null item leaves the previous content in place.
    if (item)
        fightsouldrop::Show(*item, frame, fightSoulIcon, soulName, count);
}

ZEV_REGISTER_TYPE(ZevTongTianBattleendDropItemProp);
} // namespace zev
