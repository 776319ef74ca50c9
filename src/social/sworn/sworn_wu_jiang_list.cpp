/*
 * Registers the sworn generals list with the engine's type registry.
 */
#include "social/sworn/sworn_wu_jiang_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(SwornWuJiangList);
} // namespace zev
