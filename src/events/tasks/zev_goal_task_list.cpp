#include "events/tasks/zev_goal_task_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/zev_goal_task_item_prop.h"
#include "protocol/messages/signin.h"

namespace zev
{
using namespace events;

Component& ZevGoalTaskList::EnsureItem(GameObject& row)
{
    return Ensure<ZevGoalTaskItemProp>(row);
}

void ZevGoalTaskList::ZevBindValue(const Ref<ZevGoalTaskItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevGoalTaskItemProp>())
        item->ZevCurrentDay = ZevCurrentDay;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevGoalTaskList);
} // namespace zev
