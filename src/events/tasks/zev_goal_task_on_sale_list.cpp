/*
 * Hands the list's event day to each goods row before the bind, which uses it to enable buying.
 */
#include "events/tasks/zev_goal_task_on_sale_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"

namespace zev
{
using namespace events;

void ZevGoalTaskOnSaleList::PrepareCell(const Ref<ZevGoalTaskLimitBuyItem>& /*val*/, ZevGoalTaskOnSaleItemProp& item)
{
    item.ZevCurrentDay = ZevCurrentDay;
}

ZEV_REGISTER_TYPE(ZevGoalTaskOnSaleList);
} // namespace zev
