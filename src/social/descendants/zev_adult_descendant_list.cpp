/*
 * Registers the adult descendant list with the engine's type registry.
 */
#include "social/descendants/zev_adult_descendant_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevAdultDescendantList);
} // namespace zev
