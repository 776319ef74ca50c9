/*
 * Makes the tab list of the rankings window known to the type registry. rankZevUIManager fills
 * that list with the ids it offers, checks one of them and receives page changes through the
 * list's click handler.
 */
#include "modes/pvp/rank/zev_rank_btn_list.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <array>
#include <map>
#include <string>

namespace zev
{
// Registered with neither a base nor a handler entry, whereas rankZevUIManager names its base and
// its close handler.
ZEV_REGISTER_TYPE(ZevRankBtnList);
} // namespace zev
