/*
 * Registers the ranking's list component with the engine's type registry.
 */
#include "events/donation/donate_rank_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(donateRankList);
} // namespace zev
