/*
 * Registers the ranking list type; its row handling comes from ListOf.
 */
#include "battle/view/end/zev_hurt_rank_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevHurtRankList);
} // namespace zev
