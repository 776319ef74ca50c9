/*
 * Refines a general's horse, one request at a time or as a quick run of many, and saves or drops
 * the result. A granted reply leaves its horse in horseConciseDetail as an unsaved result, with
 * isInHorseConcise set, until it is saved or cancelled. The quick run is a coroutine: DoConcise
 * loops, QuickConsise sends one request and waits, and OnQuickReply applies the reply and raises
 * isConsiseOver when the run has to end. A stone pays for a refine if one is held, otherwise gold
 * does, so the means of payment is noted before each request.
 */
#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/horse_page_api.h"
#include "boot/gen_sdk_helper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/ui/label.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "generals/equipment/horseconcise_zev_ui_manager.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/horses.h"
#include "ui/ui_controller.h"

namespace zev
{
using namespace horseparts;
using HorsePage = HorseZevUIManager;

namespace
{
// Statuses 0 and 4 both count as granted; the callers turn the others into a warning and apply
// nothing from the reply.
bool Succeeded(int32_t status)
{
    return status == 0 || status == 4;
}

bool IsAwake(const Ref<ZevHorseDetailPB>& horse)
{
    return horse && horse->isAwake;
}

bool ReplyAwake(const Ref<ZevHorseConciseResp>& resp)
{
    return resp->wuJiang && IsAwake(resp->wuJiang->horse);
}

// Copies into the facade's existing record instead of replacing it, so code that holds that record
// sees the new values.
void CopyPlayer(const Ref<ZevPlayerInfo>& info)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (facade && info && facade->ZevPlayerInfo())
        facade->ZevPlayerInfo()->CopyFrom(info);
}

void UpdateStone(const Ref<ZevPackageItemInfo>& item)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (item)
        ZevUpdatePackageItem(*facade, item);
}

void UpdateConciseGeneral(const Ref<ZevWuJiang>& general)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevupdateWuJiang(*facade, general);
}

void Broadcast134()
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
}
} // namespace

Ref<ZevPackageItemInfo> HorsePage::Stone() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && horseResp ? ZevGetPackageItem(*facade, horseResp->horseConcise) : nullptr;
}

bool HorsePage::HoldsStone() const
{
    const Ref<ZevPackageItemInfo> stone = Stone();
    return stone && stone->count >= 1;
}

// Without a facade or a player record this reads as 0, which blocks a gold refine at any positive
// price.
int32_t HorsePage::Gold() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

// Call it after CopyPlayer: Gold() reads the facade's record, which holds the old amount until the
// reply has been copied in.
void HorsePage::ReportGold()
{
    // Only a granted refine that gold pays spends currency, with the gold left after it.
    if (consumeReport && horseResp)
        consumeReport(horseResp->conciseMoney, Text("HorseConcise"), Gold());
}

void HorsePage::OnConicsesBtnZevClick()
{
    // Nothing happens when the refine panel is already open or when ZevCheckHorseSaveStatus says
    // no.
    if (curHorseStatus == 3 || !ZevCheckHorseSaveStatus())
        return;
    if (curHorseStatus == 1)
    {
        CloseHorseStall();
        RestAttribute();
    }
    curHorseStatus = 3;
    LoadCurHorseStatusPanel();
    LoadHorse(false, true);
    LoadConciseBtnL(false);
}

// The argument tells whether a quick run is under way. The buttons of the refining state show for
// a run or for an unsaved result, but the left button reads "stop" only for a run;
// OnSaveConciseBtnZevClick makes the same distinction through doConsise.
void HorsePage::LoadConciseBtnL(bool isConsise)
{
    const bool in = isConsise || isInHorseConcise;
    Shown(outHorseConciseBtns, !in);
    Shown(inHorseConciseBtns, in);
    SetText(horseConciseBtnL, kit::Loc(isConsise ? "stopconcise" : "horse_saveConcise"));
}

void HorsePage::OnconciseBtnZevClick()
{
    // Remembered so that the continue button repeats this kind of refine; StartQuickConsise stores
    // the quick window's opener instead.
    continueConsise = Weak(*this, &HorsePage::SingleConcise);
    SingleConcise();
}

void HorsePage::SingleConcise()
{
    if (!wuJiang || !horseResp)
        return;
    const bool stone = HoldsStone();
    if (!stone && Gold() < horseResp->conciseMoney)
    {
        Warn("horseconcise_3");
        return;
    }
    // Fixed before the request, because UpdateStone changes the count in the reply and a last
    // stone would then look like a payment in gold.
    const bool paysGold = !stone;
    auto req = MakeRef<ZevHorseConciseReq>();
    req->wuJiang = wuJiang->name;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevHorseConcise(*facade, req,
                         WhileAlive(*this,
                                    [this, paysGold](const Ref<ZevHorseConciseResp>& resp)
                                    {
                                        if (!resp)
                                            return;
                                        // A refused refine leaves the this as it was, as
                                        // the quick cycle does.
                                        if (!Succeeded(resp->status))
                                        {
                                            Warn(kit::StatusKey("horseconcise", resp->status));
                                            return;
                                        }
                                        // Has to be set before LoadConciseBtnL(false), which reads
                                        // it to choose the button group.
                                        isInHorseConcise = true;
                                        LoadConciseBtnL(false);
                                        // Compares the horse before the refine with the one in the
                                        // reply, so the message appears only when this refine woke
                                        // it.
                                        if (!IsAwake(wuJiang->horse) && ReplyAwake(resp))
                                            kit::Toast("horseAwakeSuccess");
                                        UpdateStone(resp->item);
                                        horseConciseDetail = resp->horse;
                                        CopyPlayer(resp->playerInfo);
                                        if (paysGold)
                                            ReportGold();
                                        ZevBindConciseAttribute();
                                    }));
}

void HorsePage::OnContinueConciseBtnZevClick()
{
    if (isInHorseConcise && continueConsise)
        continueConsise();
}

void HorsePage::OnCancelConciseBtnZevClick()
{
    if (isInHorseConcise)
        ZevClearConciseArrtibute();
}

// Drops the unsaved result, for a cancel and after a granted save alike. The fields are cleared
// before the redraws, and LoadConciseBtnL then finds isInHorseConcise false and brings the outer
// buttons back.
void HorsePage::ZevClearConciseArrtibute()
{
    horseConciseDetail = nullptr;
    isInHorseConcise = false;
    continueConsise = nullptr;
    ZevUpdateValue();
    ZevBindConciseAttribute();
    LoadConciseBtnL(false);
}

void HorsePage::ZevBindConciseAttribute()
{
    LoadHorse(false, true);
    Broadcast134();
}

// One button with two meanings: during a quick run it stops the run, otherwise it saves the
// unsaved result.
void HorsePage::OnSaveConciseBtnZevClick()
{
    if (doConsise)
    {
        // Stopping the routines keeps DoConcise from reaching EndQuickRun, so its resets are made
        // here. The count is shown before it returns to 0. isInHorseConcise and horseConciseDetail
        // stay, so the last result can still be saved with a second click.
        StopAllRoutines();
        cycleWaiting = false;
        kit::ToastText(kit::LocFormat("horseConciseCount", consiseCount));
        Shown(horseShtretch, false);
        isConsiseOver = false;
        doConsise = false;
        LoadConciseBtnL(false);
        consiseCount = 0;
        ZevBindConciseAttribute();
        return;
    }
    if (!horseConciseDetail || !isInHorseConcise || !wuJiang)
        return;
    auto req = MakeRef<SaveConciseReq>();
    req->wuJiang = wuJiang->name;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevSaveConcise(*facade, req,
                        WhileAlive(*this,
                                   [this](const Ref<SaveConciseResp>& resp)
                                   {
                                       if (!resp)
                                           return;
                                       if (!Succeeded(resp->status))
                                       {
                                           Warn(kit::StatusKey("horseconcise", resp->status));
                                           return;
                                       }
                                       UpdateConciseGeneral(resp->wuJiang);
                                       ZevUpdateValue();
                                       // Reached only after a granted save; a refusal returns
                                       // earlier and keeps the unsaved result for another try.
                                       ZevClearConciseArrtibute();
                                       kit::Toast("horse_saveSuccess");
                                   }));
}

void HorsePage::OnquickconciseBtnZevClick()
{
    UIController* controller = UIController::instance();
    if (!controller || !wuJiang)
        return;
    List<Variant> pars = List<Variant>::New();
    // The window reads these by position: the reply action, the general, the horse response and
    // the start action.
    pars.Add(Variant::Shared(
        std::make_shared<horseconciseZevUIManager::ReplyAction>(Weak(*this, &HorsePage::AfterQuickConcise))));
    pars.Add(Variant::Shared(wuJiang));
    pars.Add(Variant::Shared(horseResp));
    pars.Add(Variant::Shared(
        std::make_shared<horseconciseZevUIManager::StartAction>(Weak(*this, &HorsePage::BackQuickConsise))));
    controller->ShowWindow(Handle<GameObject>(controller->gameObject()), Text(horseconciseZevUIManager::WindowName),
                           pars, true, nullptr);
}

// Unpacks the quick window's choice by position: 0 is the number of refines, 1 to 4 are the life,
// phy, mag and crit targets, 5 is the auto-awake switch. A missing entry is read from an empty
// Variant instead of past the end of the list.
void HorsePage::BackQuickConsise(const List<Variant>& pars)
{
    const auto at = [&pars](std::size_t i) { return pars && i < pars.Count() ? pars[i] : Variant(); };
    HorseConciseTargets targets;
    targets.life = at(1).AsInt();
    targets.phy = at(2).AsInt();
    targets.mag = at(3).AsInt();
    targets.crit = at(4).AsInt();
    StartQuickConsise(at(0).AsInt(), targets, at(5).AsBool());
}

// A page that is not active in the hierarchy starts no run.
void HorsePage::StartQuickConsise(int32_t count, HorseConciseTargets targets, bool isAutoAwake)
{
    if (!gameObject().activeInHierarchy())
        return;
    Shown(horseShtretch, true);
    continueConsise = Weak(*this, &HorsePage::OnquickconciseBtnZevClick);
    StartRoutine("DoConcise", DoConcise(Handle<HorsePage>(*this), count, targets, isAutoAwake));
}

// Refreshes what the loops of DoConcise test: the values held against the targets and the awake
// flag. An unsaved result comes before the general's own horse. Without one the values stay at
// their defaults, so the targets are measured against refine results and not against the horse as
// it was. With auto-awake the values stay at their defaults even when there is a result.
void HorsePage::RestCurrentConcise(bool isAutoAwake)
{
    Ref<ZevHorseDetailPB> horse;
    if (isAutoAwake)
    {
        current = HorseConciseTargets{};
        horse = horseConciseDetail ? horseConciseDetail : (wuJiang ? wuJiang->horse : nullptr);
    }
    else if (horseConciseDetail)
    {
        horse = horseConciseDetail;
        current = HorseConciseTargets{horse->lifeAptitude, horse->phyHurtAptitude, horse->magHurtAptitude,
                                      horse->critAptitude};
    }
    else
    {
        current = HorseConciseTargets{};
        horse = wuJiang ? wuJiang->horse : nullptr;
    }
    currentIsAwake = IsAwake(horse);
}

namespace
{
std::string CountText(const HorsePage& page)
{
    return kit::LocFormat("horseConciseCount", page.consiseCount);
}
} // namespace

// Chooses its loop by the awake flag and the auto-awake switch. OnQuickReply refreshes that flag
// after each granted refine, so a loop also ends when the horse's state changes. The page can
// vanish during any wait, so self is tested again after each one, in the loop condition after
// WaitSeconds.
Routine HorsePage::DoConcise(Handle<HorsePage> self, int32_t count, HorseConciseTargets targets, bool isAutoAwake)
{
    if (!self)
        co_return;
    // A reply that came in after a stopped run must not end this one before it starts.
    self->isConsiseOver = false;
    // The button reads "stop" from the start, so the run counts as under way before its first reply.
    self->doConsise = true;
    self->LoadConciseBtnL(true);
    self->RestCurrentConcise(isAutoAwake);
    if (self->currentIsAwake)
        for (int32_t i = 0; i < count && self && self->currentIsAwake && !self->isConsiseOver; ++i)
        {
            // Tested before the request, so a result that meets the targets is not replaced by one
            // more refine.
            if (!HorseBelowTarget(self->current, targets))
            {
                self->isConsiseOver = true;
                kit::ToastText(kit::Loc("horseconcise_0") + CountText(*self));
                break;
            }
            co_await Child(*self, QuickConsise(self, isAutoAwake));
            if (!self)
                co_return;
            self->doConsise = true;
            co_await WaitSeconds(QuickCycleWait);
        }
    if (self && !self->currentIsAwake && !isAutoAwake)
        for (int32_t i = 0; i < count && self && !self->currentIsAwake && !self->isConsiseOver; ++i)
        {
            if (!HorseBelowTarget(self->current, targets))
            {
                self->isConsiseOver = true;
                if (!self->currentIsAwake)
                    kit::ToastText(kit::Loc("horseconcise_0") + CountText(*self));
                break;
            }
            co_await Child(*self, QuickConsise(self, false));
            if (!self)
                co_return;
            self->doConsise = true;
            co_await WaitSeconds(QuickCycleWait);
        }
    // No targets here: this loop goes on until a reply brings an awake horse, the count is used up
    // or isConsiseOver is raised.
    if (self && !self->currentIsAwake && isAutoAwake)
        for (int32_t i = 0; i < count && self && !self->currentIsAwake && !self->isConsiseOver; ++i)
        {
            co_await Child(*self, QuickConsise(self, true));
            if (!self)
                co_return;
            self->doConsise = true;
            co_await WaitSeconds(QuickCycleWait);
        }
    if (!self)
        co_return;
    // isConsiseOver means the run was ended for a reason of its own; this message is for the loops
    // that ended without it. It must come before EndQuickRun, which sets the count in the text to
    // 0.
    if (!self->isConsiseOver)
        kit::ToastText(kit::Loc("horseconcise_5") + CountText(*self));
    self->EndQuickRun();
}

void HorsePage::EndQuickRun()
{
    Shown(horseShtretch, false);
    isConsiseOver = false;
    doConsise = false;
    LoadConciseBtnL(false);
    consiseCount = 0;
}

// One cycle of the run: checks the means, sends the request and returns once cycleWaiting falls.
// Running out of both stone and gold raises isConsiseOver before anything is sent, so that cycle
// is not counted.
Routine HorsePage::QuickConsise(Handle<HorsePage> self, bool isAutoAwake)
{
    co_await WaitEndOfFrame();
    if (!self || !self->wuJiang || !self->horseResp)
        co_return;
    const Ref<ZevPackageItemInfo> stone = self->Stone();
    const bool hadStone = stone && stone->count > 0;
    if (!hadStone && self->Gold() < self->horseResp->conciseMoney)
    {
        self->isConsiseOver = true;
        kit::ToastText(kit::Loc("horseconcise_3") + CountText(*self));
        co_return;
    }
    ++self->consiseCount;
    auto req = MakeRef<ZevHorseConciseReq>();
    req->wuJiang = self->wuJiang->name;
    // The cycle waits for its reply, so a slow server never gets refines the targets no longer want.
    self->cycleWaiting = true;
    // The callbacks hold the handle and not the page, as a reply may arrive after the page is
    // gone.
    std::function<void(const Ref<ZevHorseConciseResp>&)> onReply =
        [self, isAutoAwake, hadStone](const Ref<ZevHorseConciseResp>& resp)
    {
        if (HorsePage* page = self.Get())
        {
            page->cycleWaiting = false;
            page->OnQuickReply(resp, isAutoAwake, hadStone);
        }
    };
    // A failed request must release the wait as well, or the run would hang in WaitWhile; raising
    // isConsiseOver then lets DoConcise finish and tidy up.
    std::function<void()> onError = [self]
    {
        if (HorsePage* page = self.Get())
        {
            page->cycleWaiting = false;
            page->isConsiseOver = true;
        }
    };
    if (ZevHttpWrapper* facade = kit::Facade())
        zev::ZevHorseConcise(*facade, req, std::move(onReply), std::move(onError));
    // Testing self first ends the wait when the page is destroyed, since no callback would lower
    // the flag then.
    const auto waiting = [self] { return self && self->cycleWaiting; };
    co_await WaitWhile(waiting);
}

// Applies one reply of the run. The order matters: the stone is updated before it is read back,
// the player is copied before the gold is reported, and horseConciseDetail is set before
// RestCurrentConcise reads it.
void HorsePage::OnQuickReply(const Ref<ZevHorseConciseResp>& resp, bool isAutoAwake, bool hadStone)
{
    if (!resp)
    {
        isConsiseOver = true;
        return;
    }
    if (!Succeeded(resp->status))
    {
        // A refused refine ends the run instead of repeating the refusal for every remaining cycle.
        Warn(kit::StatusKey("horseconcise", resp->status));
        isConsiseOver = true;
        return;
    }
    isInHorseConcise = true;
    // The general's state is read before UpdateConciseGeneral stores the one from the reply.
    // Waking the horse ends the run with or without auto-awake.
    if (!IsAwake(wuJiang ? wuJiang->horse : nullptr) && ReplyAwake(resp))
    {
        kit::ToastText(kit::Loc("horseAwakeSuccess") + CountText(*this));
        isConsiseOver = true;
    }
    UpdateStone(resp->item);
    const Ref<ZevPackageItemInfo> stone = Stone();
    UpdateConciseGeneral(resp->wuJiang);
    CopyPlayer(resp->playerInfo);
    if (!hadStone)
        ReportGold();
    horseConciseDetail = resp->horse;
    ZevBindConciseAttribute();
    RestCurrentConcise(isAutoAwake);
    // A run that began this cycle on a stone stops when the last one is spent, going from 1 to 0,
    // and does not move on to gold by itself. A cycle paid in gold stops when the rest no longer
    // covers the price. Testing isConsiseOver avoids a second message after the awake one.
    if (hadStone && !(stone && stone->count > 0) && !isConsiseOver)
    {
        isConsiseOver = true;
        kit::ToastText(kit::Loc("horseconcise_4") + CountText(*this));
    }
    else if (!hadStone && horseResp && Gold() < horseResp->conciseMoney && !isConsiseOver)
    {
        isConsiseOver = true;
        kit::ToastText(kit::Loc("horseconcise_5") + CountText(*this));
    }
}

// Handed to the quick window as its reply action. It updates the stone, the general and the player
// before redrawing the page, and it leaves horseConciseDetail alone.
void HorsePage::AfterQuickConcise(const Ref<ZevHorseConciseResp>& resp)
{
    if (!resp)
        return;
    if (resp->status == 1 || resp->status == 2)
    {
        Warn(kit::StatusKey("horseconcise", resp->status));
        return;
    }
    if (!IsAwake(wuJiang ? wuJiang->horse : nullptr) && ReplyAwake(resp))
        kit::Toast("horseAwakeSuccess");
    else
        kit::ToastStatus("horseconcise", resp->status);
    UpdateStone(resp->item);
    UpdateConciseGeneral(resp->wuJiang);
    CopyPlayer(resp->playerInfo);
    Broadcast134();
    ZevUpdateValue();
    LoadHorse(false, true);
}
} // namespace zev
