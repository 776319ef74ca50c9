#include "battle/view/end/zev_fight_reward_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_fight_reward_item_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevFightRewardList::EnsureItem(GameObject& row)
{
    return RowOf<ZevFightRewardItemProp>(row);
}

void ZevFightRewardList::ZevBindValue(const Ref<ZevFightRewardItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevFightRewardItemProp>())
        item->TopFight = ZevTopFight;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevFightRewardList);
} // namespace zev
