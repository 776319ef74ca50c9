#pragma once

#include "core/ref.h"
#include "events/donation/donation_cells.h"

namespace zev
{
struct CaoChuanJieJianDonateReward;
struct CaoChuanJieJianRewardItem;

/// A target box of the straw-boat event.
class CaoChuanJieJianRewardProp final : public DonationRewardProp
{
public:
    void BindValue(const Ref<CaoChuanJieJianRewardItem>& val, ClickAction rewardClick);
};

/// A row of the straw-boat event's donation table.
class CaoChuanJieJianDonateRewardProp final : public DonationDonateRewardProp
{
public:
    void ZevBindValue(const Ref<CaoChuanJieJianDonateReward>& val);
};
} // namespace zev
