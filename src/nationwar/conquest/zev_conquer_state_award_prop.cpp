/*
 * Fills a city's reward row: its cells, its button and its status text. ZevConquerRewardsOf joins
 * the award's two parallel lists, and ZevDoBindValue deals the result out to the cells that Awake
 * found or created. The status number then drives the button, the wording and the text colour
 * together, so a new status value has to be considered in each of those places.
 */
#include "nationwar/conquest/zev_conquer_state_award_prop.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_conquer_state_award_item.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
constexpr ui::Color Brown{85 / 255.0f, 43 / 255.0f, 11 / 255.0f, 1};
constexpr ui::Color Grey{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};

using conquest_widgets::FirstClick;
} // namespace

List<Ref<ZevRewardItem>> ZevConquerRewardsOf(const List<Text>& awardId, const List<int32_t>& num)
{
    auto rewards = List<Ref<ZevRewardItem>>::New();
    // Returning an empty list for null input lets the binding code call Count() on the result
    // directly.
    if (awardId.IsNull() || num.IsNull())
        return rewards;
    // The shorter list sets the length, so neither index can run past its end.
    const std::size_t n = std::min(awardId.Count(), num.Count());
    for (std::size_t i = 0; i < n; ++i)
    {
        auto reward = MakeRef<ZevRewardItem>();
        reward->itemName = awardId[i];
        reward->count = num[i];
        rewards.Add(reward);
    }
    return rewards;
}

void ZevConquerStateAwardProp::Awake()
{
    GameObject& o = gameObject();
    for (std::size_t i = 0; i < CellCount; ++i)
    {
        GameObject* cell = services::ObjectAt(o, i).Get();
        if (!cell)
            continue;
        // Adding the component only when it is absent keeps one per cell object.
        auto* item = cell->GetComponent<ZevConquerStateAwardItem>();
        StateAwarditems[i] =
            Handle<ZevConquerStateAwardItem>(item ? *item : cell->AddComponent<ZevConquerStateAwardItem>());
    }
    onClickWrapper = FirstClick(o);
    onBtnZevClick = onClickWrapper;
    if (ui::Button* button = services::At(o, &UIButtonContainer::buttons, 0).Get())
        cityBtn = Handle<GameObject>(button->gameObject());
    // This depends on cityBtn from the step above; without it there is no sprite to restore or
    // clear.
    if (GameObject* button = cityBtn.Get())
        if (ui::Sprite* s = button->GetComponentInChildren<ui::Sprite>(true))
            btnSprit = Handle<ui::Sprite>(*s);
    cityReward_label = services::LabelAt(o, 0);
}

void ZevConquerStateAwardProp::ZevDoBindValue(const Ref<ZevCityAwardItem>& item)
{
    if (!item)
        return;
    const Ref<ZevCityAward>& award = item->cityAward;
    const List<Ref<ZevRewardItem>> rewards =
        award ? ZevConquerRewardsOf(award->awardId, award->num) : List<Ref<ZevRewardItem>>::New();
    // Cells beyond the rewards are bound to null so that a reused row drops its former items. With
    // one reward, cells 1 to 3 are emptied.
    for (std::size_t i = 0; i < CellCount; ++i)
        if (ZevConquerStateAwardItem* cell = StateAwarditems[i].Get())
            cell->ZevBindValue(i < rewards.Count() ? rewards[i] : nullptr, false);
    const int32_t status = item->status;
    // Statuses 1 and 2 both enable the button; 3 and other values disable it.
    ZevButtonHelper::ZevSetButtonEnabled(cityBtn.Get(), status == 1 || status == 2, Text("ui_com_anniu1"),
                                         Text("ui_com_anniu2"), false);
    // A missing award falls back to city 0, whose name appears only in the NoReceive text.
    const int32_t citySid = award ? award->citySid : 0;
    const Text cityName =
        ResTableFullNameWrapper::GetItem(Text("ConquerPve"), Text(std::to_string(citySid)), Text("CityName"));
    SetActive(btnSprit, true);
    ui::Label* label = cityReward_label.Get();
    if (status == 2)
        SetText(cityReward_label, kit::Loc("conquerReward_CanReceive"));
    else if (status == 3)
        SetText(cityReward_label, kit::Loc("conquerReward_received"));
    else
        SetText(cityReward_label, kit::LocFormat("conquerReward_NoReceive", {FormatArg(cityName)}));
    // Uses the same condition as the button, so brown text goes with an enabled button and grey
    // with a disabled one.
    if (label)
        label->color = status == 1 || status == 2 ? Brown : Grey;
    // Must stay after the button call, which receives the sprite names; the cleared name then
    // remains for a claimed row.
    if (status == 3)
        if (ui::Sprite* s = btnSprit.Get())
            s->spriteName.clear();
}

ZEV_REGISTER_TYPE(ZevConquerStateAwardProp);
} // namespace zev
