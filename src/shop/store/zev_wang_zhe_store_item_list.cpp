/*
 * Registers the king store's list type; its template override is inline.
 */
#include "shop/store/zev_wang_zhe_store_item_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevWangZheStoreItemList);
} // namespace zev
