/*
 * Registers the welfare reward list with the engine's type registry.
 */
#include "events/rows/zev_welfare_reward_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevWelfareRewardList);
} // namespace zev
