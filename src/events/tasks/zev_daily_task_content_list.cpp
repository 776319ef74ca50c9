#include "events/tasks/zev_daily_task_content_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/zev_daily_task_content_prop.h"

namespace zev
{
using namespace events;

Component& ZevDailyTaskContentList::EnsureItem(GameObject& row)
{
    return Ensure<ZevDailyTaskContentProp>(row);
}

ZEV_REGISTER_TYPE(ZevDailyTaskContentList);
} // namespace zev
