#pragma once

#include "core/ref.h"
#include "events/donation/donation_donate_reward_prop.h"

namespace zev
{
struct DaYanSanJunDonateReward;

/// A row of the army event's donation table.
class DaYanSanJunDonateRewardProp final : public DonationDonateRewardProp
{
public:
    void ZevBindValue(const Ref<DaYanSanJunDonateReward>& val);
};
} // namespace zev
