/*
 * Runs sweeps for five kinds of stage in one window, with saodangType choosing which records are
 * read, which checks apply and which request is sent. Opening stores the records and the team;
 * InitValue then derives the attempts left, the cost and whether more can be bought, and
 * SetButtonActive draws them. A sweep button runs its checks and calls Send, whose reply goes
 * through Answered to LoadValue, which redraws the counts and rewards and notifies the opener. The
 * records are shared with the rest of the game, so the counts are read from them again on each
 * refresh.
 */
#include "modes/campaign/saodang_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/boss_modes_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/stage_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "modes/close_on_shade_click.h"
#include "modes/ensure_component.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/stages/stage_checks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <algorithm>

namespace zev
{
using modekit::ParAt;

namespace
{
using kit::Facade;

// Without a facade there is no player state to ask: the sweep is refused quietly.
bool TicketsPass(const std::function<void()>& refresh, int32_t count)
{
    const ZevHttpWrapper* facade = Facade();
    return facade &&
           ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaodangling(facade->State(), refresh, count));
}

using modekit::Ensure;

using stages::CheckGold;
using stages::CheckPower;
using stages::UpdateTopBar;

// Null without a facade; callers take that as no purchases allowed.
Ref<ZevBuyCount> VipLimits()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? CurrentVIPBuyCount(facade->State()) : nullptr;
}

// Colours the attempts left apart from the slash and the total, with [-] ending each colour: 3 of
// 10 becomes [ff3917]3[-][ffe5d2]/10[-].
Text CountLabel(int32_t left, int32_t total)
{
    return Text(Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(left), FormatArg(total)}));
}
} // namespace

// The one refresh callback of this window, given to the top window and to the status checks, so
// that a change made there leads back to InitValue and redraws the counts and buttons.
saodangZevUIManager::Action saodangZevUIManager::Refresh()
{
    return Weak(*this, &saodangZevUIManager::InitValue);
}

void saodangZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    itemList = Ensure<ZevBattleEndItemList>(ParAt(root, 0));
    wujiangList = Ensure<ZevBattleEndPVEWuJiangList>(ParAt(root, 1));
    goAdd = ParAt(root, 2);
    saodang = ParAt(root, 3);
    saodang10 = ParAt(root, 4);
    reset = ParAt(root, 5);
    activityObj = ParAt(root, 6);
    // The label list may be absent or shorter than expected. Labels past its end become empty
    // handles, so a smaller template does not cause a read out of range.
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto at = [labels](size_t i)
        { return i < labels->labels.size() ? labels->labels[i] : Handle<ui::Label>(); };
        expAdd = at(0);
        moneyAdd = at(1);
        saodangTitle = at(2);
        saodang10Title = at(3);
        saodanglingCount = at(4);
        leaveCountLabel = at(5);
        desTitle = at(6);
        cunsume = at(7);
    }
}

// Parameter 0 is the sweep type, 1 the stage or chapter record, 2 the action to run after a
// change. The meaning of 3 depends on the type: a general's name, a second record, or nothing for
// pve. The type must therefore be read first, and openers have to keep this order.
void saodangZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    const auto at = [&pars, count](size_t i) { return i < count ? pars[i] : Variant(); };
    saodangType = static_cast<ZevESaodangType>(at(0).AsInt());
    OnBackChange = ParAction(at(2));
    ZevHttpWrapper* facade = Facade();
    List<Text> team;
    // The campaign, liezhuan and activity sweeps show the main battle team, while hengsao and
    // qunxiong each have a formation of their own, which replaces it below.
    const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
    switch (saodangType)
    {
    case ZevESaodangType::pve:
        pveXiaoguan = at(1).AsShared<ZevXiaoGuan>();
        team = main ? main->wuJiangs : List<Text>();
        break;
    case ZevESaodangType::liezhuan:
        liezhuanXiaoguan = at(1).AsShared<ZevLieZhuanXiaoGuan>();
        // The name is taken only from a string; another kind of value leaves it empty. Send passes
        // it on in the sweep request, as does the purchase in OnResetZevClick.
        wujiangName = Text(at(3).kind() == Variant::Kind::String ? at(3).AsString() : std::string());
        team = main ? main->wuJiangs : List<Text>();
        break;
    case ZevESaodangType::hengsao:
        hengsaoDaGuan = at(1).AsShared<ZevHengSaoDaGuanInfo>();
        hengsaoXiaoGuan = at(3).AsShared<ZevHengSaoXiaoGuanInfo>();
        team = hengsaoDaGuan && hengsaoDaGuan->formation ? hengsaoDaGuan->formation->wuJiangs : List<Text>();
        break;
    case ZevESaodangType::qunxiong:
    {
        qunxiongXiaoguan = at(1).AsShared<ZevQunXiongXiaoGuanInfo>();
        qunxiongDaguan = at(3).AsShared<ZevQunXiongDaGuanInfo>();
        const Ref<ZevFormation> own =
            facade && qunxiongDaguan ? ZevQunXiongFormation(*facade, qunxiongDaguan->id) : nullptr;
        team = own ? own->wuJiangs : List<Text>();
        break;
    }
    case ZevESaodangType::activityPve:
        activityXiaoguan = at(1).AsShared<ActivityXiaoGuan>();
        activityPveInitResp = at(3).AsShared<ActivityPveInitResp>();
        // The activity stage carries the general's name itself, so parameter 3 is free for the
        // activity's overall state.
        wujiangName = activityXiaoguan ? activityXiaoguan->wuJiang : Text("");
        team = main ? main->wuJiangs : List<Text>();
        break;
    }
    // Runs once the row data is cached, because InitWujiangList fills rows that need it. The team
    // is captured by value since it is a local of this method. The gains panel stays hidden until
    // LoadValue has a result to show.
    auto loaded = WhileAliveThen(
        *this,
        [this, team]
        {
            InitValue();
            SetActive(goAdd, false);
            InitWujiangList(team);
        },
        onFinished);
    modekit::CacheSweepRows(Group, std::move(loaded));
}

void saodangZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // The list may have been filled while the window was not yet shown, so its rows are laid out
    // again after the base class has shown it.
    if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
        list->Reposition();
}

void saodangZevUIManager::ZevDoEnable()
{
    // Lets the top window refresh the counts here when its own values change; ZevDeActive removes
    // the binding again, and the two must stay paired.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Refresh());
}

void saodangZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &saodangZevUIManager::OnCloseZevClick);
}

void saodangZevUIManager::ZevDeActive()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

// The daily reload closes the window only while it is on top: one covered by another cannot step back, and
// its records are the facade's, which the reload refreshed in place.
void saodangZevUIManager::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Copies the current mode's counts out of its record and hands them to SetButtonActive. A missing
// record leaves zeros, which hides the sweep buttons and shows the purchase button disabled.
void saodangZevUIManager::InitValue()
{
    const Ref<ZevBuyCount> limits = VipLimits();
    int32_t left = 0, cost = 0, total = 0;
    // Cleared on each run, since only the pve and liezhuan cases set it; the other modes never
    // enable the purchase button.
    canBuy = false;
    switch (saodangType)
    {
    case ZevESaodangType::pve:
        if (pveXiaoguan)
        {
            left = pveXiaoguan->leaveCount;
            cost = pveXiaoguan->power;
            total = pveXiaoguan->totalCount;
            canBuy = limits && pveXiaoguan->buyCount < limits->pveGuanQiaCount;
        }
        break;
    case ZevESaodangType::liezhuan:
        if (liezhuanXiaoguan)
        {
            left = liezhuanXiaoguan->leaveCount;
            cost = liezhuanXiaoguan->power;
            total = liezhuanXiaoguan->totalCount;
            canBuy = limits && liezhuanXiaoguan->buyCount < limits->liezhuanGuanQiaCount;
        }
        break;
    // The attempts belong to the chapter here, not to the single stage, and the cost stays 0.
    case ZevESaodangType::hengsao:
        if (hengsaoDaGuan)
        {
            left = hengsaoDaGuan->leaveCount;
            total = hengsaoDaGuan->totalCount;
        }
        break;
    case ZevESaodangType::qunxiong:
        if (qunxiongDaguan)
        {
            left = qunxiongDaguan->leaveCount;
            cost = qunxiongDaguan->power;
            total = qunxiongDaguan->totalCount;
        }
        break;
    case ZevESaodangType::activityPve:
    {
        int32_t n = 0;
        const int32_t stageLeft = activityXiaoguan ? activityXiaoguan->xiaoguanLeaveCount : 0;
        const ZevHttpWrapper* facade = Facade();
        // While the activity has attempts left, they and the stage's own attempts limit the sweep;
        // after that the material in the bag takes their place. With 15 left on the stage and 12
        // in the activity n is 12; with 0 in the activity and 4 materials n is 4. No material
        // gives 0.
        if (activityPveInitResp && activityPveInitResp->leaveCount >= 1)
            n = std::min(stageLeft, activityPveInitResp->leaveCount);
        else if (activityPveInitResp && facade)
            if (const Ref<ZevPackageItemInfo> material = ZevGetPackageItem(*facade, activityPveInitResp->useMaterial))
                n = std::min(stageLeft, material->count);
        // Both numbers are kept: the full one is shown in the label and the confirmation text, and
        // the one capped at 10 is what a multiple sweep sends. For n = 12 they are 12 and 10.
        activityCount = n;
        activityleaveCount = std::min(n, 10);
        left = activityleaveCount;
        total = activityXiaoguan ? activityXiaoguan->xiaoguanCount : 0;
        break;
    }
    }
    SetButtonActive(left, cost, total);
}

// Shows 0 both when the player has no sweep tokens and when there is no facade to ask.
void saodangZevUIManager::CalcSaodangCount()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevPackageItemInfo> tokens = facade ? ZevCheckStatusHelper::Zevsaodangling(facade->State()) : nullptr;
    SetText(saodanglingCount, tokens ? std::to_string(tokens->count) : "0");
}

// Draws the state it is given and the canBuy member, so canBuy must be up to date before the call.
// InitValue uses it for a full refresh; a completed purchase calls it directly with the values of
// the record.
void saodangZevUIManager::SetButtonActive(int32_t leaveCount, int32_t needPower, int32_t totalCount)
{
    const ZevHttpWrapper* facade = Facade();
    // Only campaign stages carry the activity marker. The id loses its last two digits for the
    // lookup, so 305 asks about 3.
    const bool activity = saodangType == ZevESaodangType::pve && pveXiaoguan && facade &&
                          facade->ZevShowPVEActivity(pveXiaoguan->daguanID / 100);
    SetActive(activityObj, activity);
    if (activity)
        if (GameObject* marker = activityObj.Get())
            if (auto* fx = marker->GetComponentInChildren<UI3DFX>(true))
                fx->Play();
    CalcSaodangCount();
    // The multiple sweep button names the real number of sweeps, for example 5 when five attempts
    // are left, while the single one is fixed at 1.
    SetText(saodang10Title, Format(kit::Loc("saodangTitle"), {FormatArg(leaveCount)}));
    SetText(saodangTitle, Format(kit::Loc("saodangTitle"), {FormatArg(1)}));
    const bool activityMode = saodangType == ZevESaodangType::activityPve;
    SetText(desTitle, kit::Loc(activityMode ? "saodang_count2" : "activityPveHaveCount"));
    // Activity sweeps show the uncapped count here, because leaveCount has already been cut to 10
    // for the button.
    SetText(leaveCountLabel, CountLabel(activityMode ? activityCount : leaveCount, totalCount).str());
    if (ui::Label* cost = cunsume.Get())
    {
        // Activity sweeps show no power cost, so the whole group around the label is hidden, not
        // just the number.
        if (Transform* group = cost->transform().parent())
            group->gameObject().SetActive(!activityMode);
        cost->SetText(std::to_string(needPower));
    }
    // The purchase button and the two sweep buttons exclude each other: at 0 attempts the purchase
    // takes their place, enabled only if canBuy holds.
    if (leaveCount < 1)
    {
        SetActive(reset, true);
        ZevButtonHelper::ZevSetButtonEnabledOrange(reset.Get(), canBuy, true);
        SetActive(saodang, false);
        SetActive(saodang10, false);
    }
    else
    {
        SetActive(reset, false);
        SetActive(saodang, true);
        SetActive(saodang10, true);
    }
}

// A missing chapter record is checked as 0 attempts, the same as a used up one.
bool saodangZevUIManager::CheckHengsaoLeaveCount()
{
    return ZevCheckStatusHelper::Passes(
        ZevCheckStatusHelper::ZevCheckLeaveCount(hengsaoDaGuan ? hengsaoDaGuan->leaveCount : 0));
}

bool saodangZevUIManager::CheckQunXiongLeaveCount()
{
    return ZevCheckStatusHelper::Passes(
        ZevCheckStatusHelper::ZevCheckLeaveCount(qunxiongDaguan ? qunxiongDaguan->leaveCount : 0));
}

// Fills the list with the team as it stands before a sweep. Empty slots and names the facade does
// not know are left out, so the list can be shorter than the team, and a null team gives an empty
// list.
void saodangZevUIManager::InitWujiangList(const List<Text>& names)
{
    ZevBattleEndPVEWuJiangList* list = wujiangList.Get();
    if (!list)
        return;
    const ZevHttpWrapper* facade = Facade();
    List<Ref<ZevBattleEndWuJiang>> rows = List<Ref<ZevBattleEndWuJiang>>::New();
    if (names)
        for (const Text& name : *names)
        {
            const Ref<WuJiangBase> w = facade && !name.IsNullOrEmpty() ? ZevGetWuJiang(*facade, name) : nullptr;
            if (!w)
                continue;
            auto row = MakeRef<ZevBattleEndWuJiang>();
            row->name = w->name;
            // Old and new level are equal because nothing has been gained yet; LoadWujiangList
            // overwrites the row with the real values after a sweep.
            row->oldLevel = w->level;
            row->newLevel = w->level;
            row->star = w->star;
            row->breakLevel = w->breakLevel;
            row->killNum = w->killNum;
            row->addNum = -1;
            row->isAwake = w->isAwake;
            rows.Add(row);
        }
    list->UpdateList(rows, 0, false);
}

// Updates the existing rows in place instead of rebuilding the list. Rows are paired with the
// result by name, not by position, because skipped slots can shift them; a row without a match
// keeps its values. Effects are stopped before the values change and started again afterwards.
void saodangZevUIManager::LoadWujiangList(const Ref<ZevBattleEndResp>& result)
{
    ZevBattleEndPVEWuJiangList* list = wujiangList.Get();
    if (!list || !result)
        return;
    list->ZevstopFx();
    for (const Handle<GameObject>& row : list->ZevItems())
    {
        GameObject* o = row.Get();
        auto* item = o ? o->GetComponentInParent<ZevListItemBase<Ref<ZevBattleEndWuJiang>>>(true) : nullptr;
        if (!item || !item->val)
            continue;
        for (const Ref<ZevBattleEndWuJiang>& w : *result->wuJiangs)
            if (w && w->name == item->val->name)
            {
                item->val->CopyFrom(w);
                item->ZevRefresh();
                break;
            }
    }
    list->ZevplayFx();
}

void saodangZevUIManager::LoadItemList(const Ref<ZevBattleEndResp>& result)
{
    if (ZevBattleEndItemList* list = itemList.Get(); list && result)
    {
        list->UpdateList(result->items, 0, false);
        // A new result can have a different number of items, so the layout has to follow the
        // update.
        list->Reposition();
    }
}

// Shows a won sweep. The gains panel is switched on first, then the counts are read again and the
// two lists are filled. The opener is told last, when this window already shows the new state.
void saodangZevUIManager::LoadValue(const Ref<ZevBattleEndResp>& result)
{
    if (!result)
        return;
    battleEndResp = result;
    SetActive(goAdd, true);
    SetText(expAdd, "+" + std::to_string(result->playerExpAdd));
    SetText(moneyAdd, "+" + std::to_string(result->moneyAdd));
    InitValue();
    LoadWujiangList(result);
    LoadItemList(result);
    // Broadcast only when the sweep raised the level, for example from 29 to 30; equal levels stay
    // silent.
    if (result->playerOldLevel < result->playerNewLevel)
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_Player_LevelUp, Variant());
    UpdateTopBar();
    if (OnBackChange)
        OnBackChange();
}

// A missing reply and a lost sweep are handled alike: a toast, with the window left as it was. A
// multiple sweep reports the count from the reply, which can differ from the number asked for.
void saodangZevUIManager::Answered(const Ref<ZevBattleEndResp>& result, bool multi)
{
    if (!result || !result->isWin)
    {
        kit::Toast("saodang_failure");
        return;
    }
    if (multi)
        kit::ToastText(kit::LocFormat("saodangCount", FormatArg(result->count)));
    LoadValue(result);
}

// Sends one request for the current mode; the checks belong to the click handlers. If the mode's
// record is missing, nothing is sent. The answer is tied to the window's lifetime, so a reply that
// comes after it is gone does not touch it.
void saodangZevUIManager::Send(int32_t count, bool multi)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto answer = WhileAlive(*this, [this, multi](const Ref<ZevBattleEndResp>& result) { Answered(result, multi); });
    switch (saodangType)
    {
    case ZevESaodangType::pve:
        if (pveXiaoguan)
            ZevPVESaoDang(*facade, pveXiaoguan->daguanID, pveXiaoguan->id, count, answer, nullptr);
        break;
    case ZevESaodangType::liezhuan:
        if (liezhuanXiaoguan)
            ZevLieZhuanSaoDang(*facade, wujiangName, liezhuanXiaoguan->xiaoguanId, count, answer, nullptr);
        break;
    case ZevESaodangType::hengsao:
        if (hengsaoDaGuan && hengsaoXiaoGuan)
            ZevHengSaoSaoDang(*facade, hengsaoDaGuan->id, hengsaoXiaoGuan->id, count, answer, nullptr);
        break;
    case ZevESaodangType::qunxiong:
        if (qunxiongDaguan && qunxiongXiaoguan)
            ZevQunXiongSaoDang(*facade, qunxiongDaguan->id, qunxiongXiaoguan->id, count, answer, nullptr);
        break;
    case ZevESaodangType::activityPve:
        if (activityXiaoguan)
            ActivityPveSaoDang(*facade, wujiangName, activityXiaoguan->guanqiaId, count,
                               WhileAlive(*this,
                                          [this, multi](const Ref<ActivityPveBattleResp>& reply)
                                          {
                                              // The activity reply wraps the battle result two
                                              // levels deep, and a gap at either level counts as a
                                              // failed sweep in Answered.
                                              const Ref<ZevBattleEndResp> result =
                                                  reply && reply->battleEndResp ? reply->battleEndResp->resp : nullptr;
                                              // The new activity state must be stored before
                                              // Answered, because LoadValue recomputes the counts
                                              // from it; in the other order the window would show
                                              // the old attempts.
                                              if (result && result->isWin && reply->ActivityPve)
                                                  activityPveInitResp = reply->ActivityPve;
                                              Answered(result, multi);
                                          }),
                               nullptr);
        break;
    }
}

// Checks differ by mode: pve and liezhuan need power and a ticket, hengsao only attempts left,
// qunxiong attempts and a ticket, and the activity a ticket. The first failed check ends the
// click, so at most one refusal is reported.
void saodangZevUIManager::OnSaoDangZevClick(const Variant&)
{
    const Action refresh = Refresh();
    switch (saodangType)
    {
    case ZevESaodangType::pve:
        if (!pveXiaoguan || !CheckPower(pveXiaoguan->power) || !TicketsPass(refresh, 1))
            return;
        break;
    case ZevESaodangType::liezhuan:
        if (!liezhuanXiaoguan || !CheckPower(liezhuanXiaoguan->power) || !TicketsPass(refresh, 1))
            return;
        break;
    case ZevESaodangType::hengsao:
        if (!CheckHengsaoLeaveCount())
            return;
        break;
    case ZevESaodangType::qunxiong:
        if (!CheckQunXiongLeaveCount() || !TicketsPass(refresh, 1))
            return;
        break;
    case ZevESaodangType::activityPve:
        if (!TicketsPass(refresh, 1))
            return;
        // With the activity's attempts used up the sweep costs material, so the player confirms
        // first. The request then comes from the dialog, and the return keeps the Send at the end
        // from running as well.
        if (activityPveInitResp && activityPveInitResp->leaveCount < 1)
        {
            ZevShowAlertView(kit::Loc("tip"), kit::LocFormat("activityPvesaodangCostMatTip", FormatArg(activityCount)),
                             kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                             WhileAlive(*this, [this] { Send(1, false); }), false);
            return;
        }
        break;
    }
    Send(1, false);
}

void saodangZevUIManager::OnSaoDang10ZevClick(const Variant&)
{
    const Action refresh = Refresh();
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The VIP level is checked before anything that depends on the mode, so a player without the
    // right sees that reason first.
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaoDangVIP(facade->State(), refresh)))
        return;
    switch (saodangType)
    {
    case ZevESaodangType::pve:
        // Power and tickets must cover the whole batch: 5 attempts at 6 power need 30 power and 5
        // tickets. All of it is checked before the request, so a batch is not cut down to what the
        // player can pay.
        if (!pveXiaoguan || !CheckPower(pveXiaoguan->leaveCount * pveXiaoguan->power) ||
            !TicketsPass(refresh, pveXiaoguan->leaveCount))
            return;
        Send(pveXiaoguan->leaveCount, true);
        return;
    case ZevESaodangType::liezhuan:
        if (!liezhuanXiaoguan || !CheckPower(liezhuanXiaoguan->leaveCount * liezhuanXiaoguan->power) ||
            !TicketsPass(refresh, liezhuanXiaoguan->leaveCount))
            return;
        Send(liezhuanXiaoguan->leaveCount, true);
        return;
    case ZevESaodangType::hengsao:
        if (!CheckHengsaoLeaveCount())
            return;
        Send(hengsaoDaGuan->leaveCount, true);
        return;
    case ZevESaodangType::qunxiong:
        // Ten whatever is left: the server sweeps what it can and says how many.
        if (!CheckQunXiongLeaveCount())
            return;
        Send(10, true);
        return;
    case ZevESaodangType::activityPve:
        if (!TicketsPass(refresh, activityleaveCount))
            return;
        if (activityPveInitResp && activityPveInitResp->leaveCount < 1)
        {
            ZevShowAlertView(kit::Loc("tip"), kit::LocFormat("activityPvesaodangCostMatTip", FormatArg(activityCount)),
                             kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                             WhileAlive(*this, [this] { Send(activityleaveCount, true); }), false);
            return;
        }
        Send(activityleaveCount, true);
        return;
    }
}

// Buys attempts for the two modes that sell them. The record, the purchase limit and the gold are
// checked in that order, then a dialog asks, and the request is sent only on confirmation.
void saodangZevUIManager::OnResetZevClick(const Variant&)
{
    const bool pve = saodangType == ZevESaodangType::pve;
    if (!pve && saodangType != ZevESaodangType::liezhuan)
        return;
    if (pve ? !pveXiaoguan : !liezhuanXiaoguan)
        return;
    const Action refresh = Refresh();
    const int32_t buyCount = pve ? pveXiaoguan->buyCount : liezhuanXiaoguan->buyCount;
    const int32_t price = pve ? pveXiaoguan->gold : liezhuanXiaoguan->buyMoney;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!ZevCheckStatusHelper::Passes(
            pve ? ZevCheckStatusHelper::ZevCheckPVEBuyCount(facade->State(), buyCount, refresh)
                : ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount(facade->State(), buyCount, refresh)))
        return;
    if (!CheckGold(price))
        return;
    // Read once here and kept for the callbacks, so the hint and the later canBuy use the same
    // limits. With a limit of 5 and 2 purchases made, the hint gets 3 and 5.
    const Ref<ZevBuyCount> limits = VipLimits();
    const int32_t limit = limits ? (pve ? limits->pveGuanQiaCount : limits->liezhuanGuanQiaCount) : 0;
    ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"),
        Text(Format(kit::Loc(pve ? "PVEBuyHint" : "LieZhuanBuyHint"), {FormatArg(limit - buyCount), FormatArg(limit)})),
        price, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        WhileAlive(*this,
                   [this, pve, price, limits]
                   {
                       // Fetched again because the confirmation comes later, when the pointer from
                       // the click should not be relied on.
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       const Text reason =
                           pve ? Text(Format("BuyPVECount_{0}_{1}",
                                             {FormatArg(pveXiaoguan->daguanID), FormatArg(pveXiaoguan->id)}))
                               : Text(Format("BuyLieZhuanCount_{0}_{1}", {FormatArg(liezhuanXiaoguan->wuJiang),
                                                                          FormatArg(liezhuanXiaoguan->xiaoguanId)}));
                       // The limits read when the button was pressed decide the next look.
                       auto bought =
                           WhileAlive(*this,
                                      [this, pve, limits, price, reason](bool success)
                                      {
                                          // A refused purchase reports no spending and leaves the
                                          // buttons and the opener untouched.
                                          if (!success)
                                              return;
                                          GenSDKHelper::ReportSpend(price, reason);
                                          if (pve && pveXiaoguan)
                                          {
                                              // The purchase count is read from the record again,
                                              // while the limit is the one captured at the click.
                                              // SetButtonActive is called directly because
                                              // InitValue would replace that limit with a fresh
                                              // one.
                                              canBuy = limits && pveXiaoguan->buyCount < limits->pveGuanQiaCount;
                                              SetButtonActive(pveXiaoguan->leaveCount, pveXiaoguan->power,
                                                              pveXiaoguan->totalCount);
                                          }
                                          else if (!pve && liezhuanXiaoguan)
                                          {
                                              canBuy =
                                                  limits && liezhuanXiaoguan->buyCount < limits->liezhuanGuanQiaCount;
                                              SetButtonActive(liezhuanXiaoguan->leaveCount, liezhuanXiaoguan->power,
                                                              liezhuanXiaoguan->totalCount);
                                          }
                                          UpdateTopBar();
                                          if (OnBackChange)
                                              OnBackChange();
                                      });
                       if (pve)
                           ZevBuyPVECount(*facade, pveXiaoguan->daguanID, pveXiaoguan->id, bought, nullptr);
                       else
                           ZevBuyLieZhuanCount(*facade, wujiangName, liezhuanXiaoguan->xiaoguanId, bought, nullptr);
                   }),
        false, Text("ui_com_yuanbao"));
}

void saodangZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The strings tie the buttons to the methods, so renaming a method means keeping its string or
// changing the window with it.
ZEV_REGISTER_TYPE(saodangZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &saodangZevUIManager::OnCloseZevClick)
    .Handler("OnSaoDangZevClick", &saodangZevUIManager::OnSaoDangZevClick)
    .Handler("OnSaoDang10ZevClick", &saodangZevUIManager::OnSaoDang10ZevClick)
    .Handler("OnResetZevClick", &saodangZevUIManager::OnResetZevClick);
} // namespace zev
