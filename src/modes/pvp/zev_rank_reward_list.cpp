/*
 * Passes the list's settings on to its rows.
 */
#include "modes/pvp/zev_rank_reward_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <array>
#include <string>
#include <vector>

namespace zev
{
// The keys are copied even when empty, since the row itself falls back to its default captions. A
// later change to the list's fields reaches a row only when that row is prepared again.
void ZevRankRewardList::PrepareCell(const Ref<ZevRewardRecord>&, ZevRankRewardItem& cell)
{
    cell.ZevCurrentRank = ZevCurrentBank;
    cell.ZevRankHint = ZevRankHint;
    cell.ZevRankLabel = ZevRankLabel;
}

ZEV_REGISTER_TYPE(ZevRankRewardList);
} // namespace zev
