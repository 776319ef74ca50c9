/*
 * Registers the rank list class with the engine's type registry.
 */
#include "nationwar/conquest/zev_conquer_rank_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevConquerRankList);
} // namespace zev
