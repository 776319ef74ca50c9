#pragma once

#include "core/ref.h"
#include "events/donation/donation_donate_reward_prop.h"

namespace zev
{
struct SnowManDonateReward;

/// A row of the snowman event's donation table.
class SnowmanDonateRewardProp final : public DonationDonateRewardProp
{
public:
    void ZevBindValue(const Ref<SnowManDonateReward>& val);
};
} // namespace zev
