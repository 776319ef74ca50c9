#include "nationwar/tasks/zev_country_daily_task_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/tasks/zev_country_daily_task_item.h"

namespace zev
{
Component& ZevCountryDailyTaskList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevCountryDailyTaskItem>())
        return *item;
    return row.AddComponent<ZevCountryDailyTaskItem>();
}

ZEV_REGISTER_TYPE(ZevCountryDailyTaskList);
} // namespace zev
