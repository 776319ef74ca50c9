/*
 * Registers the choose-reward list with the engine's type registry.
 */
#include "city/inventory/package_choose_reward_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(PackageChooseRewardList);
} // namespace zev
