/*
 * Registers the grid's list type; its overrides sit in the header.
 */
#include "shop/store/zev_store_item_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevStoreItemList);
} // namespace zev
