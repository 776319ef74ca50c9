#include "events/tasks/zev_goal_task_on_sale_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/zev_goal_task_on_sale_item_prop.h"
#include "protocol/messages/signin.h"

namespace zev
{
using namespace events;

Component& ZevGoalTaskOnSaleList::EnsureItem(GameObject& row)
{
    return Ensure<ZevGoalTaskOnSaleItemProp>(row);
}

void ZevGoalTaskOnSaleList::ZevBindValue(const Ref<ZevGoalTaskLimitBuyItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevGoalTaskOnSaleItemProp>())
        item->ZevCurrentDay = ZevCurrentDay;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevGoalTaskOnSaleList);
} // namespace zev
