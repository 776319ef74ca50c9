/*
 * Provides the campaign list's row component and its filler entries. A row that already carries
 * the component keeps it, and a filler is a locked entry around a blank general.
 */
#include "generals/formation/zev_formation_wu_jiang_list.h"

#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
namespace
{
// Looks before adding, so asking again for the same row does not stack a second component on it.
template <class Item> Component& Ensure(GameObject& row)
{
    if (Item* item = row.GetComponent<Item>())
        return *item;
    return row.AddComponent<Item>();
}
} // namespace

Component& ZevFormationWuJiangList::EnsureItem(GameObject& row)
{
    return Ensure<ZevFormationWuJiangItem>(row);
}

Ref<FormationWuJiangExt<FormationWuJiangEx>> ZevFormationWuJiangList::CreateEmptyItem()
{
    auto filler = MakeRef<FormationWuJiangExt<FormationWuJiangEx>>();
    // Both inner objects are created, so code that follows the entry down to its general meets no
    // null.
    filler->wuJiangEx = MakeRef<FormationWuJiangEx>();
    filler->wuJiangEx->wuJiang = MakeRef<WuJiangBase>();
    filler->isLock = true;
    return filler;
}

ZEV_REGISTER_TYPE(ZevFormationWuJiangList);
} // namespace zev
