/*
 * Unpacks the two events' box and row messages into the plain arguments of the shared BindBox and
 * BindRow, so the base classes need not know the message types.
 */
#include "events/donation/donation_event_cells.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void SnowmanRewardProp::BindValue(const Ref<SnowManRewardItem>& val, ClickAction rewardClick)
{
    // A null value leaves the box as it was and drops the click action; the other binders here
    // also ignore null.
    if (val)
        BindBox(val->id, val->status, val->needCount, val->rewardItems, std::move(rewardClick));
}

void SnowmanDonateRewardProp::ZevBindValue(const Ref<SnowManDonateReward>& val)
{
    if (val)
        BindRow(val->donateItem, val->donateScore, val->rewardItems);
}

void DaYanSanJunRewardProp::BindValue(const Ref<DaYanSanJunRewardItem>& val, ClickAction rewardClick)
{
    if (val)
        BindBox(val->id, val->status, val->needCount, val->rewardItems, std::move(rewardClick));
}

void DaYanSanJunDonateRewardProp::ZevBindValue(const Ref<DaYanSanJunDonateReward>& val)
{
    if (val)
        BindRow(val->donateItem, val->donateScore, val->rewardItems);
}

// The concrete cells are registered by their own type, one entry per class.
ZEV_REGISTER_TYPE(SnowmanRewardProp);
ZEV_REGISTER_TYPE(SnowmanDonateRewardProp);
ZEV_REGISTER_TYPE(DaYanSanJunRewardProp);
ZEV_REGISTER_TYPE(DaYanSanJunDonateRewardProp);
} // namespace zev
