/*
 * Registers the tier reward list type; its behaviour is in the header.
 */
#include "events/gifts/condition_gift_reward_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ConditionGiftRewardList);
} // namespace zev
