/*
 * Feeds a snowman target record and its claim click to the shared box binding; a null record
 * leaves the box unchanged.
 */
#include "events/donation/snowman_reward_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void SnowmanRewardProp::BindValue(const Ref<SnowManRewardItem>& val, ClickAction rewardClick)
{
    if (val)
        BindBox(val->id, val->status, val->needCount, val->rewardItems, std::move(rewardClick));
}

ZEV_REGISTER_TYPE(SnowmanRewardProp);
} // namespace zev
