/*
 * Unpacks one donation record into the shared row cell's BindRow; a null record leaves the row as
 * it was.
 */
#include "events/donation/cao_chuan_jie_jian_donate_reward_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void CaoChuanJieJianDonateRewardProp::ZevBindValue(const Ref<CaoChuanJieJianDonateReward>& val)
{
    if (val)
        BindRow(val->donateItem, val->donateScore, val->rewardItems);
}

ZEV_REGISTER_TYPE(CaoChuanJieJianDonateRewardProp);
} // namespace zev
