#include "legion/zev_legion_apply_list.h"

#include "engine/type_registry.h"
#include "legion/zev_legion_apply_item.h"

namespace zev
{
Component& ZevLegionApplyList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionApplyItem>())
        return *item;
    return row.AddComponent<ZevLegionApplyItem>();
}

ZEV_REGISTER_TYPE(ZevLegionApplyList);
} // namespace zev
