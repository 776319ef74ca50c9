/*
 * Registers the ladder list with the type registry; its behaviour comes from the ListOf template
 * and the row class, so there is no method body to keep here.
 */
#include "modes/pvp/arena/zev_pvp_ladder_rank_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(ZevPVPLadderRankList);
} // namespace zev
