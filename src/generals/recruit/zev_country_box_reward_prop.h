#pragma once

#include "generals/recruit/vitality_box_reward_prop.h"

namespace zev
{
struct ZevDailyTaskVitalityBox;

/// The same chest as ZevVitalityBoxRewardProp under the country daily tasks' name.
class ZevCountryBoxRewardProp final : public VitalityBoxRewardProp<ZevDailyTaskVitalityBox>
{
};
} // namespace zev
