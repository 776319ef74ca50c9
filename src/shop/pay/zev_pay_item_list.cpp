/*
 * Registers the recharge list component with the engine's type registry.
 */
#include "shop/pay/zev_pay_item_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevPayItemList);
} // namespace zev
