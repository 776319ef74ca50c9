#include "legion/zev_legion_log_list.h"

#include "engine/type_registry.h"
#include "legion/zev_legion_log_item.h"

namespace zev
{
Component& ZevLegionLogList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionLogItem>())
        return *item;
    return row.AddComponent<ZevLegionLogItem>();
}

ZEV_REGISTER_TYPE(ZevLegionLogList);
} // namespace zev
