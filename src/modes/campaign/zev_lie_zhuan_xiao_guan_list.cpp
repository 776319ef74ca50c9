/*
 * Registers the stage list with the engine's type registry; the list's behaviour comes from its
 * header and the ListOf base, so there is no method body here.
 */
#include "modes/campaign/zev_lie_zhuan_xiao_guan_list.h"

#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <vector>

namespace zev
{
// Kept in a source file so that the registration is defined once, however many files include the
// header.
ZEV_REGISTER_TYPE(ZevLieZhuanXiaoGuanList);
} // namespace zev
