/*
 * Shows a fight-power step with its rewards, title, remaining claims and claim button. Awake
 * collects the widgets and readies the reward cells; binding fills them and derives the button's
 * state from the same test that later decides whether a click counts. TopFight has to be set
 * before binding, since that state depends on it.
 */
#include "battle/view/end/zev_fight_reward_item_prop.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <string>

namespace zev
{
namespace
{
constexpr std::size_t RewardCells = 4;

std::string Localized(const char* key)
{
    return Localization::Localize(Text(key)).str();
}
} // namespace

bool ZevFightRewardItemProp::Claimable(const ZevFightRewardItem& item, int64_t topFight)
{
    // Equality is enough: a fight of 5000 meets a need of 5000.
    return !item.received && topFight >= item.needFight && item.leaveCount >= 1;
}

void ZevFightRewardItemProp::Awake()
{
    GameObject& o = gameObject();
    btnGet = At(o, &UIButtonContainer::buttons, 0);
    spGetBtn = At(o, &UISpriteContainer::sprites, 0);
    lbTitle = At(o, &UILabelContainer::labels, 0);
    leaveCount = At(o, &UILabelContainer::labels, 1);
    btnLabel = At(o, &UILabelContainer::labels, 2);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    // Starting from an empty vector keeps a repeated Awake from appending the cells twice.
    cells.clear();
    for (std::size_t i = 0; i < RewardCells; ++i)
    {
        GameObject* cell = ObjectAt(o, i).Get();
        if (!cell)
        {
            // The empty handle keeps its place, so that cell i still matches reward i.
            cells.emplace_back();
            continue;
        }
        auto* prop = cell->GetComponent<ZevPayGiftItemRewardProp>();
        cells.emplace_back(prop ? *prop : cell->AddComponent<ZevPayGiftItemRewardProp>());
    }
}

void ZevFightRewardItemProp::ZevDoBindValue(const Ref<ZevFightRewardItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // With two rewards, cells 0 and 1 are filled and 2 and 3 hidden, which also removes what a
    // recycled row showed before; rewards past the last cell are not shown.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            const bool shown = i < value->rewardItemList.Count();
            cell->gameObject().SetActive(shown);
            if (shown)
                cell->ZevBindValue(value->rewardItemList[i], true);
        }
    const bool claimable = Claimable(*value, TopFight);
    const char* sprite = value->received ? "" : claimable ? "ui_com_anniu1" : "ui_com_anniu2";
    if (ui::Sprite* background = spGetBtn.Get())
        background->spriteName = sprite;
    ZevButtonHelper::ZevSetButtonEnabled(btnGet.Get(), claimable);
    SetZevBtnTitle(Text(value->received ? "gift_RECEIVED" : claimable ? "gift_CAN_RECEIVE" : "gift_CANNOT_RECEIVE"));
    SetText(lbTitle, Format(Localized("FightRewardDesp"), {FormatArg(value->needFight)}));
    // A limit of 99999999 still prints both counts; 100000000 does not.
    SetText(leaveCount,
            value->totalCount < UnlimitedClaims
                ? Format(Localized("FightRewardCount"), {FormatArg(value->totalCount), FormatArg(value->leaveCount)})
                : std::string());
}

bool ZevFightRewardItemProp::ZevCanClickBtn()
{
    // val is tested first because Claimable takes a reference and needs a real item.
    return val && Claimable(*val, TopFight);
}

ZEV_REGISTER_TYPE(ZevFightRewardItemProp);
} // namespace zev
