/*
 * Unpacks one target record into the shared box cell's BindBox, handing on the click action; null
 * changes nothing.
 */
#include "events/donation/cao_chuan_jie_jian_reward_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void CaoChuanJieJianRewardProp::BindValue(const Ref<CaoChuanJieJianRewardItem>& val, ClickAction rewardClick)
{
    if (val)
        BindBox(val->id, val->status, val->needCount, val->rewardItems, std::move(rewardClick));
}

ZEV_REGISTER_TYPE(CaoChuanJieJianRewardProp);
} // namespace zev
