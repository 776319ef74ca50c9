/*
 * Turns tab changes, button clicks and server replies into requests, record updates and widget
 * changes for the legion window. ZevInitOther has to find the widgets first. ZevDoInitShow then
 * stores the records, caches the assets and checks tab 0, which comes back through the page
 * table's doOnShow to ZevDoOnPageShow. From there the tabs bind the records in hand or send a
 * request whose reply fills a list. legionInfo and selfInfo are shared with the windows and panels
 * opened from here, so it matters whether an update copies values into a record or swaps the
 * reference.
 */
#include "legion/legion_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "legion/legion_activity_openers.h"
#include "legion/legion_common.h"
#include "legion/legion_mail_detail_ui_manager.h"
#include "legion/legion_member_list.h"
#include "legion/legionset_zev_ui_manager.h"
#include "legion/zev_legion_activity.h"
#include "legion/zev_legion_apply_list.h"
#include "legion/zev_legion_flag.h"
#include "legion/zev_legion_log_list.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/legion.h"
#include "protocol/requests/legion_war.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
using LegionWindow = legionZevUIManager;
using namespace legion;

// Chief and subchief count alike. The settings button, the applications button and its hint all
// hang on this test, so a further leading duty would have to be added here.
bool IsLeader(const Text& duty)
{
    return duty == ZevMemberType::DUTY_CHIEF || duty == ZevMemberType::DUTY_SUBCHIEF;
}

// Lets callers compare duties without first testing whether the record is there.
Text Duty(const Ref<ZevSelfInfo>& self)
{
    return self ? self->memberType : Text("");
}

// Runs `then` once the assets are cached, or at once when there is no cache, so the caller's
// continuation is not lost. Callers must therefore cope with `then` running before this function
// returns.
void CacheAssetsThen(std::vector<std::string> assets, std::function<void()> then)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, LegionWindow::Group, nullptr, std::move(then), std::move(assets));
    else
        then();
}
} // namespace

// The indices are positions in the window's own layout and have to change together with it. The
// gaps, such as label 3 and object 1, are positions this code does not use.
void LegionWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    flagIcon = SpriteAt(root, 0);
    nameLabel = LabelAt(root, 0);
    idLabel = LabelAt(root, 1);
    memberLabel = LabelAt(root, 2);
    levelLabel = LabelAt(root, 4);
    expLabel = LabelAt(root, 5);
    declarationLabel = LabelAt(root, 6);
    expBar = SliderAt(root, 0);
    legionMailObj = ObjectAt(root, 0);
    donateHint = ObjectAt(root, 2);
    appliedBtn = ObjectAt(root, 6);
    memberHint = ObjectAt(root, 7);
    applyHint = ObjectAt(root, 8);
    memberList = Ensure<LegionMemberList>(ObjectAt(root, 9));
    logList = Ensure<ZevLegionLogList>(ObjectAt(root, 10));
    applyList = Ensure<ZevLegionApplyList>(ObjectAt(root, 11));
    legionSetBtn = ObjectAt(root, 13);
    sendMailBtn = ObjectAt(root, 14);
    legionSetObj = ObjectAt(root, 15);
    resetTopWindow = true;
    WireMemberList();
    if (ZevLegionApplyList* list = applyList.Get())
    {
        // The list's two general callbacks get their meaning here: the detail click accepts an
        // application and the button click refuses it.
        list->SetOnDetailZevClick(Weak(*this, &LegionWindow::OnApplyAcceptZevClick));
        list->SetOnBtnZevClick(Weak(*this, &LegionWindow::OnApplyRefuseZevClick));
    }
    pageTable = PageTableAt(root, 0);
    // Has to be set before ZevDoInitShow checks tab 0, or the first page would open without being
    // bound.
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &LegionWindow::ZevDoOnPageShow);
}

// Takes the records out of the parameters, gathers the row items and activity textures to cache,
// and leaves the first drawing to the callback that runs after caching. Missing parameters leave
// the fields as they were, and the binding methods test for null records themselves.
void LegionWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    const Ref<ZevInitLegionInfo> init = count > 0 ? pars[0].AsShared<ZevInitLegionInfo>() : nullptr;
    // Tested apart from the first parameter, because the action is optional and may be left out.
    if (count > 1)
        updateAction = pars[1];
    if (init)
    {
        legionInfo = init->legionInfo;
        selfInfo = init->selfInfo;
        members = init->members;
        myInfo = init->myInfo;
    }
    std::vector<std::string> assets;
    for (const char* name : {"ui_item_chooseFlag", "ui_item_legionmember", "ui_item_legiontech", "ui_item_legionapply",
                             "ui_item_legionActivity"})
        ZevAddAsset(assets, Text(name));
    // The activity pictures come from the activity table rather than a fixed list, so a new
    // activity there gets its texture cached without a change here.
    const List<Ref<ZevLegionActivity>> activities = ZevLegionActivities();
    for (const Ref<ZevLegionActivity>& activity : activities)
        ZevAddAsset(assets, activity->Texture);
    // Two callbacks are handed over. The first draws into the window; the second touches nothing
    // of it and just reports the finish, so whoever waits on onFinished is told on either path.
    CacheAssetsThen(std::move(assets), WhileAliveOr(
                                     *this,
                                     [this, onFinished]
                                     {
                                         // Comes before the tab check because drawing page 0 does
                                         // not set the applications button or its hint; those
                                         // depend on the duty and are settled here.
                                         ZevBindSelfInfo();
                                         // Checking tab 0 is what draws the header and the
                                         // members, by way of ZevDoOnPageShow.
                                         if (UIPageTable* table = pageTable.Get())
                                             table->Check(0, false);
                                         if (onFinished)
                                             onFinished();
                                     },
                                     [onFinished]
                                     {
                                         if (onFinished)
                                             onFinished();
                                     }));
}

// A click on the shadow behind the window takes the same path as the close button, so a change to
// OnCloseZevClick affects both.
void LegionWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void LegionWindow::ZevDoEnable()
{
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
    // The hint asks for a donation, so it shows just when the player's record is present and says
    // none was made. Without a record it stays hidden.
    SetActive(donateHint, selfInfo && !selfInfo->hasDonate);
}

void LegionWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

// Redraws the whole header from legionInfo. It runs on every show of page 0 and after
// ZevUpdateLegionInfo, so it has to set both states of each widget and not rely on what an earlier
// call left.
void LegionWindow::ZevBindLegionInfo()
{
    if (!legionInfo)
        return;
    const ZevLegionInfo& l = *legionInfo;
    ZevBindLegionFlag(flagIcon.Get(), l.flag);
    SetPlayerText(nameLabel, l.name.str());
    SetText(idLabel, std::to_string(l.id));
    SetText(memberLabel, std::to_string(l.member) + "/" + std::to_string(l.maxMember));
    SetText(levelLabel, ZevStarHelper::ZevLevelFormat(l.level).str());
    // A level above the maximum counts as top too. The experience label is then hidden and the bar
    // full, whatever nextExp holds.
    const bool top = l.level >= l.maxLevel;
    if (ui::Label* exp = expLabel.Get())
    {
        exp->gameObject().SetActive(!top);
        if (!top)
            exp->SetText(std::to_string(l.currentExp) + "/" + std::to_string(l.nextExp));
    }
    if (ui::Slider* bar = expBar.Get())
    {
        // A record without the next level's experience shows an empty bar rather than dividing by zero.
        const float ratio =
            top ? 1.f : (l.nextExp > 0 ? static_cast<float>(static_cast<double>(l.currentExp) / l.nextExp) : 0.f);
        // With 30 of 120 the bar stands at 0.25. The cast to double matters: both counts are
        // integers, and 30 / 120 in integers would give 0.
        bar->SetValue(ratio);
    }
    if (l.declaration.IsNullOrEmpty())
    {
        if (ui::Label* label = declarationLabel.Get())
        {
            // The placeholder is the game's own text, so markup is switched on for it. The same
            // label shows player-written text in the other branch, hence the explicit setting on
            // each pass.
            label->SetMarkup(true);
            label->SetText(kit::Loc("Legion_NoDeclaration"));
        }
    }
    else
        SetPlayerText(declarationLabel, l.declaration.str());
    const Text duty = Duty(selfInfo);
    // Two different tests: settings go to the leaders by name, while mail goes to any duty other
    // than soldier.
    SetActive(legionSetBtn, IsLeader(duty));
    SetActive(sendMailBtn, duty != ZevMemberType::DUTY_SOLDIER);
}

// Sets the parts that depend on the duty and not on the header. The hint starts from the legion
// record's hasApply flag; once the applications are loaded it follows the number of records
// instead.
void LegionWindow::ZevBindSelfInfo()
{
    const bool leader = IsLeader(Duty(selfInfo));
    SetActive(appliedBtn, leader);
    if (leader)
        SetActive(applyHint, legionInfo && legionInfo->hasApply);
}

// Dispatches on the tab index: 0 members, 1 log, 2 applications, 3 settings, 4 mail. The numbers
// follow the order of tabs in the page table, so reordering the tabs means changing the cases.
void LegionWindow::ZevDoOnPageShow(int32_t pageIndex, const Handle<GameObject>&)
{
    index = pageIndex;
    // Handed to the settings and mail panels, so that a legion record they change returns to this
    // window and the header is redrawn.
    const auto update = Weak(*this, &LegionWindow::ZevUpdateLegionInfo);
    switch (pageIndex)
    {
    case 0:
        ZevBindLegionInfo();
        ZevBindMembers();
        break;
    case 1:
        LoadLog();
        break;
    case 2:
        // Null means not loaded yet, while an empty list means loaded with nothing in it. Only the
        // first case sends a request, so a failed load is tried again on the next show and a
        // successful one is not.
        if (!applies)
            LoadApplies();
        break;
    case 3:
        // The panel is bound just when its page is really visible, parents included; otherwise
        // nothing is added to it or bound.
        if (const GameObject* page = legionSetObj.Get(); page && page->activeInHierarchy())
            if (legionsetZevUIManager* panel = Ensure<legionsetZevUIManager>(legionSetObj).Get())
                panel->ZevBindValue(legionInfo, update);
        break;
    case 4:
        if (const GameObject* page = legionMailObj.Get(); page && page->activeInHierarchy())
            if (LegionMailDetailUIManager* panel = Ensure<LegionMailDetailUIManager>(legionMailObj).Get())
                panel->ZevBindValue(legionInfo, selfInfo, myInfo, update);
        break;
    default:
        break;
    }
}

// Sent on each show of the log page, unlike the applications, so the log is refreshed whenever the
// player returns to it.
void LegionWindow::LoadLog()
{
    if (!legionInfo)
        return;
    auto request = MakeRef<ZevLegionLogReq>();
    request->playerId = PlayerId();
    request->armyId = legionInfo->id;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevCheckLegionLog(*facade, request, Weak(*this, &LegionWindow::OnLegionLogReply));
}

void LegionWindow::OnLegionLogReply(const Ref<ZevLegionLogResp>& reply)
{
    if (!reply)
        return;
    // An unsuccessful reply is shown as the player no longer being in the legion. The logs from an
    // earlier load stay as they are.
    if (!reply->success)
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc("hasLogoutLegion"), kit::Loc("sure"), nullptr, false);
        return;
    }
    logs = reply->logs;
    // The row item is cached here rather than in ZevDoInitShow. The callback reads the `logs`
    // member when it runs, so it draws the newest reply.
    CacheAssetsThen({"ui_item_legionlog"}, WhileAlive(*this,
                                                [this]
                                                {
                                                    if (ZevLegionLogList* list = logList.Get())
                                                    {
                                                        list->UpdateList(logs, 0, false);
                                                        list->Reposition();
                                                    }
                                                }));
}

// The reply goes to OnLegionApplyReply, which alone turns `applies` from null into a list.
void LegionWindow::LoadApplies()
{
    if (!legionInfo)
        return;
    auto request = MakeRef<ZevLegionApplyReq>();
    request->playerId = PlayerId();
    request->armyId = legionInfo->id;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevCheckLegionApply(*facade, request, Weak(*this, &LegionWindow::OnLegionApplyReply));
}

void LegionWindow::OnLegionApplyReply(const Ref<ZevLegionApplyResp>& reply)
{
    if (!reply)
        return;
    if (reply->status != 0)
    {
        // Leaves `applies` null on a first load, which is what lets the page ask again.
        ZevShowWarning(kit::Loc("tip"), kit::Loc("hasLogoutLegion"), kit::Loc("sure"), nullptr, false);
        return;
    }
    // A reply without records becomes an empty list, not null; otherwise the page would send the
    // request again on every show.
    applies = reply->records ? reply->records : List<Ref<ZevApplyRecord>>::New();
    CacheAssetsThen({"ui_item_legionapply"}, WhileAlive(*this,
                                                  [this]
                                                  {
                                                      if (ZevLegionApplyList* list = applyList.Get())
                                                          list->UpdateList(applies, 0, true);
                                                      // From here on the hint reflects the loaded records
                                                      // and no longer the hasApply flag.
                                                      SetActive(applyHint, applies.Count() > 0);
                                                  }));
}

// Sends the chief's answer to one application and settles the result in the callback: drop the
// record, add a new member if one came back, then tell the player what the status calls for.
// Accepting and refusing differ just in the flag.
void LegionWindow::ZevDoApply(const Ref<ZevApplyRecord>& record, bool accept)
{
    if (!record || !legionInfo)
        return;
    auto request = MakeRef<ZevApprovalApplyReq>();
    // The two ids are easily swapped: cheifId is the player who answers, playerId the one who
    // applied.
    request->cheifId = PlayerId();
    request->playerId = record->playerId;
    request->armyId = legionInfo->id;
    request->accept = accept;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevApprovalApply(
        *facade, request,
        WhileAlive(*this,
                   [this, record, accept](const Ref<ZevApprovalApplyResp>& reply)
                   {
                       // Without a reply nothing is known, so the application stays in the list
                       // and can be answered again.
                       if (!reply)
                           return;
                       // Handled whatever the answer: the application leaves the list.
                       if (applies)
                           applies->erase(std::remove(applies->begin(), applies->end(), record), applies->end());
                       if (ZevLegionApplyList* list = applyList.Get())
                           list->Remove(record);
                       SetActive(applyHint, applies.Count() > 0);
                       if (reply->member)
                       {
                           // The list may be missing when the window was opened without records,
                           // so it is made before the new member is added.
                           if (!members)
                               members = List<Ref<ZevLegionMember>>::New();
                           members.Add(reply->member);
                       }
                       const int32_t status = reply->status;
                       // Silent when the status matches the answer given. A mismatch goes on to a
                       // message: refusing and getting Pass, for instance, means the applicant got
                       // in after all.
                       if ((status == ZevApplyStatus::Pass && accept) || (status == ZevApplyStatus::Deny && !accept))
                           return;
                       const Text text = kit::Loc(kit::StatusKey("LegionApplyStatus", status));
                       // With these two statuses the player can no longer manage this legion, so
                       // confirming the warning also leaves the window. Other statuses end in a
                       // toast and the window stays.
                       if (status == ZevApplyStatus::NoAuthority || status == ZevApplyStatus::NoSuchArmy)
                       {
                           ZevShowWarning(kit::Loc("tip"), text, kit::Loc("sure"),
                                          WhileAlive(*this, [this] { ZevReturnBack(Self(), nullptr); }), false);
                           return;
                       }
                       kit::ToastText(text);
                   }));
}

void LegionWindow::ZevUpdateLegionInfo(const Ref<ZevLegionInfo>& info)
{
    if (!info)
        return;
    // Makes a record of the window's own instead of adopting `info`, so later copies do not write
    // into the caller's record.
    if (!legionInfo)
        legionInfo = MakeRef<ZevLegionInfo>();
    // Copying keeps the reference the same, so panels and windows that were given this record see
    // the new values too.
    legionInfo->CopyFrom(info);
    ZevBindLegionInfo();
}

// Unlike ZevUpdateLegionInfo this swaps the references, so a holder of the old record keeps the
// old values. It redraws nothing itself; the header takes up the new record the next time it is
// bound.
void LegionWindow::ZevDoUpdateInfo(const Ref<ZevLegionInfo>& legion, const Ref<ZevSelfInfo>& info,
                                   const Ref<ZevLegionMember>& member)
{
    // A reply without a record leaves the window's own: the window never ends up holding none.
    if (legion)
        legionInfo = legion;
    if (info)
        selfInfo = info;
    if (member)
        ZevUpdateMember(member);
}

// Looks for the first member with the same player id. An id that is not in the list is ignored,
// not added.
void LegionWindow::ZevUpdateMember(const Ref<ZevLegionMember>& member)
{
    if (!member || !members)
        return;
    for (const Ref<ZevLegionMember>& m : *members)
        if (m && m->playerId == member->playerId)
        {
            // The record in the list stays the same object, so rows and windows holding it need no
            // new reference.
            m->CopyFrom(member);
            return;
        }
}

// An activity whose status is below 1 is closed and gives a toast. Otherwise id 1 opens the boss,
// id 2 the war, and any other id does nothing.
void LegionWindow::OnActivityZevClick(const Ref<ZevLegionActivity>& activity)
{
    if (!activity)
        return;
    if (activity->activityStatus < 1)
    {
        kit::Toast("legionAction_disable");
        return;
    }
    if (activity->activityID == 1)
        OnLegionPVEZevClick(Variant(Self()));
    else if (activity->activityID == 2)
        OnLegionPVPZevClick(Variant(Self()));
}

void LegionWindow::OnLegionPVEZevClick(const Variant&)
{
    // Level and right are checked in the opener, not here, so the activity entry and the direct
    // button obey the same rules.
    OpenLegionBoss(*this, legionInfo, selfInfo);
}

void LegionWindow::OnLegionPVPZevClick(const Variant&)
{
    OpenLegionWar(*this, legionInfo, selfInfo);
}

// The window is opened from the reply, not from the click, because its first parameter is the
// reply itself.
void LegionWindow::OnLegionTecZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevInitLegionTech(*facade, Weak(*this, &LegionWindow::OnLegionTechReply));
}

void LegionWindow::OnLegionTechReply(const Ref<ZevLegionTechResp>& reply)
{
    if (!reply)
        return;
    // Parameters are read by position: the reply first, then the legion record.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(reply));
    pars.Add(Variant::Shared(legionInfo));
    ZevShowWindow(Self(), Text("ui_win_legiontech"), pars, true, nullptr);
}

void LegionWindow::OnDonateBtnZevClick(const Variant&)
{
    // The three parameters have to match ZevDoUpdateInfo, through which the donation's records
    // come back to this window.
    std::function<void(const Ref<ZevLegionInfo>&, const Ref<ZevSelfInfo>&, const Ref<ZevLegionMember>&)> update =
        Weak(*this, &LegionWindow::ZevDoUpdateInfo);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(legionInfo));
    pars.Add(Variant::Shared(selfInfo));
    pars.Add(FunctionPar(std::move(update)));
    ZevShowWindow(Self(), Text("ui_win_donate"), pars, false, nullptr);
}

void LegionWindow::OnLegionActivityZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(legionInfo));
    pars.Add(Variant::Shared(selfInfo));
    ZevShowWindow(Self(), Text("ui_win_legionActivity"), pars, false, nullptr);
}

// Opens the same store with the same argument as OnStoreZevClick, but by the call that hides the
// other windows instead of the one that changes to it.
void LegionWindow::OnLegionStoreZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant("jt"));
    ZevShowWindowWithOthersHide(Self(), Text("ui_win_store"), pars, false, nullptr);
}

void LegionWindow::OnStoreZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant("jt"));
    ZevChangeWindow(Self(), Text("ui_win_store"), pars, false, nullptr);
}

// The view made on the first call is remembered in ruleObj and handed in again on later calls. A
// null view leaves the remembered one in place.
void LegionWindow::OnLegionRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::JTGX,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void LegionWindow::OnExpZevClick(const Variant&)
{
    const std::string limit = std::to_string(legionInfo ? legionInfo->dailyLimitExp : 0);
    const std::string today = std::to_string(selfInfo ? selfInfo->todayDonate : 0);
    // The limit is passed twice because the text takes three values: the limit, today's donation
    // and the limit again. Missing records count as 0.
    ZevShowWarning(kit::Loc("tip"), kit::LocFormat("LegionExpGZ", {limit, today, limit}), kit::Loc("sure"), nullptr,
                   false);
}

void LegionWindow::OnShowDescZevClick(const Variant&)
{
    ZevShowWindow(Self(), Text("ui_win_LuaUILegionDesc"), Pars(), false, nullptr);
}

void LegionWindow::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

// Handlers are found by these strings, so renaming a method means keeping its string or changing
// whatever refers to it. Those listed all take a Variant sender; OnActivityZevClick takes an
// activity record and is wired elsewhere.
ZEV_REGISTER_TYPE(legionZevUIManager)
    .Base<UIManager>()
    .Handler("OnLegionPVEZevClick", &legionZevUIManager::OnLegionPVEZevClick)
    .Handler("OnLegionPVPZevClick", &legionZevUIManager::OnLegionPVPZevClick)
    .Handler("OnLegionTecZevClick", &legionZevUIManager::OnLegionTecZevClick)
    .Handler("OnDonateBtnZevClick", &legionZevUIManager::OnDonateBtnZevClick)
    .Handler("OnLegionActivityZevClick", &legionZevUIManager::OnLegionActivityZevClick)
    .Handler("OnLegionStoreZevClick", &legionZevUIManager::OnLegionStoreZevClick)
    .Handler("OnStoreZevClick", &legionZevUIManager::OnStoreZevClick)
    .Handler("OnLegionRuleZevClick", &legionZevUIManager::OnLegionRuleZevClick)
    .Handler("OnExpZevClick", &legionZevUIManager::OnExpZevClick)
    .Handler("OnShowDescZevClick", &legionZevUIManager::OnShowDescZevClick)
    .Handler("OnCloseZevClick", &legionZevUIManager::OnCloseZevClick);
} // namespace zev
