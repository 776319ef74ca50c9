#include "legion/zev_legion_flag_list.h"

#include "engine/type_registry.h"
#include "legion/zev_legion_flag_item.h"

namespace zev
{
Component& ZevLegionFlagList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionFlagItem>())
        return *item;
    return row.AddComponent<ZevLegionFlagItem>();
}

ZEV_REGISTER_TYPE(ZevLegionFlagList);
} // namespace zev
