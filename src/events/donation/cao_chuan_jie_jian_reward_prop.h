#pragma once

#include "core/ref.h"
#include "events/donation/donation_reward_prop.h"

namespace zev
{
struct CaoChuanJieJianRewardItem;

/// A target box of the straw-boat event.
class CaoChuanJieJianRewardProp final : public DonationRewardProp
{
public:
    void BindValue(const Ref<CaoChuanJieJianRewardItem>& val, ClickAction rewardClick);
};
} // namespace zev
