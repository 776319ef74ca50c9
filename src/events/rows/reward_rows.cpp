/*
 * Binds gift, welfare, tab, guide and record data to list rows, and also fills a reward cell and a
 * speech bubble. A list's EnsureItem supplies the row component; the row's Awake caches widget
 * handles by index, and its bind method writes a record into them. A null gift or item record
 * returns early and leaves the row as it was. The claim rows share the helpers in the unnamed
 * namespace, while the bubble draws its line from a singleton that has no content until Reload has
 * run.
 */
#include "events/rows/reward_rows.h"

#include "api/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "core/format.h"
#include "engine/base/random.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
using namespace events;

namespace
{
// Reuses the component a recycled row already carries, so repeated calls do not stack a second one
// on it. Row has to derive from Component, as the result is returned by that base.
template <class Row> Component& Ensure(GameObject& row)
{
    if (auto* item = row.GetComponent<Row>())
        return *item;
    return row.AddComponent<Row>();
}

// This helper and the ones below have internal linkage: the rows in this namespace use them, not
// the functions of the same names in zev::events, so a change to one set does not reach the other.
void TakeClaimRow(GameObject& root, ClaimRowView& view, std::size_t cells, std::size_t buttonLabel)
{
    view.btnGet = ButtonAt(root, 0);
    view.spGetBtn = services::SpriteAt(root, 0);
    view.lbTitle = services::LabelAt(root, 0);
    view.btnGetLabel = services::LabelAt(root, buttonLabel);
    view.cells.clear();
    for (std::size_t i = 0; i < cells; ++i)
        view.cells.push_back(events::RewardCellOn(services::ObjectAt(root, i)));
}

void BindCells(const std::vector<Handle<ZevPayGiftItemRewardProp>>& cells, const List<Ref<ZevRewardItem>>& rewards)
{
    // A cell whose handle is empty is skipped without shifting the rest. If cell 1 is missing,
    // rewards 0 and 2 still go to cells 0 and 2, and reward 1 is not shown.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            if (i < rewards.Count())
                cell->ZevBindValue(rewards[i], true);
            else
                cell->gameObject().SetActive(false);
        }
}

enum class ClaimState
{
    Received,
    Claimable,
    NotYet,
};

void ShowClaim(const ClaimRowView& view, ClaimState state)
{
    // Each state writes the sprite, the button and the text, so a recycled row keeps none of the
    // three from its former state.
    switch (state)
    {
    case ClaimState::Received:
        SetSprite(view.spGetBtn, "", false);
        SetButton(view.btnGet, false);
        SetText(view.btnGetLabel, Localized("gift_RECEIVED"));
        break;
    case ClaimState::Claimable:
        SetSprite(view.spGetBtn, "ui_com_anniu1", false);
        SetButton(view.btnGet, true);
        SetText(view.btnGetLabel, Localized("gift_CAN_RECEIVE"));
        break;
    case ClaimState::NotYet:
        SetSprite(view.spGetBtn, "ui_com_anniu2", false);
        SetButton(view.btnGet, false);
        SetText(view.btnGetLabel, Localized("gift_CANNOT_RECEIVE"));
        break;
    }
}

/// The 0 / 1 / 2 claim states; false for any other value.
bool ShowStatus(const ClaimRowView& view, int32_t status)
{
    if (status == 2)
        ShowClaim(view, ClaimState::Received);
    else if (status == 1)
        ShowClaim(view, ClaimState::Claimable);
    else if (status == 0)
        ShowClaim(view, ClaimState::NotYet);
    else
        return false;
    return true;
}

std::string LocalizedFormat(const char* key, std::initializer_list<FormatArg> args)
{
    return Format(Localized(key), args);
}
} // namespace

// Activity gifts

void ZevHuoDongGiftItemProp::Awake()
{
    onBtnZevClick = ClickAt(gameObject(), 0);
    TakeClaimRow(gameObject(), view, 3, 1);
}

void ZevHuoDongGiftItemProp::ZevDoBindValue(const Ref<ZevHuoDongGift>& gift)
{
    if (!gift)
        return;
    BindCells(view.cells, gift->rewarItemList);
    ShowStatus(view, gift->ReceivedStatus);
    // The cap is written into the record itself, so other holders of the same gift see it too. A
    // count of 12 against a need of 10 becomes 10, and the title is formatted with 10 and 10.
    if (gift->count > gift->needCount)
        gift->count = gift->needCount;
    SetText(view.lbTitle, Format(ValStrFormat, {FormatArg(gift->count), FormatArg(gift->needCount)}));
}

Component& ZevHuoDongGiftList::EnsureItem(GameObject& row)
{
    return Ensure<ZevHuoDongGiftItemProp>(row);
}

void ZevHuoDongGiftList::ZevBindValue(const Ref<ZevHuoDongGift>& val, GameObject& row)
{
    // The row formats its title with ValStrFormat while binding, so the format is handed over
    // before the base binds the record.
    if (auto* item = row.GetComponent<ZevHuoDongGiftItemProp>())
        item->ValStrFormat = ValStrFormat;
    ZevListBase::ZevBindValue(val, row);
}

// Level gifts

void ZevLevelGiftItemProp::Awake()
{
    onBtnZevClick = ClickAt(gameObject(), 0);
    TakeClaimRow(gameObject(), view, 4, 1);
}

void ZevLevelGiftItemProp::ZevDoBindValue(const Ref<ZevLevelGiftItem>& gift)
{
    if (!gift)
        return;
    BindCells(view.cells, gift->rewardItems);
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Without a facade or player info the level counts as 0, so an unclaimed gift for level 1 or
    // higher shows as not yet claimable.
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    // Received is tested first, because a claimed gift usually meets the level condition as well.
    // For a player at level 30, an unclaimed gift for level 20 is claimable and one for level 40
    // is not yet.
    ShowClaim(view, gift->received         ? ClaimState::Received
                    : level >= gift->level ? ClaimState::Claimable
                                           : ClaimState::NotYet);
    SetText(view.lbTitle, LocalizedFormat("levelGiftDesp", {FormatArg(gift->level)}));
}

Component& ZevLevelGiftList::EnsureItem(GameObject& row)
{
    return Ensure<ZevLevelGiftItemProp>(row);
}

// Login gifts

void ZevLoginGiftItemProp::Awake()
{
    onBtnZevClick = ClickAt(gameObject(), 0);
    TakeClaimRow(gameObject(), view, 4, 1);
}

void ZevLoginGiftItemProp::ZevDoBindValue(const Ref<ZevLoginGiftItem>& gift)
{
    if (!gift)
        return;
    BindCells(view.cells, gift->rewardItems);
    if (!ShowStatus(view, gift->status))
    {
        // A recycled row would otherwise keep the state of the gift it showed before.
        SetSprite(view.spGetBtn, "ui_com_anniu2", false);
        SetButton(view.btnGet, false);
        SetText(view.btnGetLabel, "");
    }
    SetText(view.lbTitle, LocalizedFormat("loginGiftDesp", {FormatArg(gift->day)}));
}

Component& ZevLoginGiftList::EnsureItem(GameObject& row)
{
    return Ensure<ZevLoginGiftItemProp>(row);
}

// Month-card welfare

void ZevWelfareRewardItemProp::Awake()
{
    // This row keeps its own handles instead of a ClaimRowView: label 0 is the progress line,
    // label 1 the button text, and object 2 the button.
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    progressLabel = services::LabelAt(root, 0);
    btnDesp = services::LabelAt(root, 1);
    getBtn = services::ObjectAt(root, 2);
    btnBg = services::SpriteAt(root, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = events::RewardCellOn(services::ObjectAt(root, i));
}

void ZevWelfareRewardItemProp::ZevDoBindValue(const Ref<ZevWelfareItem>& item)
{
    if (!item)
        return;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            // A record short of rewards hides the cell it has nothing for.
            if (i < item->items.Count())
                cell->ZevBindValue(item->items[i], true);
            else
                cell->gameObject().SetActive(false);
        }
    // Any status other than 1 or 2 falls through to the cannot-receive look, so every record sets
    // the button completely. The sprite choice below must follow the same order of cases.
    const char* key = item->status == 2 ? "gift_RECEIVED" : item->status == 1 ? "gift_CAN_RECEIVE" : "gift_CANNOT_RECEIVE";
    const char* sprite = item->status == 2 ? "" : item->status == 1 ? "ui_com_anniu1" : "ui_com_anniu2";
    SetText(btnDesp, Localized(key));
    SetSprite(btnBg, sprite, false);
    ZevButtonHelper::ZevSetButtonEnabled(getBtn.Get(), item->status == 1, Text(sprite), Text(sprite), false);
    // The current count is capped only for display and the record stays unchanged. With a need of
    // 5, a count of 7 passes 5, 5, 5 to the format and a count of 3 passes 5, 3, 5.
    SetText(progressLabel,
            LocalizedFormat("monthcard_welfareBuyProgress", {FormatArg(item->needCount),
                                                             FormatArg(std::min(item->curCount, item->needCount)),
                                                             FormatArg(item->needCount)}));
}

Component& ZevWelfareRewardList::EnsureItem(GameObject& row)
{
    return Ensure<ZevWelfareRewardItemProp>(row);
}

// Reward centre tabs

void ZevJiangLiItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    checkObj = services::ObjectAt(root, 0);
    hint = services::ObjectAt(root, 1);
    btn = services::SpriteAt(root, 0);
}

// Maps a tab id to the check that tells whether something can be claimed there. A new tab needs
// its own case, or its hint stays off. Without a facade no tab has a hint.
bool ZevJiangLiItemProp::HasHint(int32_t id)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return false;
    const ZevHttpWrapper& f = *facade;
    switch (id)
    {
    case 0: return ZevHasFirstPayGift(f);
    case 1: return ZevHasMonthCard(f);
    case 2: return ZevHasLoginGift(f);
    case 3: return ZevHasLevelGift(f);
    case 4: return ZevHasVIPGift(f);
    case 5: return ZevHasPayGift(f);
    case 6: return ZevHasGrowthFund(f);
    case 8: return ZevHasLookForGift(f);
    case 9: return ZevHasPayDayGift(f);
    case 10: return ZevHasCaiShen(f);
    case 11: return ZevHasFightReward(f);
    case 12: return ZevHasDailyPayGift(f);
    case 13: return ZevHasSpendGoldGift(f);
    case 14: return ZevHasHuntSoulGift(f);
    case 16: return HasLifeTimeCard(f);
    case 17: return ZevHasCallOutGift(f);
    default: return false; // 7 has nothing to claim; 15 and unknown tabs have no check
    }
}

void ZevJiangLiItemProp::ZevDoBindValue(const int32_t& id)
{
    // The id doubles as the row key of the "jiangli" table, so tab 3 takes its title from row "3".
    // The hint is worked out at bind time, so binding again brings it up to date after a claim.
    SetText(title, ResTableFullNameWrapper::GetItem(Text("jiangli"), Text(std::to_string(id)), Text("title")));
    Show(hint, HasHint(id));
}

void ZevJiangLiItemProp::ZevafterCheck(bool checked)
{
    // The colour channels are given as fractions of 255; 228, for example, becomes about 0.894.
    if (ui::Label* label = title.Get())
        label->color = checked ? ui::Color(255 / 255.0f, 228 / 255.0f, 208 / 255.0f)
                               : ui::Color(223 / 255.0f, 215 / 255.0f, 214 / 255.0f);
    // The button sprite is shown only while the tab is unchecked.
    Show(btn, !checked);
}

Component& ZevJiangLiList::EnsureItem(GameObject& row)
{
    return Ensure<ZevJiangLiItemProp>(row);
}

// Activity guide

void ZevHuoDongGuideItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    desc = services::LabelAt(root, 1);
    btnText = services::LabelAt(root, 2);
    btnSprite = services::SpriteAt(root, 0);
}

void ZevHuoDongGuideItemProp::ZevDoBindValue(const Ref<ZevHuoDongGuideItem>& item)
{
    if (!item)
        return;
    const Text key(std::to_string(item->id));
    SetText(title, ResTableFullNameWrapper::GetItem(Text("huodongguide"), key, Text("title")));
    SetText(desc, ResTableFullNameWrapper::GetItem(Text("huodongguide"), key, Text("detailed")));
    // Status 1 can be entered, 2 is locked, and any other value reads as ended. The sprite below
    // only separates status 1 from the rest, so locked and ended entries differ by text alone.
    const char* text = item->status == 1 ? "dropguide_go" : item->status == 2 ? "explorelocked" : "caishen_end";
    SetText(btnText, Localized(text));
    SetSprite(btnSprite, item->status == 1 ? "ui_com_anniu12" : "ui_com_anniu8", false);
}

Component& ZevHuoDongGuideList::EnsureItem(GameObject& row)
{
    return Ensure<ZevHuoDongGuideItemProp>(row);
}

// Treasure-bowl records

void ZevRewardLabelItem::Awake()
{
    // Only direct children are searched, and the first one with a label wins. The order of the
    // children therefore decides which label is used; if none has one, the handle stays unset and
    // the bind has nothing to write to.
    for (Transform* child : gameObject().transform().children())
        if (auto* l = child->gameObject().GetComponent<ui::Label>())
        {
            label = Handle<ui::Label>(*l);
            break;
        }
}

void ZevRewardLabelItem::ZevDoBindValue(const Ref<ZevJuBaoPenRewardItem>& item)
{
    if (!item)
        return;
    // The translation receives the player name, the gold used and the gold rewarded, in that
    // order.
    SetText(label, LocalizedFormat("caishenreward", {FormatArg(item->playerName), FormatArg(item->useGold),
                                                     FormatArg(item->rewardGold)}));
}

Component& ZevRewardLabelList::EnsureItem(GameObject& row)
{
    return Ensure<ZevRewardLabelItem>(row);
}

// Login reward cell

void ZevLoginRewarItemProp::Awake()
{
    // Label 0 is the name and label 1 the count; sprite 0 is the icon and sprite 1 the frame.
    GameObject& root = gameObject();
    lbName1 = services::LabelAt(root, 0);
    labelCount = services::LabelAt(root, 1);
    logo = services::SpriteAt(root, 0);
    spItemFrame = services::SpriteAt(root, 1);
}

void ZevLoginRewarItemProp::BindValue(const Ref<ZevRewardItem>& item)
{
    if (!item)
        return;
    // Set only after the null check, so a null item leaves the flag, the stored name and the
    // picture of the previous item together.
    isNull = false;
    itemName = item->itemName;
    SetText(lbName1, ZevDropHelper::ZevDropTitle(item->itemName));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), item->itemName, true);
    // The frame follows the "color" number that the item table holds for this item name.
    ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(),
                                    ResTableFullNameWrapper::GetIntItem(Text("item"), item->itemName, Text("color")), true);
    SetText(labelCount, std::to_string(item->count));
}

// Free-power bubble

ZevFreePowerDialogManager& ZevFreePowerDialogManager::instance()
{
    // Created on first use and kept for the life of the program; all bubbles share its contents.
    static ZevFreePowerDialogManager manager;
    return manager;
}

void ZevFreePowerDialogManager::Reload()
{
    // Cleared before the table is looked up, so a reload replaces the lines instead of adding to
    // them, and a missing table leaves none. Lookups then return an empty text.
    contents.clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("freePowerDialog"));
    if (!table)
        return;
    for (const Text& id : table->GetCol(Text("id")))
    {
        // Rows with the same name and time share one key and collect as alternatives. Two rows
        // with the name A and the time 3 both land under "A_3".
        const std::string key = table->Get(id, Text("wujiang")).str() + "_" + table->Get(id, Text("time")).str();
        contents[key].push_back(table->Get(id, Text("content")));
    }
}

// Looks for lines of this name and day, then for the default lines of the same day. For the name A
// and day 3 it tries "A_3" first, then the localized word for "default" followed by "_3". The
// default rows in the table must therefore carry that localized word in their name column.
Text ZevFreePowerDialogManager::CheckSayContent(const Text& wuJiangName, int32_t day) const
{
    const std::string suffix = "_" + std::to_string(day);
    auto lines = contents.find(wuJiangName.str() + suffix);
    if (lines == contents.end() || lines->second.empty())
        lines = contents.find(Localized("default").str() + suffix);
    if (lines == contents.end() || lines->second.empty())
        return Text("");
    const auto& candidates = lines->second;
    // The checks above guarantee at least one candidate, so the range is not empty.
    return candidates[static_cast<std::size_t>(Random::Global().Range(0, static_cast<int32_t>(candidates.size())))];
}

void ZevFreePowerDialog::Awake()
{
    followTarget = false;
    updateFrameCount = 2;
    GameObject& root = gameObject();
    lbName = services::LabelAt(root, 0);
    text = services::LabelAt(root, 1);
    // The effect is optional: without a container, or with an empty one, fx is not assigned.
    if (const auto* effects = root.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        fx = effects->ui3dFx[0];
    onClickWrapper = ClickAt(root, 0);
}

// The parameters are positional: 0 the shared click action, 1 the free-power response, 2 the name,
// 3 the number that selects the day's lines.
void ZevFreePowerDialog::ZevDoBindValue(const Pars& pars)
{
    // A position past the end reads as a default Variant, so a short parameter list does not index
    // out of bounds.
    const auto at = [&pars](std::size_t i) { return i < pars.Count() ? pars[i] : Variant(); };
    const auto action = at(0).AsShared<ClickAction>();
    // Assigned in both cases, so a reused bubble drops the action of its previous binding when
    // none is passed.
    doAction = action ? *action : ClickAction();
    resp = at(1).AsShared<ZevFreePowerResp>();
    wujiangName = Text(at(2).AsString());
    const int32_t timeKey = at(3).AsInt();
    if (OnClickWrapper* click = onClickWrapper.Get())
    {
        // The click works only when a response exists and its timesup is set. Otherwise the
        // handler is cleared, because a reused bubble could still hold the one from an earlier
        // binding.
        if (resp && resp->timesup)
        {
            click->onClick = Weak(*this, &ZevFreePowerDialog::ZevDoActionClick);
        }
        else
            click->onClick = nullptr;
    }
    // The same title is shown and used for the line lookup, so the "wujiang" column has to match
    // the display title, not the raw name in the parameters.
    const Text title = ZevDropHelper::ZevDropTitle(wujiangName);
    SetText(lbName, title);
    SetText(text, ZevFreePowerDialogManager::instance().CheckSayContent(title, timeKey));
}

void ZevFreePowerDialog::ZevDoActionClick(const Handle<GameObject>& sender)
{
    // The action is empty when the binding passed none, so it is tested before the call.
    if (doAction)
        doAction(sender);
}

ZEV_REGISTER_TYPE(ZevHuoDongGiftItemProp);
ZEV_REGISTER_TYPE(ZevHuoDongGiftList);
ZEV_REGISTER_TYPE(ZevLevelGiftItemProp);
ZEV_REGISTER_TYPE(ZevLevelGiftList);
ZEV_REGISTER_TYPE(ZevLoginGiftItemProp);
ZEV_REGISTER_TYPE(ZevLoginGiftList);
ZEV_REGISTER_TYPE(ZevWelfareRewardItemProp);
ZEV_REGISTER_TYPE(ZevWelfareRewardList);
ZEV_REGISTER_TYPE(ZevJiangLiItemProp);
ZEV_REGISTER_TYPE(ZevJiangLiList);
ZEV_REGISTER_TYPE(ZevHuoDongGuideItemProp);
ZEV_REGISTER_TYPE(ZevHuoDongGuideList);
ZEV_REGISTER_TYPE(ZevRewardLabelItem);
ZEV_REGISTER_TYPE(ZevRewardLabelList);
// This type and the next also register their base type, unlike the ones above.
ZEV_REGISTER_TYPE(ZevLoginRewarItemProp).Base<ZevItemBase>();
ZEV_REGISTER_TYPE(ZevFreePowerDialog).Base<ZevHudTitleBase>();
} // namespace zev
