/*
 * Hands the donated item, score and rewards of a snowman record to the shared row binding; a null
 * record leaves the row untouched.
 */
#include "events/donation/snowman_donate_reward_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void SnowmanDonateRewardProp::ZevBindValue(const Ref<SnowManDonateReward>& val)
{
    if (val)
        BindRow(val->donateItem, val->donateScore, val->rewardItems);
}

ZEV_REGISTER_TYPE(SnowmanDonateRewardProp);
} // namespace zev
