/*
 * Passes the list's fight value to a row, whose binding compares it with the need.
 */
#include "battle/view/end/zev_fight_reward_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevFightRewardList::PrepareCell(const Ref<ZevFightRewardItem>&, ZevFightRewardItemProp& cell)
{
    cell.TopFight = ZevTopFight;
}

ZEV_REGISTER_TYPE(ZevFightRewardList);
} // namespace zev
