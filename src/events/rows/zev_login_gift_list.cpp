/*
 * Registers the login gift list with the engine's type registry.
 */
#include "events/rows/zev_login_gift_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLoginGiftList);
} // namespace zev
