#pragma once

#include "generals/recruit/vitality_box_reward_prop.h"

namespace zev
{
struct ZevTaskVitalityBox;

/// The country task's chests (64-bit thresholds).
class CountryVitalityBoxRewardProp final : public VitalityBoxRewardProp<ZevTaskVitalityBox>
{
};
} // namespace zev
