/*
 * Registers the apprentice list with the engine's type registry.
 */
#include "social/descendants/zev_apprentices_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevApprenticesList);
} // namespace zev
