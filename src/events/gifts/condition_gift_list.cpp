/*
 * Registers the condition pack list type; its behaviour is in the header.
 */
#include "events/gifts/condition_gift_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ConditionGiftList);
} // namespace zev
