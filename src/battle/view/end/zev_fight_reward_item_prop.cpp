#include "battle/view/end/zev_fight_reward_item_prop.h"

#include "battle/view/end/end_row_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/rewards.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{

bool ZevFightRewardItemProp::Claimable(const ZevFightRewardItem& item, int64_t topFight)
{
    return !item.received && topFight >= item.needFight && item.leaveCount >= 1;
}

void ZevFightRewardItemProp::Awake()
{
    GameObject& o = gameObject();
    needFight = At(o, &UILabelContainer::labels, 0);
    btnLabel = At(o, &UILabelContainer::labels, 1);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* wrapper = onBtnZevClick.Get())
        button = Handle<GameObject>(wrapper->gameObject());
}

void ZevFightRewardItemProp::ZevDoBindValue(const Ref<ZevFightRewardItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    SetText(needFight, std::to_string(value->needFight));
    const bool claimable = Claimable(*value, ZevTopFight);
    ZevButtonHelper::ZevSetButtonEnabledYellowExt(button.Get(), claimable, false);
    SetZevBtnTitle(Text(value->received ? "gift_RECEIVED" : claimable ? "gift_CAN_RECEIVE" : "gift_CANNOT_RECEIVE"));
}

bool ZevFightRewardItemProp::ZevCanClickBtn()
{
    return val && Claimable(*val, ZevTopFight);
}

ZEV_REGISTER_TYPE(ZevFightRewardItemProp);
} // namespace zev
