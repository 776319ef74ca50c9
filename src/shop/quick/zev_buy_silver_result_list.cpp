/*
 * Registers the ten-shake result list with the engine's type registry.
 */
#include "shop/quick/zev_buy_silver_result_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevBuySilverResultList);
} // namespace zev
