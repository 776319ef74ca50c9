/*
 * Registers the pack list type; its own code is in the header.
 */
#include "events/jiangli/zev_vip_gift_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevVIPGiftList);
} // namespace zev
