/*
 * Passes the list's value format on to its rows. The opener sets ValStrFormat on the list, and
 * PrepareCell copies it into the cell it is given, whatever the player record is.
 */
#include "modes/pvp/rank/zev_single_rank_list.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "core/debuger.h"
#include "core/list.h"
#include "core/parse.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
void ZevSingleRankList::PrepareCell(const Ref<ZevRankPlayerInfo>&, ZevSingleRankItem& cell)
{
    // The cell holds its own copy, so a later change of ValStrFormat reaches it only through
    // another PrepareCell.
    cell.ZevValStrFormat = ValStrFormat;
}

ZEV_REGISTER_TYPE(ZevSingleRankList);
} // namespace zev
