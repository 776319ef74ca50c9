/*
 * Adapts the event's records to the shared donation cells, with each method unpacking one record
 * into the base's BindBox or BindRow. A null record leaves the cell as it was.
 */
#include "events/donation/cao_chuan_jie_jian_cells.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void CaoChuanJieJianRewardProp::BindValue(const Ref<CaoChuanJieJianRewardItem>& val, ClickAction rewardClick)
{
    if (val)
        BindBox(val->id, val->status, val->needCount, val->rewardItems, std::move(rewardClick));
}

void CaoChuanJieJianDonateRewardProp::ZevBindValue(const Ref<CaoChuanJieJianDonateReward>& val)
{
    if (val)
        BindRow(val->donateItem, val->donateScore, val->rewardItems);
}

ZEV_REGISTER_TYPE(CaoChuanJieJianRewardProp);
ZEV_REGISTER_TYPE(CaoChuanJieJianDonateRewardProp);
} // namespace zev
