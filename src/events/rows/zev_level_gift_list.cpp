/*
 * Registers the level gift list with the engine's type registry.
 */
#include "events/rows/zev_level_gift_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLevelGiftList);
} // namespace zev
