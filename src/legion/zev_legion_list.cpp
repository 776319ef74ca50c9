#include "legion/zev_legion_list.h"

#include "engine/type_registry.h"
#include "legion/zev_legion_item.h"

namespace zev
{
Component& ZevLegionList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionItem>())
        return *item;
    return row.AddComponent<ZevLegionItem>();
}

ZEV_REGISTER_TYPE(ZevLegionList);
} // namespace zev
