/*
 * Registers the country daily task chest with the type registry.
 */
#include "generals/recruit/zev_country_box_reward_prop.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevCountryBoxRewardProp);
} // namespace zev
