/*
 * Supplies the zone list's filler rows and puts a ZevRightZoneProp on each row that lacks one.
 */
#include "boot/start/zev_right_zone_list.h"

#include "boot/start/zev_right_zone_prop.h"
#include "boot/start/zone_cell_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/login.h"

namespace zev
{
using zone_cells::Ensure;

Ref<ZoneStatus> ZevRightZoneList::CreateEmptyItem()
{
    auto filler = MakeRef<ZoneStatus>();
    // Any id below 0 marks a filler: the cell hides its content and refuses clicks.
    filler->zoneId = -1;
    return filler;
}

Component& ZevRightZoneList::EnsureItem(GameObject& row)
{
    return Ensure<ZevRightZoneProp>(row);
}

ZEV_REGISTER_TYPE(ZevRightZoneList);
} // namespace zev
