#include "legion/zev_legion_activity_list.h"

#include "engine/type_registry.h"
#include "legion/zev_legion_activity_item.h"

namespace zev
{
Component& ZevLegionActivityList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionActivityItem>())
        return *item;
    return row.AddComponent<ZevLegionActivityItem>();
}

ZEV_REGISTER_TYPE(ZevLegionActivityList);
} // namespace zev
