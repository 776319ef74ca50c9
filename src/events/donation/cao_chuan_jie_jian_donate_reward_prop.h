#pragma once

#include "core/ref.h"
#include "events/donation/donation_donate_reward_prop.h"

namespace zev
{
struct CaoChuanJieJianDonateReward;

/// A row of the straw-boat event's donation table.
class CaoChuanJieJianDonateRewardProp final : public DonationDonateRewardProp
{
public:
    void ZevBindValue(const Ref<CaoChuanJieJianDonateReward>& val);
};
} // namespace zev
