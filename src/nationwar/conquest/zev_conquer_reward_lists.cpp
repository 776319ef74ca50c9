/*
 * Shows the conquest ranking and the city rewards as two lists of rows. Each list's EnsureItem
 * puts the row component on a row object, the component's Awake collects its widgets by position,
 * and ZevDoBindValue then fills them from a record. A city row first turns its award's parallel
 * lists into reward items with ZevConquerRewardsOf and hands one to each of its cells, which draw
 * the item and remember its name for the detail popup. The small helpers at the top skip widgets
 * that are absent.
 */
#include "nationwar/conquest/zev_conquer_reward_lists.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/wise_skill_rules.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
// Channels are given from 0 to 255 and scaled to 0 to 1, so 85 becomes about 0.33. Brown marks a
// city row with an enabled button, Grey the rest.
constexpr ui::Color Brown{85 / 255.0f, 43 / 255.0f, 11 / 255.0f, 1};
constexpr ui::Color Grey{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};

void SetLabel(const Handle<ui::Label>& label, const Text& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text.str());
}

template <class W> void SetShown(const Handle<W>& widget, bool shown)
{
    if (W* w = widget.Get())
        w->gameObject().SetActive(shown);
}

// Overload resolution prefers this plain function to the template above for GameObject handles,
// which need no step from a widget to its owner.
void SetShown(const Handle<GameObject>& object, bool shown)
{
    services::SetShown(object, shown);
}

bool Begins(const Text& id, std::string_view prefix)
{
    // The null test has to come first, so that str() is not called on a null id.
    return !id.IsNull() && id.str().starts_with(prefix);
}

Text Loc(const char* key, std::initializer_list<FormatArg> args = {})
{
    const Localization* loc = Localization::instance();
    // Without a localization instance the key itself becomes the text, and the arguments are
    // dropped.
    return loc ? loc->GetString(Text(key), args) : Text(key);
}

Handle<OnClickWrapper> FirstClick(GameObject& o)
{
    const auto* clicks = o.GetComponent<OnClickContainer>();
    // A missing or empty click container gives an empty handle.
    return clicks && !clicks->onClickWrappers.empty() ? clicks->onClickWrappers[0] : Handle<OnClickWrapper>();
}
} // namespace

List<Ref<ZevRewardItem>> ZevConquerRewardsOf(const List<Text>& awardId, const List<int32_t>& num)
{
    auto rewards = List<Ref<ZevRewardItem>>::New();
    // A null list on either side gives an empty list, not a null one, so callers can use Count()
    // without a test.
    if (awardId.IsNull() || num.IsNull())
        return rewards;
    // Three ids with two counts give two rewards; the third id is dropped, which keeps both index
    // reads in range.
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

// The rank row.

void ZevConquerRankItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = FirstClick(o);
    background = services::SpriteAt(o, 0);
    head = services::SpriteAt(o, 1);
    rankBack = services::SpriteAt(o, 2);
    frame = services::SpriteAt(o, 3);
    rank = services::LabelAt(o, 0);
    playerName = services::LabelAt(o, 1);
    level = services::LabelAt(o, 2);
    valLb = services::LabelAt(o, 3);
    if (const auto* effects = o.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        if (const auto& effect = effects->ui3dFx[0])
            fx = Handle<GameObject>(effect->gameObject());
}

void ZevConquerRankItem::ZevDoBindValue(const Ref<ZevConquerRank>& entry)
{
    if (!entry)
        return;
    // The badge and the number exclude each other: rank 3 shows the sprite ui_paihangbang_xiao3,
    // rank 4 the label.
    const bool badge = entry->rank >= 1 && entry->rank <= BadgedPlaces;
    SetShown(rank, !badge);
    SetShown(rankBack, badge);
    if (badge)
        if (ui::Sprite* s = rankBack.Get())
            s->spriteName = "ui_paihangbang_xiao" + std::to_string(entry->rank);
    SetLabel(rank, Text(std::to_string(entry->rank)));
    const std::string& picture = entry->headTexture.IsNull() ? std::string() : entry->headTexture.str();
    // An empty name takes the default head. A name such as ui_skill_12 loses its 9-character
    // prefix, and 12 is the key that finds its atlas in the skill table. Other names go through
    // the drop icon key into the head atlas.
    if (picture.empty())
        ZevAtlasHelper::ZevBindSprite(head.Get(), Text("atlas_head"), Text("ui_head_npc54"), false);
    else if (picture.starts_with("ui_skill_"))
        ZevAtlasHelper::ZevBindSprite(
            head.Get(), ResTableFullNameWrapper::GetItem(Text("skill"), Text(picture.substr(9)), Text("atlasName")),
            entry->headTexture, true);
    else
        ZevAtlasHelper::ZevBindSprite(head.Get(), Text("atlas_head"), ZevDropHelper::ZevDropIconKey(entry->headTexture),
                                      false);
    SetLabel(playerName, Loc("conquerRank_playerFormat", {FormatArg(entry->zoneId), FormatArg(entry->playerName)}));
    SetLabel(level, ZevStarHelper::ZevLevelFormat(entry->level));
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), entry->breakLevel, false);
    SetLabel(valLb, Loc("conquerRank_power", {FormatArg(entry->capacity)}));
}

Component& ZevConquerRankList::EnsureItem(GameObject& row)
{
    // Reusing the component keeps a row that comes by again from gaining a second one.
    if (auto* item = row.GetComponent<ZevConquerRankItem>())
        return *item;
    return row.AddComponent<ZevConquerRankItem>();
}

// The reward cell.

void ZevConquerStateAwardItem::Awake()
{
    // Positions count separately for each kind of widget, so sprite 0, label 0 and object 0 are
    // three different things. Reordering them in the template would swap what the cell fills.
    GameObject& o = gameObject();
    logo = services::SpriteAt(o, 0);
    itemFrame = services::SpriteAt(o, 1);
    soul = services::SpriteAt(o, 2);
    detailPanel = services::PanelAt(o, 0);
    lbName = services::LabelAt(o, 0);
    lbDesc = services::LabelAt(o, 1);
    count = services::LabelAt(o, 2);
    starRoot = services::ObjectAt(o, 0);
    jiangling = services::ObjectAt(o, 1);
}

void ZevConquerStateAwardItem::ZevBindValue(const Ref<ZevRewardItem>& val, bool)
{
    // The name is stored as received, before any replacement for display, because OnPress passes
    // it on to the detail popup.
    if (val)
        itemName = val->itemName.IsNull() ? Text("") : val->itemName;
    // This is the path for a spare cell or a nameless reward: stars, icon and count are cleared
    // and the frame is bound with -1. Setting isNull also stops OnPress, so a name left from an
    // earlier reward can't open the popup.
    if (!val || val->itemName.IsNullOrEmpty())
    {
        ZevStarHelper::ZevClearStar(starRoot.Get());
        if (ui::Sprite* s = logo.Get())
            s->spriteName.clear();
        SetLabel(count, Text(""));
        isNull = true;
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), -1, true);
        SetShown(soul, false);
        return;
    }
    SetShown(detailPanel, false);
    isNull = false;
    SetLabel(count, Text(std::to_string(val->count)));
    // A bracketed name stands for a choice of materials: it shows as the common one.
    const Text shown = Begins(val->itemName, "[") ? Text(ZevStarHelper::KEY_TONGYONGCAILIAO) : val->itemName;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), shown, true);
    SetLabel(lbName, ZevDropHelper::ZevDropTitle(shown));
    SetLabel(lbDesc, ZevDropHelper::ZevDropDescription(shown));
    // This also hides the mark for other kinds, which clears what an earlier reward left; skill
    // books turn it on again further down.
    SetShown(soul, Begins(shown, "soul_") || Begins(shown, "chip_"));
    // Stars are cleared before the kind is tested, since only wujiang_ items draw them again and a
    // reused cell could otherwise keep old ones.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    // Both kinds get head frame 0, but only wujiang_ looks up a star count in the actor table. The
    // name label's depth is passed along for the stars, or 0 without a label.
    if (Begins(shown, "soul_") || Begins(shown, "wujiang_"))
    {
        if (Begins(shown, "wujiang_"))
        {
            const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), shown, Text("initialstar"));
            const int32_t labelDepth = lbName ? lbName->depth : 0;
            ZevStarHelper::ZevShowStar(starRoot.Get(), stars, labelDepth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13, true,
                                       true);
        }
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
    }
    else
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(shown), true);
    // This has to follow the frame choice above: a jiangling_ item has just been given a frame by
    // its drop colour, and head frame 14 replaces it.
    const bool token = Begins(shown, "jiangling_");
    SetShown(jiangling, token);
    if (token)
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, true);
    // The mark may be absent, so the chip loader is given a null object in that case and the skill
    // book step is skipped.
    ui::Sprite* mark = soul.Get();
    WiseSkillRules::LoadWiseskillChip(mark ? &mark->gameObject() : nullptr, shown, itemFrame.Get(), true);
    // Such an item had its mark hidden earlier, so it is shown again here. Coming after the chip
    // loader, this sprite name is the one that stays.
    if (Begins(shown, "skill_") && mark)
    {
        mark->gameObject().SetActive(true);
        mark->spriteName = ZevDropHelper::ZevjinengshuIcon(shown).str();
    }
}

void ZevConquerStateAwardItem::OnPress(bool isDown)
{
    if (isNull)
        return;
    // The value -1 means not computed yet. The first press stores the controller's offset plus 1,
    // or 1 without a controller, and later presses reuse it.
    if (depth == -1)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 0) + 1;
    }
    // Press and release both come through here, and isDown tells the popup which one it is.
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

// The city row.

void ZevConquerStateAwardProp::Awake()
{
    GameObject& o = gameObject();
    for (std::size_t i = 0; i < CellCount; ++i)
    {
        GameObject* cell = services::ObjectAt(o, i).Get();
        if (!cell)
            continue;
        // A cell object that already carries the component keeps it; otherwise one is added.
        // Missing cell objects leave an empty handle, which binding skips.
        auto* item = cell->GetComponent<ZevConquerStateAwardItem>();
        StateAwarditems[i] =
            Handle<ZevConquerStateAwardItem>(item ? *item : cell->AddComponent<ZevConquerStateAwardItem>());
    }
    onClickWrapper = FirstClick(o);
    onBtnZevClick = onClickWrapper;
    if (ui::Button* button = services::At(o, &UIButtonContainer::buttons, 0).Get())
        cityBtn = Handle<GameObject>(button->gameObject());
    // The sprite is searched from the button found just above, so without a button btnSprit stays
    // empty.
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
    // Every present cell is bound, even without a reward: two rewards fill cells 0 and 1, and null
    // empties cells 2 and 3. Rewards beyond the fourth are not shown.
    for (std::size_t i = 0; i < CellCount; ++i)
        if (ZevConquerStateAwardItem* cell = StateAwarditems[i].Get())
            cell->ZevBindValue(i < rewards.Count() ? rewards[i] : nullptr, false);
    const int32_t status = item->status;
    // Status 1 also enables the button, although the text chosen below for it is the NoReceive
    // one.
    ZevButtonHelper::ZevSetButtonEnabled(cityBtn.Get(), status == 1 || status == 2, Text("ui_com_anniu1"),
                                         Text("ui_com_anniu2"), false);
    // Without an award the city is looked up as 0. The name is used only in the NoReceive text.
    const int32_t citySid = award ? award->citySid : 0;
    const Text cityName =
        ResTableFullNameWrapper::GetItem(Text("ConquerPve"), Text(std::to_string(citySid)), Text("CityName"));
    SetShown(btnSprit, true);
    ui::Label* label = cityReward_label.Get();
    if (status == 2)
        SetLabel(cityReward_label, Loc("conquerReward_CanReceive"));
    else if (status == 3)
        SetLabel(cityReward_label, Loc("conquerReward_received"));
    else
        SetLabel(cityReward_label, Loc("conquerReward_NoReceive", {FormatArg(cityName)}));
    if (label)
        label->color = status == 1 || status == 2 ? Brown : Grey;
    // Clearing comes after the button call, which is given the sprite names, so that a claimed row
    // ends with its text alone.
    if (status == 3)
        if (ui::Sprite* s = btnSprit.Get())
            s->spriteName.clear();
}

Component& ZevConquerStateAwardList::EnsureItem(GameObject& row)
{
    // As in the rank list, an existing row component is returned before a new one is considered.
    if (auto* item = row.GetComponent<ZevConquerStateAwardProp>())
        return *item;
    return row.AddComponent<ZevConquerStateAwardProp>();
}

ZEV_REGISTER_TYPE(ZevConquerRankItem);
ZEV_REGISTER_TYPE(ZevConquerRankList);
ZEV_REGISTER_TYPE(ZevConquerStateAwardItem);
ZEV_REGISTER_TYPE(ZevConquerStateAwardProp);
ZEV_REGISTER_TYPE(ZevConquerStateAwardList);
} // namespace zev
