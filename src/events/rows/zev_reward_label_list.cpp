#include "events/rows/zev_reward_label_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_reward_label_item.h"

namespace zev
{
using namespace events;

Component& ZevRewardLabelList::EnsureItem(GameObject& row)
{
    return Ensure<ZevRewardLabelItem>(row);
}

ZEV_REGISTER_TYPE(ZevRewardLabelList);
} // namespace zev
