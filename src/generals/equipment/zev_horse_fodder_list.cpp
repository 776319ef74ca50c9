/*
 * Registers the fodder list type under its class name. The list has no other out-of-line code: its
 * template name is set in the class, and its row handling comes from ListOf.
 */
#include "generals/equipment/zev_horse_fodder_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/zev_horse_fodder_item.h"
#include "protocol/messages/horses.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <array>
#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(ZevHorseFodderList);
} // namespace zev
