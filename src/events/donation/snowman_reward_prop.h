#pragma once

#include "core/ref.h"
#include "events/donation/donation_reward_prop.h"

namespace zev
{
struct SnowManRewardItem;

/// A target box of the snowman event.
class SnowmanRewardProp final : public DonationRewardProp
{
public:
    void BindValue(const Ref<SnowManRewardItem>& val, ClickAction rewardClick);
};
} // namespace zev
