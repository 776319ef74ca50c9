/*
 * Registers the treasure-bowl record list with the type registry.
 */
#include "events/rows/zev_reward_label_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevRewardLabelList);
} // namespace zev
