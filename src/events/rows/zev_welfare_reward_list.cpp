#include "events/rows/zev_welfare_reward_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_welfare_reward_item_prop.h"

namespace zev
{
using namespace events;

Component& ZevWelfareRewardList::EnsureItem(GameObject& row)
{
    return Ensure<ZevWelfareRewardItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevWelfareRewardList);
} // namespace zev
