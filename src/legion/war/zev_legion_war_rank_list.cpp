/*
 * Hands the player's legion id to a rank row as it is prepared; a later change reaches the row
 * when it is prepared again.
 */
#include "legion/war/zev_legion_war_rank_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
using namespace legion;

void ZevLegionWarRankList::PrepareCell(const Ref<LegionWarRankItem>& /*val*/, ZevlegionWarRankItem& item)
{
    item.myLegionID = myLegionID;
}

ZEV_REGISTER_TYPE(ZevLegionWarRankList);
} // namespace zev
