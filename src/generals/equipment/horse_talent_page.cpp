/*
 * Runs the talent panel of the horse page, from its widgets and buttons through slot locks and
 * prices to asking for new talents and keeping or dropping them. Opening the panel fills four slot
 * cells from the general's horse; a refresh sends the locked positions and stores the reply in
 * horseTalentRefreshResp, from which the four candidate cells are drawn. Keeping sends back the id
 * of the stored result, while dropping just restores the view. isInHorseTalentRefresh is set while
 * candidates are on show and freezes the locks. The lock list is held by shared pointer, because
 * the batch window works on the same one.
 */
#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/horse_page_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_talent_init_prop.h"
#include "generals/equipment/horse_talent_refresh_item.h"
#include "generals/equipment/horse_talent_rules.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/horses.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace horseparts;
using HorsePage = HorseZevUIManager;

namespace
{
// Gives null for a missing general, horse or talent list and for an index past the end, so callers
// can loop over all four slots even when the horse has fewer talents.
Ref<ZevHorseTalentInfo> HorseSlotTalent(const Ref<ZevWuJiang>& general, std::size_t i)
{
    if (!general || !general->horse || !general->horse->horseTalent || i >= general->horse->horseTalent.Count())
        return nullptr;
    return general->horse->horseTalent[i];
}

// The page asks for one refresh at a time (refreshCount is 1), so the first result is the one that
// counts; an empty reply gives null.
Ref<ZevHorseTalentRefreshResult> FirstResult(const Ref<ZevHorseTalentRefreshResp>& resp)
{
    return resp && resp->refreshResults && resp->refreshResults.Count() > 0 ? resp->refreshResults[0] : nullptr;
}

// Matches on the talent's own pos, not on its place in the list, because a result may leave slots
// out. With talents for positions 0 and 2, asking for 1 gives null and asking for 2 gives the
// second entry.
Ref<ZevHorseTalentInfo> ResultTalent(const Ref<ZevHorseTalentRefreshResult>& result, int32_t pos)
{
    if (result && result->talentInfos)
        for (const auto& talent : result->talentInfos)
            if (talent && talent->pos == pos)
                return talent;
    return nullptr;
}

void SetCount(const Handle<ui::Label>& label, int32_t value)
{
    SetText(label, std::to_string(value));
}
} // namespace

void HorsePage::AwakeTalents()
{
    const GameObject& o = gameObject();
    // The slot cells take objects 23 to 26 and the candidates 29 to 32, around the two group
    // objects at 27 and 28. Labels are numbered apart from objects, so label 30 and object 30 are
    // different widgets.
    for (std::size_t i = 0; i < 4; ++i)
    {
        horseTalentInitItems[i] = page_widgets::Attach<HorseTalentInitProp>(page_widgets::ObjectAt(o, 23 + i));
        horseTalentRefreshItems[i] = page_widgets::Attach<HorseTalentRefreshItem>(page_widgets::ObjectAt(o, 29 + i));
    }
    refreshBtnsObj = page_widgets::ObjectAt(o, 27);
    horseTalentRefreshObj = page_widgets::ObjectAt(o, 28);
    horseTalentCostJuanZhouObj = page_widgets::ObjectAt(o, 33);
    horseTalentCostGoldObj = page_widgets::ObjectAt(o, 34);
    horseTalentCostLockObj = page_widgets::ObjectAt(o, 35);
    horseTalentJuanZhouHaveCount = page_widgets::LabelAt(o, 30);
    horseTalentCostGold = page_widgets::LabelAt(o, 31);
    horseTalentCostLockGold = page_widgets::LabelAt(o, 32);
}

void HorsePage::RegisterTalentEvents()
{
    // Each number is a position in clicks and has to match the relay order of the window. A relay
    // that is out of range or empty is skipped, which leaves that button without an action.
    const auto bind = [&](std::size_t relay, void (HorsePage::*action)())
    {
        if (relay >= clicks.size())
            return;
        if (OnClickWrapper* c = clicks[relay].Get())
            c->onClick = WhileAlive(*this, [this, action](Handle<GameObject>) { (this->*action)(); });
    };
    bind(1, &HorsePage::OnBatchRefreshBtnZevClick);
    bind(2, &HorsePage::OnCancelBtnZevClick);
    bind(9, &HorsePage::OnContinueRefreshBtnZevClick);
    bind(23, &HorsePage::OnRefreshBtnZevClick);
    bind(26, &HorsePage::OnSureBtnZevClick);
    bind(27, &HorsePage::OnTalentBtnZevClick);
}

// Empties the list in place rather than replacing it, since the batch window may hold the same
// pointer. The cells keep their own isSelected copy, so it has to be reset along with the list;
// nothing is redrawn here.
void HorsePage::ZevClearHorseTalentChooseStatus()
{
    if (selectedTalentIds->empty())
        return;
    selectedTalentIds->clear();
    for (const auto& cell : horseTalentInitItems)
        if (HorseTalentInitProp* c = cell.Get())
            c->isSelected = false;
}

// The checks run from cheapest to most intrusive, and curHorseStatus becomes 5 after all of them
// have passed. A press that is refused therefore leaves the status as it was or, coming from
// status 1, with the stall already closed.
void HorsePage::OnTalentBtnZevClick()
{
    if (curHorseStatus == 5)
        return;
    // Has to come before the level test, which reads wuJiang->horse without a check of its own.
    if (!HasHorse())
    {
        kit::Toast("horseTalent_unEquipHorseTips");
        return;
    }
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevSysInfo> sys = facade ? facade->ZevSysInfo() : nullptr;
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    // Both levels must be reached: a level 20 horse is turned away when the rules ask for 30,
    // whatever the player's level. If the rules or the player data are not there, the gate is
    // skipped.
    if (sys && player &&
        (wuJiang->horse->level < sys->unlockTalentHorseLevel || player->Level < sys->unlockTalentPlayerLevel))
    {
        kit::ToastText(Format(Localization::Localize(Text("horseTalent_unlockTips")),
                              {FormatArg(sys->unlockTalentPlayerLevel), FormatArg(sys->unlockTalentHorseLevel)}));
        return;
    }
    if (curHorseStatus == 1)
    {
        CloseHorseStall();
        RestAttribute();
    }
    if (!ZevCheckHorseSaveStatus())
        return;
    curHorseStatus = 5;
    LoadCurHorseStatusPanel();
    ZevLoadHorseTalentsInfo();
}

// Puts the panel back to its resting view: refresh buttons shown, candidates hidden, slot contents
// visible. The refresh flag is not touched, so KeepRefresh clears it itself.
void HorsePage::ZevLoadHorseTalentsInfo()
{
    Shown(refreshBtnsObj, true);
    Shown(horseTalentRefreshObj, false);
    BindTalentSlots();
    for (const Handle<HorseTalentInitProp>& slot : horseTalentInitItems)
        if (HorseTalentInitProp* cell = slot.Get())
            cell->ZevChangeStatus(true);
}

// Redraws prices and slots from the page's current state alone, which lets the batch window call
// it as a plain callback after changing the shared locks.
void HorsePage::BindTalentSlots()
{
    ZevUpdateTalentCostInfo();
    const HorseTalentInitProp::ClickAction onClick = Weak(*this, &HorsePage::ZevOnHorseTalentItemClick);
    for (std::size_t i = 0; i < 4; ++i)
        if (HorseTalentInitProp* cell = horseTalentInitItems[i].Get())
            cell->ZevBindValue(HorseSlotTalent(wuJiang, i), onClick,
                               IsLocked(*selectedTalentIds, static_cast<int32_t>(i)));
}

// Picks between two ways of paying. Without scrolls one gold label shows the sum, so a base of 10
// and one lock at 5 reads 15 and the separate lock price is hidden. With a scroll the refresh
// takes the scroll, and the lock price of 5 is shown by itself if there is a lock.
void HorsePage::ZevUpdateTalentCostInfo()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevSysInfo> sys = facade ? facade->ZevSysInfo() : nullptr;
    // A missing facade or horseResp counts as no scrolls, which leads to the gold price.
    const int32_t scrolls = facade && horseResp ? ZevGetPackageItemNum(*facade, horseResp->talentRefreshUseMat) : 0;
    const auto locks = static_cast<int32_t>(selectedTalentIds->size());
    goldLockCost = LockPrice(sys, locks).lockCost;
    SetText(horseTalentJuanZhouHaveCount, kit::LocFormat("package_haveCount", scrolls));
    if (scrolls < 1)
    {
        goldRefreshCost = BaseRefreshCost(sys);
        SetCount(horseTalentCostGold, goldRefreshCost + goldLockCost);
        Shown(horseTalentCostJuanZhouObj, false);
        Shown(horseTalentCostGoldObj, true);
        Shown(horseTalentCostLockObj, false);
        return;
    }
    SetCount(horseTalentCostLockGold, goldLockCost);
    Shown(horseTalentCostLockObj, locks > 0);
    Shown(horseTalentCostJuanZhouObj, true);
    Shown(horseTalentCostGoldObj, false);
}

void HorsePage::ZevOnHorseTalentItemClick(HorseTalentInitProp& cell)
{
    // The candidates on show were asked for with the present locks, and ConfirmTalentReplace is
    // given the same list, so it must not change until they are kept or dropped.
    if (isInHorseTalentRefresh)
        return;
    std::vector<int32_t>& locked = *selectedTalentIds;
    // False means the tap changed nothing, for instance because the lock limit was reached, so the
    // prices stand.
    if (!TapLock(locked, cell.pos, cell.isSelected))
        return;
    const ZevHttpWrapper* facade = kit::Facade();
    const LockPrices prices = LockPrice(facade ? facade->ZevSysInfo() : nullptr, static_cast<int32_t>(locked.size()));
    goldRefreshCost = prices.refreshCost;
    goldLockCost = prices.lockCost;
    const int32_t scrolls = facade && horseResp ? ZevGetPackageItemNum(*facade, horseResp->talentRefreshUseMat) : 0;
    // Which payment group is visible does not depend on the locks, so it is left as
    // ZevUpdateTalentCostInfo set it; just the lock price and the numbers are redrawn.
    if (scrolls > 0)
    {
        Shown(horseTalentCostLockObj, !locked.empty());
        SetCount(horseTalentCostLockGold, goldLockCost);
    }
    else
    {
        Shown(horseTalentCostLockObj, false);
        SetCount(horseTalentCostGold, goldRefreshCost + goldLockCost);
    }
}

void HorsePage::OnRefreshBtnZevClick()
{
    ZevHorseTalentRefreshReq(WhileAlive(*this, [this] { BindRefreshCells(true); }));
}

// Sends one refresh with the current locks and calls onFinished after a successful reply. When
// there is no horse, too little gold, no reply or a failing status, onFinished is not called and
// the earlier stored result stays.
void HorsePage::ZevHorseTalentRefreshReq(std::function<void()> onFinished)
{
    if (!HasHorse())
        return;
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        if (!top->CheckGold(goldRefreshCost + goldLockCost))
            return;
    // The zev:: is needed because this method has the same name as the message type and hides it
    // inside the class.
    auto req = MakeRef<zev::ZevHorseTalentRefreshReq>();
    req->wuJiang = wuJiang->name;
    req->lockTalentIds = List<int32_t>::New();
    // Despite the field's name these are slot positions: locking the second slot sends 1.
    for (const int32_t pos : *selectedTalentIds)
        req->lockTalentIds.Add(pos);
    req->refreshCount = 1;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevHorsePageRefreshTalent(
        *facade, req,
        WhileAlive(*this,
                   [this, onFinished = std::move(onFinished)](const Ref<ZevHorseTalentRefreshResp>& resp)
                   {
                       if (!resp)
                           return;
                       // The number becomes part of the text key, so status 2 shows
                       // horseTalent_refreshResultTipsStatus2. Each status the server can send
                       // needs such an entry.
                       if (resp->status != 0)
                       {
                           kit::Toast("horseTalent_refreshResultTipsStatus" + std::to_string(resp->status));
                           return;
                       }
                       TakeRefreshReply(*resp);
                       ZevUpdateTalentCostInfo();
                       // Must be stored before onFinished runs, because BindRefreshCells reads the
                       // result from here.
                       horseTalentRefreshResp = resp;
                       if (onFinished)
                           onFinished();
                       if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                           top->UpdateValue();
                   }));
}

// Draws the stored result. bindSlots is true for the first refresh, which also switches the view,
// and false for a repeated one, where the view is already switched and just the candidates change.
void HorsePage::BindRefreshCells(bool bindSlots)
{
    const Ref<ZevHorseTalentRefreshResult> result = FirstResult(horseTalentRefreshResp);
    if (bindSlots)
    {
        isInHorseTalentRefresh = true;
        Shown(refreshBtnsObj, false);
        Shown(horseTalentRefreshObj, true);
    }
    for (std::size_t i = 0; i < 4; ++i)
    {
        const Ref<ZevHorseTalentInfo> fresh = ResultTalent(result, static_cast<int32_t>(i));
        // A slot the result leaves out shows the horse's present talent, without the arrival
        // effect. If neither exists, the candidate cell is bound to null and counts as not open.
        const Ref<ZevHorseTalentInfo> shown = fresh ? fresh : HorseSlotTalent(wuJiang, i);
        const bool open = shown && shown->isGet;
        HorseTalentRefreshItem* candidate = horseTalentRefreshItems[i].Get();
        if (candidate)
            candidate->ZevBindValue(shown, fresh != nullptr);
        if (!bindSlots)
            continue;
        // An open slot hides its own content and lets the candidate take its place; a slot not yet
        // open keeps its text and its candidate stays hidden.
        if (HorseTalentInitProp* slot = horseTalentInitItems[i].Get())
            slot->ZevChangeStatus(!open);
        if (candidate)
            candidate->gameObject().SetActive(open);
    }
}

void HorsePage::OnContinueRefreshBtnZevClick()
{
    // Guarded twice, since the outer action may wait for the alert and the inner one for the
    // server, and the page can close during either.
    const auto action = WhileAlive(
        *this, [this] { ZevHorseTalentRefreshReq(WhileAlive(*this, [this] { BindRefreshCells(false); })); });
    if (HoldsTopTalent(FirstResult(horseTalentRefreshResp)))
        Alert(Text("tip"), Text("horseTalent_ContinueRefreshTips"), Text("cancel"), nullptr, action);
    else
        action();
}

void HorsePage::OnSureBtnZevClick()
{
    ConfirmTalentReplace(wuJiang, *selectedTalentIds, Weak(*this, &HorsePage::KeepRefresh));
}

// Keeps the first result of the last successful refresh by sending its id with the general's name.
// The horse changes when the server confirms, not before.
void HorsePage::KeepRefresh()
{
    const Ref<ZevHorseTalentRefreshResult> result = FirstResult(horseTalentRefreshResp);
    if (!result || !wuJiang)
        return;
    auto req = MakeRef<ZevHorseTalentRefreshSureReq>();
    req->talentResultId = result->talentResultId;
    req->wuJiang = wuJiang->name;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevHorsePageSureTalent(*facade, req,
                                WhileAlive(*this,
                                           [this](const Ref<ZevHorseTalentRefreshSureResp>& resp)
                                           {
                                               // A refused keep leaves the candidates and the flag
                                               // in place, so the player can still choose.
                                               if (!resp || !resp->success || !resp->wuJiang)
                                                   return;
                                               if (ZevHttpWrapper* facade = kit::Facade())
                                                   ZevupdateWuJiang(*facade, resp->wuJiang);
                                               // Copies into the page's existing general instead of
                                               // swapping the pointer, so others holding that
                                               // object see the new talents too. If the reply is
                                               // already the same object there is nothing to copy.
                                               if (wuJiang && wuJiang != resp->wuJiang)
                                                   wuJiang->CopyFrom(resp->wuJiang);
                                               ZevUpdateValue();
                                               ZevUpdateTalentInfos();
                                               isInHorseTalentRefresh = false;
                                           }));
}

void HorsePage::OnCancelBtnZevClick()
{
    Alert(Text("tip"), Text("horseTalent_RefreshCancelTips"), Text("cancel"), nullptr,
          Weak(*this, &HorsePage::DropRefresh));
}

// Purely local: no request is sent and the locks stay. The old reply also stays stored until the
// next successful refresh overwrites it.
void HorsePage::DropRefresh()
{
    Shown(refreshBtnsObj, true);
    Shown(horseTalentRefreshObj, false);
    isInHorseTalentRefresh = false;
    for (const auto& cell : horseTalentInitItems)
        if (HorseTalentInitProp* c = cell.Get())
            c->ZevChangeStatus(true);
}

void HorsePage::ZevUpdateTalentInfos()
{
    ZevLoadHorseTalentsInfo();
    ZevUpdateValue();
    doLoadHorse(false);
}

void HorsePage::OnBatchRefreshBtnZevClick()
{
    UIController* controller = UIController::instance();
    if (!controller || !wuJiang || !horseResp)
        return;
    // The window receives these by position, so the order is a contract: general, scroll item,
    // full redraw, slot redraw, lock list.
    List<Variant> pars = List<Variant>::New();
    pars.Add(Variant::Shared(wuJiang));
    pars.Add(Variant(horseResp->talentRefreshUseMat.str()));
    pars.Add(Variant::Shared(std::make_shared<std::function<void()>>(Weak(*this, &HorsePage::ZevUpdateTalentInfos))));
    pars.Add(Variant::Shared(std::make_shared<std::function<void()>>(Weak(*this, &HorsePage::BindTalentSlots))));
    // Passes the pointer, not a copy, so locks changed in the window are the page's locks as well.
    pars.Add(Variant::Shared(selectedTalentIds));
    const Handle<GameObject> sender = clicks.size() > 1 && clicks[1] ? Handle<GameObject>(clicks[1]->gameObject())
                                                                     : Handle<GameObject>(controller->gameObject());
    controller->ShowWindow(sender, Text("ui_win_horseTalentBatchRefresh"), pars, true, nullptr);
}
} // namespace zev
