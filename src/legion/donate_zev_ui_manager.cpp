/*
 * Lets a member donate to the legion once, choosing among three kinds whose costs and gains come
 * from the legion record. Opening takes over the opener's records and fills the labels and
 * buttons; each button leads to ZevDonate with its own type. That method checks the member's
 * state, then the money, then sends the request. The reply is copied into the shared records at
 * once, while redrawing, the update action and the player's record wait until the message is
 * confirmed.
 */
#include "legion/donate_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/legion.h"
#include "ui/items/zev_button_helper.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
using DonateWindow = donateZevUIManager;
using namespace legion;

Handle<GameObject> Self(DonateWindow& w)
{
    return Handle<GameObject>(w.gameObject());
}
} // namespace

// Picks the three matching fields of the legion record and marks whether the price is in gold. Any
// type other than the first two falls to the gold kind.
DonateWindow::Kind DonateWindow::KindOf(const ZevLegionInfo& legion, int32_t type)
{
    switch (type)
    {
    case ZevDonateType::type_junior:
        return {legion.donate1SilverCount, legion.donate1Val, legion.donate1Exp, false};
    case ZevDonateType::type_middle:
        return {legion.donate2SilverCount, legion.donate2Val, legion.donate2Exp, false};
    default:
        return {legion.donate3GoldCount, legion.donate3Val, legion.donate3Exp, true};
    }
}

void DonateWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    // The nine labels are taken in index order, three per kind, and ZevBindValue relies on that
    // order.
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i] = LabelAt(root, i);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = ObjectAt(root, i);
}

void DonateWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t n = pars ? pars.Count() : 0;
    // A parameter that wasn't passed becomes null. Without either record ZevDonate returns at
    // once, and without the action nobody is told of the change.
    legionInfo = n > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
    selfInfo = n > 1 ? pars[1].AsShared<ZevSelfInfo>() : nullptr;
    doUpdate = n > 2
                   ? ParFunction<void(const Ref<ZevLegionInfo>&, const Ref<ZevSelfInfo>&, const Ref<ZevLegionMember>&)>(
                         pars[2])
                   : nullptr;
    // The labels and buttons are filled before the base version receives onFinished.
    ZevBindValue();
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void DonateWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void DonateWindow::ZevBindValue()
{
    // A missing self record counts as not allowed, so the buttons are greyed.
    const bool enabled = selfInfo && selfInfo->enableDonate && !selfInfo->hasDonate;
    for (int32_t type = 0; type < 3; ++type)
    {
        // Without a legion record the kind is all zeros and the labels show 0. Type 2 writes
        // labels 6, 7 and 8: contribution, experience and cost.
        const Kind kind = legionInfo ? KindOf(*legionInfo, type) : Kind{};
        SetText(labels[type * 3], kit::LocFormat("LegionDonate", {std::to_string(kind.contribution)}));
        SetText(labels[type * 3 + 1], kit::LocFormat("LegionExp", {std::to_string(kind.exp)}));
        SetText(labels[type * 3 + 2], std::to_string(kind.cost));
        // Greyed buttons still answer, with the reason as a toast.
        ZevButtonHelper::ZevSetButtonEnabled(buttons[type].Get(), enabled, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                             true);
    }
}

// Checks the member's state again because greyed buttons still call it. The right to donate is
// tested before the day's donation, so a member who fails both sees DonateStatus_2.
void DonateWindow::ZevDonate(int32_t type)
{
    if (!legionInfo || !selfInfo)
        return;
    if (!selfInfo->enableDonate)
    {
        kit::Toast("DonateStatus_2");
        return;
    }
    if (selfInfo->hasDonate)
    {
        kit::Toast("DonateStatus_1");
        return;
    }
    // Held by value and captured by the reply callback: the reply overwrites the legion record,
    // yet the message must name the cost and gains this donation was made at.
    const Kind kind = KindOf(*legionInfo, type);
    ZevHttpWrapper* facade = Facade();
    const ZevPlayerInfo* player = facade ? facade->ZevPlayerInfo().get() : nullptr;
    // No player record counts as too little money. Holding exactly the cost is enough, and the
    // cost is widened to 64 bits for the comparison with silver.
    const bool shortOfMoney =
        kind.gold ? !player || player->gold < kind.cost : !player || player->silver < static_cast<int64_t>(kind.cost);
    if (shortOfMoney)
    {
        // The currency that is lacking decides both the question asked and the window opened on
        // sure: payment for gold, silver purchase for silver.
        const char* window = kind.gold ? "ui_win_pay" : "ui_win_buysilver";
        ZevShowAlertView(
            kit::Loc("BuyTitle"), kit::Loc(kind.gold ? "buy_gold" : "buy_silver"), kit::Loc("cancel"), nullptr,
            kit::Loc("sure"),
            WhileAlive(*this, [this, window]
                       { ZevShowWindowWithOthersHide(Self(*this), Text(window), Pars::New(), false, nullptr); }),
            false);
        return;
    }
    auto request = MakeRef<ZevDonateReq>();
    request->playerId = PlayerId();
    request->donateType = type;
    request->armyId = legionInfo->id;
    ZEV_FAIL_NULL(facade);
    zev::ZevLegionDonate(
        *facade, request,
        WhileAlive(*this,
                   [this, kind](const Ref<ZevDonateResp>& reply)
                   {
                       if (!reply)
                           return;
                       // The legion window's own records take the new state at once.
                       if (reply->legionInfo && legionInfo)
                           legionInfo->CopyFrom(reply->legionInfo);
                       // Both copies are made before the status is read, so a refused donation
                       // refreshes the records as well. A half that the reply leaves out keeps its
                       // old state.
                       if (reply->selfInfo && selfInfo)
                           selfInfo->CopyFrom(reply->selfInfo);
                       if (reply->status != ZevDonateStatus::status_Success)
                       {
                           // A player who is no longer in the legion gets only the warning; for
                           // the other refusals, confirming it redraws the rows and calls the
                           // update action.
                           const bool refusedMember = reply->status == ZevDonateStatus::status_NotInArmy;
                           ZevShowWarning(kit::Loc("tip"), kit::Loc(kit::StatusKey("DonateStatus", reply->status)),
                                          kit::Loc("sure"),
                                          WhileAlive(*this,
                                                     [this, reply, refusedMember]
                                                     {
                                                         if (refusedMember)
                                                             return;
                                                         ZevBindValue();
                                                         if (doUpdate)
                                                             doUpdate(reply->legionInfo, reply->selfInfo,
                                                                      reply->member);
                                                     }),
                                          false);
                           return;
                       }
                       // Builds three lines: the amount paid in its currency, the contribution and
                       // the legion experience.
                       const std::string text =
                           kit::LocFormat(kind.gold ? "Donate_Gold" : "Donate_Silver", {std::to_string(kind.cost)}) +
                           "\n" + kit::LocFormat("LegionDonate", {std::to_string(kind.contribution)}) + "\n" +
                           kit::LocFormat("LegionExp", {std::to_string(kind.exp)});
                       // The steps in this callback run when the player confirms the message, not
                       // when the reply arrives.
                       ZevShowWarning(kit::Loc("tip"), Text(text), kit::Loc("sure"),
                                      WhileAlive(*this,
                                                 [this, reply]
                                                 {
                                                     // A reply lacking any of the three records ends
                                                     // here, with no redraw, no update action and no
                                                     // change to the player's record.
                                                     if (!reply->legionInfo || !reply->selfInfo || !reply->member)
                                                         return;
                                                     ZevBindValue();
                                                     if (doUpdate)
                                                         doUpdate(reply->legionInfo, reply->selfInfo, reply->member);
                                                     // The player's record is replaced last, so the
                                                     // update action still runs with the old gold and
                                                     // silver.
                                                     ZevHttpWrapper* f = Facade();
                                                     if (f && f->ZevPlayerInfo() && reply->playerInfo)
                                                         f->ZevPlayerInfo()->CopyFrom(reply->playerInfo);
                                                 }),
                                      false);
                   }));
}

void DonateWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(*this), nullptr);
}

// The three item handlers differ only in the type they pass on, 0 to 2, which is also the index of
// their button and label row.
ZEV_REGISTER_TYPE(donateZevUIManager)
    .Base<UIManager>()
    .Handler("OnItem0BtnZevClick", &donateZevUIManager::OnItem0BtnZevClick)
    .Handler("OnItem1BtnZevClick", &donateZevUIManager::OnItem1BtnZevClick)
    .Handler("OnItem2BtnZevClick", &donateZevUIManager::OnItem2BtnZevClick)
    .Handler("OnCloseBtnZevClick", &donateZevUIManager::OnCloseBtnZevClick);
} // namespace zev
