/*
 * Registers CountryVitalityBoxRewardProp with the engine's type registry from namespace scope.
 */
#include "generals/recruit/country_vitality_box_reward_prop.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryVitalityBoxRewardProp);
} // namespace zev
