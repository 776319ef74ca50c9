/*
 * Registers the list of candidate masters with the type registry.
 */
#include "social/descendants/zev_apprentice_wujiang_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevApprenticeWujiangList);
} // namespace zev
