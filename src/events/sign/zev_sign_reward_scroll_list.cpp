/*
 * Registers the sign-in day list with the type registry.
 */
#include "events/sign/zev_sign_reward_scroll_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevSignRewardScrollList);
} // namespace zev
