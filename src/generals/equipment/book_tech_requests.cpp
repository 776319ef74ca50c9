// The book technique page's requests: research batches, activation and break-up, with their replies.

#include "api/city/inventory_api.h"
#include "api/generals/equipment_api.h"
#include "api/generals/generals_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "gamedata/tables/general_tables.h"
#include "generals/equipment/book_tech_rules.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"

#include <string>

namespace zev
{
namespace
{
// Server failure statuses and local refusals go through the same numbering, so both callers can
// use this. Only reason 6 takes an argument: with kind 1 the text of "booktech_researchFailTip_6"
// is filled with the text of "booktech_researchMoneyType_1". For other reasons kind is ignored.
std::string FailTip(int32_t reason, int32_t kind)
{
    const std::string key = "booktech_researchFailTip_" + std::to_string(reason);
    if (reason == 6)
        return kit::LocFormat(key, kit::Loc("booktech_researchMoneyType_" + std::to_string(kind)));
    return kit::Loc(key);
}

void PlayerChanged()
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
}

} // namespace

// Checks the request locally, remembers how the technique looks now, then sends the whole batch as
// one request. The page's own state changes only when OnResearchReply runs.
void BookTechZevUIManager::DoResearchBook(int32_t kind, int32_t count)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!currentBookTech || !wuJiang || !facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    // The check asks whether one research is possible and does not look at count. With 3 materials
    // held and a count of 10 it passes, and a batch that stops partway is reported through the
    // reply's failStatus.
    const int32_t reason = BookResearchRefusal(*currentBookTech, kind, OwnedMaterialCount(currentBookTech->researchMat),
                                               player.silver, player.gold);
    if (reason != 0)
        return kit::ToastText(Text(FailTip(reason, kind)));
    const ZevBookTech& tech = *currentBookTech;
    // These three values must be taken before sending, because after the reply currentBookTech
    // describes the new state and the bar and level-up panel need the old one. With 5 of 10
    // experience oldFill is 0.5; a needExp of 0 gives 0 instead of a division by zero.
    oldLevel = tech.level;
    oldFill = tech.needExp > 0 ? float(tech.exp) / float(tech.needExp) : 0.f;
    oldBonus = BookBonusText(tech.addVal, ZevBookTechTbl::GetFormat(tech.techType), false);
    // The spend report is made in this lambda and not in the page's method, so it does not depend
    // on the page still existing. The 64-bit sum is capped at INT32_MAX before it is narrowed.
    ZevBookTechResearchTen(
        *facade, wuJiang->name, tech.techType, kind, count,
        [kind, shown = Weak(*this, &BookTechZevUIManager::OnResearchReply)](
            const List<Ref<ZevBookTechResearchResult>>& results)
        {
            // Gold is reported once the server says what the batch really spent.
            if (const int64_t spent = ScanResearchResults(results).spent; kind == 1 && spent > 0)
                GenSDKHelper::ReportSpend(static_cast<int32_t>(std::min<int64_t>(spent, INT32_MAX)),
                                          Text("BookTechResearch"));
            shown(results);
        },
        nullptr);
}

void BookTechZevUIManager::OnResearchReply(const List<Ref<ZevBookTechResearchResult>>& results)
{
    // An empty batch shows nothing and only refreshes.
    const BookResearchScan scan = ScanResearchResults(results);
    // The first result alone decides whether anything succeeded. A batch that fails at the seventh
    // result has passed as true and still raises the failure toast below.
    const bool passed = !results.IsNullOrEmpty() && results[0] && (results[0]->status == 0 || results[0]->status == 1);
    // The record is looked up again by type, so everything started below reads the general's
    // current list and not the record held when the request was sent.
    if (wuJiang)
        for (const auto& tech : wuJiang->bookTechs)
            if (tech && tech->techType == currentBookType)
                currentBookTech = tech;
    if (passed)
    {
        // The detail is refreshed by the routine's finish callback, after the bar has moved;
        // refreshing here as well would jump the bar to its end position. The other branch has no
        // movement to wait for and rebinds at once.
        StartRoutine("ExpMovingOfBooktech",
                     ExpMovingOfBooktech(Handle<BookTechZevUIManager>(*this), oldLevel, oldFill,
                                         Weak(*this, &BookTechZevUIManager::ZevUpdateBooktechDetail)));
        ZevUpdateValue();
        PlayerChanged();
    }
    else
    {
        ZevBindValueOfBookTechDetail();
        BindBookStatus();
    }
    if (scan.failStatus != 0)
        kit::ToastText(Text(FailTip(scan.failStatus, curBookReseachType)));
    if (scan.levelUp)
        StartRoutine("ShowBookupPanel", ShowBookupPanel(Handle<BookTechZevUIManager>(*this), oldLevel, oldBonus));
    if (scan.shown > 0)
        StartRoutine("floatExp", floatExp(Handle<BookTechZevUIManager>(*this), scan.shown, results, 0.f));
}

// Runs as the "sure" callback of the question OnBookZevClick raises, which has already made the
// asked technique current. An empty reply changes nothing and shows no toast.
void BookTechZevUIManager::SendActivation()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!currentBookTech || !wuJiang)
        return;
    auto req = MakeRef<ZevBookTechActiveReq>();
    req->techType = currentBookTech->techType;
    req->wuJiangName = wuJiang->name;
    ZevBookTechActive(*facade, std::move(req),
                      WhileAlive(*this,
                                 [this](const Ref<ZevBookTechActivrResp>& resp)
                                 {
                                     if (resp)
                                         OnActivationReply(resp);
                                 }));
}

// A status other than 0 changes no data but still reaches the toast, whose key is built from the
// status.
void BookTechZevUIManager::OnActivationReply(const Ref<ZevBookTechActivrResp>& resp)
{
    // The operation has folded the spent stack and the general's detail.
    if (resp->status == 0 && kit::Facade() && resp->bookTech)
    {
        // The list shows the general's own records, so one copy serves both.
        if (wuJiang)
            for (const auto& tech : wuJiang->bookTechs)
                if (tech && tech->techType == resp->bookTech->techType)
                    tech->CopyFrom(resp->bookTech);
        currentBookTech = resp->bookTech;
        // The copy above has to come first: this refresh reselects the technique, and
        // OnBookZevClick would ask about activation again if the general's record were still
        // inactive.
        ZevUpdateBooktechDetail();
        BindBookStatus();
        ZevUpdateValue();
        PlayerChanged();
    }
    kit::ToastStatus("booktech_activestatus", resp->status);
}

// True when each listed material is held in at least the needed number; exactly enough counts. A
// null entry counts as missing, and a technique with an empty list passes.
bool BookTechZevUIManager::ZevBookCanBreakUP() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!currentBookTech || !facade)
        return false;
    for (const auto& mat : currentBookTech->breakUpMats)
    {
        const auto held = mat ? ZevGetPackageItem(*facade, mat->name) : nullptr;
        if (!held || held->count < mat->needCount)
            return false;
    }
    return true;
}

void BookTechZevUIManager::OnbookBreakupBtnZevClick()
{
    if (!currentBookTech || !wuJiang)
        return;
    // Materials are tested before the break point, so a player lacking both sees
    // "booktech_breakup_1" first and "booktech_breakup_2" only once the materials are there.
    if (!ZevBookCanBreakUP())
        return kit::Toast("booktech_breakup_1");
    if (!currentBookTech->isActive || !currentBookTech->isBreakUp)
        return kit::Toast("booktech_breakup_2");
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The first callback uses the page. The second captures nothing and only raises the toast, so
    // it can run without the page.
    ZevBookBreakUp(*facade, wuJiang->name, currentBookTech->techType, currentBookTech->level,
                   WhileAliveOr(
                       *this,
                       [this](const Ref<ZevBookTechIntensifyResp>& resp)
                       {
                           // Here a true status means success, unlike the activation reply, where
                           // success is 0. The refresh below runs whatever the status is.
                           if (resp && resp->status)
                               kit::Toast("booktech_breakup_0");
                           ZevUpdateValue();
                           PlayerChanged();
                           ZevUpdateBooktechDetail();
                       },
                       [](const Ref<ZevBookTechIntensifyResp>& resp)
                       {
                           if (resp && resp->status)
                               kit::Toast("booktech_breakup_0");
                       }),
                   nullptr);
}

} // namespace zev
