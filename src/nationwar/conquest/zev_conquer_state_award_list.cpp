/*
 * Registers the city award list class with the type registry.
 */
#include "nationwar/conquest/zev_conquer_state_award_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevConquerStateAwardList);
} // namespace zev
