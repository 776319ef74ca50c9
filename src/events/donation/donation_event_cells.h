#pragma once

#include "core/ref.h"
#include "events/donation/donation_cells.h"

namespace zev
{
struct DaYanSanJunDonateReward;
struct DaYanSanJunRewardItem;
struct SnowManDonateReward;
struct SnowManRewardItem;

/// A target box of the snowman event.
class SnowmanRewardProp final : public DonationRewardProp
{
public:
    void BindValue(const Ref<SnowManRewardItem>& val, ClickAction rewardClick);
};

/// A row of the snowman event's donation table.
class SnowmanDonateRewardProp final : public DonationDonateRewardProp
{
public:
    void ZevBindValue(const Ref<SnowManDonateReward>& val);
};

/// A target box of the army event.
class DaYanSanJunRewardProp final : public DonationRewardProp
{
public:
    void BindValue(const Ref<DaYanSanJunRewardItem>& val, ClickAction rewardClick);
};

/// A row of the army event's donation table.
class DaYanSanJunDonateRewardProp final : public DonationDonateRewardProp
{
public:
    void ZevBindValue(const Ref<DaYanSanJunDonateReward>& val);
};
} // namespace zev
