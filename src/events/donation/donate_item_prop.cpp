/*
 * Fills one row of the donation ranking from a rank record: reward cells, place, name and head.
 * Awake finds the widgets by position, and ZevDoBindValue then picks between a band of places, an
 * empty place and a named player.
 */
#include "events/donation/donate_item_prop.h"

#include "city/services/services_widgets.h"
#include "engine/type_registry.h"
#include "events/donation/donate_rank_steps.h"
#include "events/donation/donation_core.h"
#include "events/rows/row_widgets.h"
#include "resources/zev_atlas_helper.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>

namespace zev
{
using namespace events;

namespace
{
// Whatever is not 1 or 2 gets the third medal; the caller asks for places up to 3.
const char* MedalOf(int32_t place)
{
    switch (place)
    {
    case 1:
        return "ui_paihangbang_one";
    case 2:
        return "ui_paihangbang_two";
    default:
        return "ui_paihangbang_three";
    }
}
} // namespace

void donateItemProp::Awake()
{
    GameObject& root = gameObject();
    background = services::SpriteAt(root, 0);
    head = services::SpriteAt(root, 1);
    rank = services::LabelAt(root, 0);
    name = services::LabelAt(root, 1);
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = events::RewardCellOn(services::ObjectAt(root, i));
    // Widgets are found by index, so reordering the template's lists would bind the wrong ones.
    headObj = services::ObjectAt(root, 4);
    onDetailZevClick = events::ClickAt(root, 0);
}

void donateItemProp::ZevDoBindValue(const Ref<KuafuRank>& val)
{
    if (!val)
        return;
    BindCells(items, val->rankRewards);
    // A band such as 4 to 10 shows "4-10" and a general title, with neither medal nor head.
    if (val->minRank != val->maxRank)
    {
        SetActive(headObj, false);
        SetActive(background, false);
        SetActive(rank, true);
        SetText(rank, std::to_string(val->minRank) + "-" + std::to_string(val->maxRank));
        SetText(name, events::Localized("DonateRankReward"));
        return;
    }
    const bool medal = val->minRank <= 3;
    // Both are set each time, so a row bound again drops its earlier look: place 2 shows a medal,
    // place 7 the number.
    SetActive(background, medal);
    SetActive(rank, !medal);
    if (medal)
        events::SetSprite(background, MedalOf(val->minRank), false);
    else
        SetText(rank, std::to_string(val->minRank));
    // A place nobody holds keeps its rewards and place but hides the head.
    if (val->nickname.IsNullOrEmpty())
    {
        SetText(name, events::Localized("NoRank"));
        SetActive(headObj, false);
        return;
    }
    if (ui::Label* l = name.Get())
    {
        l->SetMarkup(false); // a player's name, never colour markup
        l->SetText(val->nickname.str());
    }
    // Shown again here, as an earlier bind may have hidden it.
    SetActive(headObj, true);
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), val->head, true);
}

ZEV_REGISTER_TYPE(donateItemProp);
} // namespace zev
