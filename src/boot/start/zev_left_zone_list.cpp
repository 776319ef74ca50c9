/*
 * Supplies the zone group list with its cell component and an empty item.
 */
#include "boot/start/zev_left_zone_list.h"

#include "boot/start/zev_left_zone_prop.h"
#include "boot/start/zone_cell_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using zone_cells::Ensure;

Ref<ZoonLeftItem> ZevLeftZoneList::CreateEmptyItem()
{
    auto filler = MakeRef<ZoonLeftItem>();
    // Bound to a cell, an id below 1 would get the own-zones title.
    filler->id = -2;
    return filler;
}

Component& ZevLeftZoneList::EnsureItem(GameObject& row)
{
    return Ensure<ZevLeftZoneProp>(row);
}

ZEV_REGISTER_TYPE(ZevLeftZoneList);
} // namespace zev
