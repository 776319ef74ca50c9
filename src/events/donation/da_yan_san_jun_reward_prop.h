#pragma once

#include "core/ref.h"
#include "events/donation/donation_reward_prop.h"

namespace zev
{
struct DaYanSanJunRewardItem;

/// A target box of the army event.
class DaYanSanJunRewardProp final : public DonationRewardProp
{
public:
    void BindValue(const Ref<DaYanSanJunRewardItem>& val, ClickAction rewardClick);
};
} // namespace zev
