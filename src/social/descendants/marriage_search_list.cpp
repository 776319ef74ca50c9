/*
 * Registers the marriage candidate list with the engine's type registry.
 */
#include "social/descendants/marriage_search_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(MarriageSearchList);
} // namespace zev
