/*
 * Gives a boss row its item component, reusing one already present so that repeated calls do not
 * add a second.
 */
#include "legion/boss/zev_legion_boss_list.h"

#include "engine/type_registry.h"
#include "legion/boss/zev_legion_boss_item_prop.h"

namespace zev
{
Component& ZevLegionBossList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionBossItemProp>())
        return *item;
    return row.AddComponent<ZevLegionBossItemProp>();
}

ZEV_REGISTER_TYPE(ZevLegionBossList);
} // namespace zev
