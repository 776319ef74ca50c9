#include "events/carnival/task_activity_list.h"

#include "engine/type_registry.h"
#include "events/carnival/fifth_activity_item_prop.h"

namespace zev
{
Component& TaskActivityList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<FifthActivityItemProp>())
        return *item;
    return row.AddComponent<FifthActivityItemProp>();
}

ZEV_REGISTER_TYPE(TaskActivityList);
} // namespace zev
