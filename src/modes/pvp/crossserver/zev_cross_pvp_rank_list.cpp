/*
 * Registers the cross-server ranking list with the type registry; how the list fills its rows is
 * left to its header and the ListOf base.
 */
#include "modes/pvp/crossserver/zev_cross_pvp_rank_list.h"

#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{
// Kept in the source file, so that including the header in several places does not repeat the
// registration.
ZEV_REGISTER_TYPE(ZevCrossPvpRankList);
} // namespace zev
