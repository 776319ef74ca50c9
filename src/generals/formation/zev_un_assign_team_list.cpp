/*
 * Registers the list of legion-war teams with the type registry; the row type and template name it
 * works with are fixed in the class declaration, so nothing else is defined here.
 */
#include "generals/formation/zev_un_assign_team_list.h"

#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/zev_un_assignteam_item.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(ZevUnAssignTeamList);
} // namespace zev
