/*
 * Unpacks one donation record into the shared row cell's BindRow; a null record changes nothing.
 */
#include "events/donation/da_yan_san_jun_donate_reward_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void DaYanSanJunDonateRewardProp::ZevBindValue(const Ref<DaYanSanJunDonateReward>& val)
{
    if (val)
        BindRow(val->donateItem, val->donateScore, val->rewardItems);
}

ZEV_REGISTER_TYPE(DaYanSanJunDonateRewardProp);
} // namespace zev
