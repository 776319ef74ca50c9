#pragma once

#include "generals/recruit/vitality_box_reward_prop.h"

namespace zev
{
struct ZevDailyTaskVitalityBox;

/// The daily tasks' chests (32-bit thresholds).
class ZevVitalityBoxRewardProp final : public VitalityBoxRewardProp<ZevDailyTaskVitalityBox>
{
};
} // namespace zev
