/*
 * Registers the TestAddList type with the engine; nothing else happens here.
 */
#include "generals/debug/test_add_list.h"

#include "engine/type_registry.h"

namespace zev
{

ZEV_REGISTER_TYPE(TestAddList);
} // namespace zev
