/*
 * Hands the list's event day to each goal task row before the row is bound.
 */
#include "events/tasks/zev_goal_task_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"

namespace zev
{
using namespace events;

void ZevGoalTaskList::PrepareCell(const Ref<ZevGoalTaskItem>& /*val*/, ZevGoalTaskItemProp& item)
{
    item.ZevCurrentDay = ZevCurrentDay;
}

ZEV_REGISTER_TYPE(ZevGoalTaskList);
} // namespace zev
