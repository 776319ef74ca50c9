/*
 * Unpacks one target record into the shared box cell's BindBox with its click action; null changes
 * nothing.
 */
#include "events/donation/da_yan_san_jun_reward_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void DaYanSanJunRewardProp::BindValue(const Ref<DaYanSanJunRewardItem>& val, ClickAction rewardClick)
{
    if (val)
        BindBox(val->id, val->status, val->needCount, val->rewardItems, std::move(rewardClick));
}

ZEV_REGISTER_TYPE(DaYanSanJunRewardProp);
} // namespace zev
