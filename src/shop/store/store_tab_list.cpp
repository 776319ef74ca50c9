/*
 * Registers StoreTabList with the type registry; the class itself is header-only.
 */
#include "shop/store/store_tab_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(StoreTabList);
} // namespace zev
