/*
 * Registers the horse list with the engine's type registry; filling and selection come from the
 * list bases, and the class itself adds only the template name, so a change to the row's look or
 * binding belongs in ZevhorseDropItem.
 */
#include "generals/equipment/zevhorse_drop_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/zev_drop_guide_list.h"
#include "generals/equipment/zevhorse_drop_item.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace zev
{
ZEV_REGISTER_TYPE(ZevhorseDropList);
} // namespace zev
