/*
 * Runs the activity window: it requests the activity's data, shows the characters and their
 * stages, and leads on to a stage's detail, a sweep or a battle. ActivityResp holds the latest
 * reply and feeds nearly all the drawing; wujiangName remembers the chosen character and
 * currentXiaoGuan the stage to fight. Opening goes from ZevInitOther to ZevDoInitShow to
 * LoadValue, and later refreshes go through ZevAfterReloadValue. The refusal functions decide from
 * their arguments alone, and the click handlers turn their answers into toasts or windows. Model
 * and camera are dropped when the window hides or deactivates.
 */
#include "modes/challenge/activitypve/activity_pve_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/formation_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/fight_team.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <optional>

namespace zev
{
using namespace challenge;
using modekit::Previous;
using modekit::Tickets;

namespace
{
// Name of the child that ZevRecycle3DModel spares when it clears the 3D root.
constexpr const char* Bird = "mod_job102_npc300";

// True when there is at least one character and the current detail has at least one stage.
// LoadValue relies on this before it takes the first character by index.
bool HasStages(const Ref<ActivityPveInitResp>& resp)
{
    return resp && !resp->wuJiangs.IsNullOrEmpty() && resp->detail && !resp->detail->xiaoGuans.IsNullOrEmpty();
}

/// The toast of a refusal that a fight and a sweep both give; false, and nothing shown, for any other.
bool ToastSharedRefusal(ActivityPveZevUIManager::Refusal refusal, const ActivityXiaoGuan& stage)
{
    switch (refusal)
    {
    case ActivityPveZevUIManager::Refusal::TimeOut:
        kit::Toast("Snowman_TimeOut");
        return true;
    case ActivityPveZevUIManager::Refusal::Level:
        kit::ToastText(kit::LocFormat("UnLockLevel", FormatArg(stage.unlockLevel)));
        return true;
    case ActivityPveZevUIManager::Refusal::StageCount:
        kit::Toast("activityPveLeaveCountNotEnough");
        return true;
    // The remaining refusals are worded differently by the two click handlers or have no toast, so
    // false sends the caller on to its own switch.
    default:
        return false;
    }
}
} // namespace

// A null prev means there is no stage to pass first, so the running state and the level decide
// alone. With unlock level 10, a player of level 12 is still locked out while prev is unpassed.
bool ActivityPveZevUIManager::IsLocked(bool running, const ActivityXiaoGuan& stage, const ActivityXiaoGuan* prev,
                                       int32_t level)
{
    return !running || level < stage.unlockLevel || (prev && !prev->isPassed);
}

// Returns the first reason that applies, so the order of the tests decides what the player is
// told: with the previous stage unpassed and the level short as well, the answer is Locked. The
// stage's own attempts are tested before the activity's, because a ticket replaces only the
// latter.
ActivityPveZevUIManager::Refusal ActivityPveZevUIManager::ChallengeRefusal(const ActivityPveInitResp& resp,
                                                                           const ActivityXiaoGuan& stage,
                                                                           const ActivityXiaoGuan* prev, int32_t level,
                                                                           const int32_t* tickets)
{
    if (resp.leaveTime <= 0)
        return Refusal::TimeOut;
    if (prev && !prev->isPassed)
        return Refusal::Locked;
    if (level < stage.unlockLevel)
        return Refusal::Level;
    if (stage.xiaoguanLeaveCount <= 0)
        return Refusal::StageCount;
    if (resp.leaveCount >= 1)
        return Refusal::None;
    // Exactly 0 attempts goes on to the tickets; a negative count is refused without a message,
    // whatever the tickets.
    if (resp.leaveCount < 0)
        return Refusal::Silent;
    // With 0 attempts left, a null pointer gives NoTicket, a count of 0 gives Silent and a count
    // of 3 gives ConfirmTicket. ConfirmTicket therefore implies a non-null count of at least 1,
    // which OnGuanQiaDetail relies on.
    if (!tickets)
        return Refusal::NoTicket;
    return *tickets < 1 ? Refusal::Silent : Refusal::ConfirmTicket;
}

// Asks for this stage to be passed instead of the previous one. Unlike a challenge, it has no
// confirming result: 0 activity attempts and 1 ticket give None straight away, while 0 attempts
// with no ticket or a null count give Silent.
ActivityPveZevUIManager::Refusal ActivityPveZevUIManager::SweepRefusal(const ActivityPveInitResp& resp,
                                                                       const ActivityXiaoGuan& stage, int32_t level,
                                                                       const int32_t* tickets)
{
    if (resp.leaveTime <= 0)
        return Refusal::TimeOut;
    if (!stage.isPassed)
        return Refusal::NotPassed;
    if (level < stage.unlockLevel)
        return Refusal::Level;
    if (stage.xiaoguanLeaveCount <= 0)
        return Refusal::StageCount;
    if (resp.leaveCount < 1 && (!tickets || *tickets < 1))
        return Refusal::Silent;
    return Refusal::None;
}

// Pads to two digits: 7 becomes 07, 12 stays 12 and 123 keeps its three digits. It expects a
// number of 0 or more, which LeaveTimeText ensures by returning early for a time of 0 or less.
std::string ActivityPveZevUIManager::ZevCompleteZero(int64_t num)
{
    return (num < 10 ? "0" : "") + std::to_string(num);
}

Text ActivityPveZevUIManager::LeaveTimeText(int64_t ms)
{
    if (ms <= 0)
        return kit::Loc("Snowman_TimeOut");
    // Whole seconds, rounded down, so the last 999 ms show as 00:00:00 before the time-out text
    // appears. Each unit is the remainder of the next larger one: 93784000 ms is 93784 s, which
    // splits into 1 day and 02:03:04.
    const int64_t total = ms / 1000;
    const int64_t days = total / 86400;
    const int64_t hours = total % 86400 / 3600;
    const int64_t minutes = total % 3600 / 60;
    const int64_t seconds = total % 60;
    // The day part, with its trailing space, is left out entirely below one day, so the clock then
    // stands alone.
    const std::string dayPart = days > 0 ? std::to_string(days) + " " + kit::Loc("day") + " " : std::string();
    const std::string clock = ZevCompleteZero(hours) + ":" + ZevCompleteZero(minutes) + ":" + ZevCompleteZero(seconds);
    return Text(Format(kit::Loc("activityPve_leaveTime"), {FormatArg(Text(dayPart)), FormatArg(Text(clock))}));
}

void ActivityPveZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    // Widgets are found by container index, so these numbers must follow the prefab's order. The
    // label wuJiangName differs only in one letter's case from wujiangName, the remembered
    // selection set further down.
    wuJiangName = At(root, &UILabelContainer::labels, 0);
    leaveCount = At(root, &UILabelContainer::labels, 1);
    ticketCount = At(root, &UILabelContainer::labels, 2);
    leaveTime = At(root, &UILabelContainer::labels, 3);
    topContent = At(root, &UILabelContainer::labels, 4);
    huodongDesp = At(root, &UILabelContainer::labels, 5);
    bgPanel = At(root, &UIPanelContainer::panels, 0);
    xiaoGuanList = Ensure<ActivityXiaoGuanList>(At(root, &ObjectListContainer::pars, 0));
    wuJiangList = Ensure<ActivityWujiangList>(At(root, &ObjectListContainer::pars, 1));
    fingerMove = At(root, &ObjectListContainer::pars, 2);
    ruleBtn = At(root, &ObjectListContainer::pars, 3);
    rewardList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 4));
    emptyObj = At(root, &ObjectListContainer::pars, 5);
    leftFX = At(root, &UI3DFxContainer::ui3dFx, 2);
    rightFX = At(root, &UI3DFxContainer::ui3dFx, 3);
    // Must not stay null: ZevDoInitShow and LoadValue read its name without a check. A selection
    // that is already there is kept, so the first request asks for that character.
    if (!wujiangName)
        wujiangName = MakeRef<ActivtySummon>();
    if (ActivityXiaoGuanList* list = xiaoGuanList.Get())
    {
        // On a stage row the button click means challenge and the detail click means sweep; on a
        // character row the detail click selects the character.
        list->SetOnBtnZevClick(Weak(*this, &ActivityPveZevUIManager::OnGuanQiaDetail));
        list->SetOnDetailZevClick(Weak(*this, &ActivityPveZevUIManager::OnSaoDangClick));
    }
    if (ActivityWujiangList* list = wuJiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ActivityPveZevUIManager::OnActivityDetail));
}

// Works in two waits: first the reply, which is stored in ActivityResp, then the prefabs that the
// lists and rewards use. LoadValue runs after both, so it finds the data and the cached assets in
// place.
void ActivityPveZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    InitActivityPve(
        *facade, wujiangName->wujiangName,
        WhileAlive(*this,
                   [this, onFinished = std::move(onFinished)](const Ref<ActivityPveInitResp>& resp) mutable
                   {
                       ActivityResp = resp;
                       auto cached = WhileAliveOr(
                           *this,
                           [this, onFinished]
                           {
                               // Reported before LoadValue. The countdown that LoadValue starts
                               // ends at once if it finds the window inactive.
                               if (onFinished)
                                   onFinished();
                               LoadValue();
                           },
                           [onFinished]
                           {
                               // Stands in for the first function when the window is gone: it
                               // captures onFinished and no window member, so the opener still
                               // hears that the step ended.
                               if (onFinished)
                                   onFinished();
                           });
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, Group, nullptr, std::move(cached),
                                              {"ui_item_Activitywujiang", "ui_item_Activtyxiaoguan", "ui_item_drop"});
                       else
                           cached();
                   }),
        nullptr);
}

// Redraws the window from ActivityResp and can run again after each reload. It picks the character
// to check but does not fill in that character's stages: those come through ZevLoadWuJiangDetail.
// A null reply shows the empty state and leaves the other widgets as they were.
void ActivityPveZevUIManager::LoadValue()
{
    // Ends the countdown of an earlier load, so that a reload does not leave two routines writing
    // the same label.
    StopRoutine("showLeaveTime");
    // Nothing to choose from: the window shows its empty state instead of the stage chain.
    const bool any = HasStages(ActivityResp);
    SetActive(emptyObj, !any);
    if (!ActivityResp)
        return;
    StartRoutine("showLeaveTime", showLeaveTime(Handle<ActivityPveZevUIManager>(*this)));
    SetText(leaveCount, std::to_string(ActivityResp->leaveCount));
    if (UI3DFX* fx = leftFX.Get())
        fx->Stop();
    if (UI3DFX* fx = rightFX.Get())
        fx->Stop();
    // Both effects were stopped just above, so a reload that shrinks the list also turns them off:
    // 6 characters play them, 5 do not.
    if (ActivityResp->wuJiangs.Count() > 5)
    {
        Play(leftFX);
        Play(rightFX);
    }
    SetText(topContent, ActivityResp->topContent.str());
    ActivityWujiangList* list = wuJiangList.Get();
    if (!list)
        return;
    list->UpdateList(ActivityResp->wuJiangs, 0, false);
    list->Reposition();
    list->SetZevCheckedValue(nullptr);
    if (!any)
    {
        // Clears rows left from an earlier reply, which would otherwise stay clickable under the
        // empty state.
        if (ActivityXiaoGuanList* stages = xiaoGuanList.Get())
            stages->UpdateList(List<Ref<ActivityXiaoGuan>>::New(), 0, false);
        return;
    }
    // Falls back to the first character. With A, B and C in the list, a remembered B is checked
    // again after a reload; if B is no longer there, A is. Null entries are skipped, and of
    // several with the same name the last one wins.
    Ref<ActivtySummon> chosen = ActivityResp->wuJiangs[0];
    if (!wujiangName->wujiangName.IsNullOrEmpty())
        for (const Ref<ActivtySummon>& s : *ActivityResp->wuJiangs)
            if (s && s->wujiangName == wujiangName->wujiangName)
                chosen = s;
    list->SetZevCheckedValue(chosen);
}

// Makes a character the current one. The selection and the title change at once, while stages,
// rewards and model follow when the reply arrives. Keeping the selection lets a later reload ask
// for the same character.
void ActivityPveZevUIManager::OnActivityDetail(const Ref<ActivtySummon>& summon)
{
    ZevHttpWrapper* facade = Facade();
    if (!summon || !facade)
        return;
    wujiangName = summon;
    SetText(wuJiangName, summon->guanQiaName.str());
    ActivityPveDetail(*facade, summon->wujiangName,
                      WhileAlive(*this,
                                 [this](const Ref<ActivityItem>& item)
                                 {
                                     if (!ActivityResp || !item)
                                         return;
                                     // Stored before drawing, because ZevLoadWuJiangDetail takes
                                     // the stage rows from ActivityResp->detail and not from its
                                     // argument. ZevStartFight reads the character from there too.
                                     ActivityResp->detail = item;
                                     ZevLoadWuJiangDetail(item);
                                     ZevLoad3DModel(item);
                                 }),
                      nullptr);
}

// Description and rewards come from the character's first stage; without stages both are emptied,
// so nothing of the previous character remains. Tickets without a value show as 0.
void ActivityPveZevUIManager::ZevLoadWuJiangDetail(const Ref<ActivityItem>& activityItem)
{
    if (!ActivityResp || !activityItem)
        return;
    const std::optional<int32_t> held = Tickets(ActivityResp->useMaterial);
    SetText(ticketCount, std::to_string(held.value_or(0)));
    const Ref<ActivityXiaoGuan> first = activityItem->xiaoGuans.IsNullOrEmpty() ? nullptr : activityItem->xiaoGuans[0];
    SetText(huodongDesp, first ? first->guanQiaDescription.str() : std::string());
    if (ZevDropItemList* rewards = rewardList.Get())
    {
        rewards->UpdateList(first ? first->dropItems : List<Text>::New(), 0, false);
        rewards->Reposition();
    }
    ActivityXiaoGuanList* list = xiaoGuanList.Get();
    if (!list)
        return;
    // These three go in before UpdateList because a stage cell works out its lock and its buttons
    // from them while it binds. A leaveTime of 5000 sets isTimeOut to true, and 0 sets it to false
    // and locks the cells.
    list->isTimeOut = ActivityResp->leaveTime > 0;
    list->LeaveCount = ActivityResp->leaveCount;
    list->UseMat = ActivityResp->useMaterial;
    list->UpdateList(ActivityResp->detail ? ActivityResp->detail->xiaoGuans : List<Ref<ActivityXiaoGuan>>::New(), 0,
                     false);
    list->Reposition();
}

// Clears the 3D root before another model is loaded, then clears the cached group. The named child
// and the scenes held by UI3dSceneCache share that root and have to survive, so the children are
// checked one by one.
void ActivityPveZevUIManager::ZevRecycle3DModel()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (GameObject* root = helper ? helper->Root() : nullptr)
    {
        const UI3dSceneCache* scenes = UI3dSceneCache::instance();
        const auto children = root->transform().children();
        // Goes from last to first, so destroying a child does not shift those still to be visited.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            GameObject& child = (*it)->gameObject();
            bool keep = child.name == Bird;
            // Scenes are matched by object identity, not by name. Without a scene cache only the
            // named child is kept.
            if (scenes)
                for (const auto& [name, scene] : scenes->scenes)
                    keep = keep || scene.Get() == &child;
            if (!keep)
                child.world().Destroy(child);
        }
    }
    // The model that obj pointed to was a candidate for destruction above, so the handle is
    // dropped with it.
    obj = {};
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(helper ? std::string(helper->UI3DGroup()) : std::string("UI3DGroup"), false);
}

// Replaces the shown model with the one for this detail. The old model is cleared first, so a null
// detail leaves the place empty. The rest happens in the callback once the new model is there,
// which is why the name and the actions are captured by value.
void ActivityPveZevUIManager::ZevLoad3DModel(const Ref<ActivityItem>& detail)
{
    ZevRecycle3DModel();
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !detail)
        return;
    const Text name = detail->wuJiang;
    const List<Text> actions = StartAniRow(name).Actions();
    const Text weapon = ResTableFullNameWrapper::GetItem(Text("startAni"), name, Text("weapon"));
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), name, 0, weapon, Text(""), Vector3{-100, 0, 0}, Vector3{0, -15, 0},
                          Vector3{1, 1, 1}, false, actions, &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this, actions, name](GameObject* model)
                                     {
                                         if (!model)
                                             return;
                                         // Remembered so that DropModel can destroy it on hide or
                                         // deactivation.
                                         obj = Handle<GameObject>(*model);
                                         // A model that comes after the window was hidden idles from the next
                                         // load.
                                         if (gameObject().activeInHierarchy())
                                             StartRoutine("DoAni", DoAni(AnimatorOf(*model), actions));
                                         // Looked up again, because the callback can come later
                                         // than the call that checked the helper.
                                         if (ZevUI3DHelper* h = ZevUI3DHelper::instance())
                                         {
                                             h->LoadWuJiangFx(model, name, 7, Text(""));
                                             h->SetPosition(model, Vector3{0, 0, 0}, false);
                                         }
                                     }),
                          true, false);
}

Routine ActivityPveZevUIManager::DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions)
{
    // The zev:: prefix is needed: inside the class, a plain DoAni would find this member instead
    // of the free function.
    return zev::DoAni(std::move(animator), std::move(actions), {.realTime = false, .draws = 2, .hits = 1});
}

// Rewrites the remaining time once a second. It reaches the window through a handle that is tested
// again after each wait, since the window may be destroyed or hidden in between. It reads
// leaveTime afresh on each round and does not lower it itself.
Routine ActivityPveZevUIManager::showLeaveTime(Handle<ActivityPveZevUIManager> self)
{
    while (self && self->gameObject().activeInHierarchy() && self->ActivityResp && self->ActivityResp->leaveTime > 0)
    {
        SetText(self->leaveTime, LeaveTimeText(self->ActivityResp->leaveTime).str());
        co_await WaitSeconds(1.0f);
    }
    // The loop also ends when the window is hidden, so the time-out text is written only if the
    // time has really run out; otherwise the last value stays.
    if (self && self->ActivityResp && self->ActivityResp->leaveTime <= 0)
        SetText(self->leaveTime, kit::Loc("Snowman_TimeOut"));
}

// Handles a challenge click. Refusals shared with the sweep are answered first, then those of the
// challenge alone; Silent reaches the default and does nothing. The tickets are passed as a
// pointer into the local optional, null when there is no value.
void ActivityPveZevUIManager::OnGuanQiaDetail(const Ref<ActivityXiaoGuan>& guanQia)
{
    if (!guanQia || !ActivityResp)
        return;
    const Ref<ActivityXiaoGuan> prev = Previous(*guanQia);
    const std::optional<int32_t> held = Tickets(ActivityResp->useMaterial);
    const Refusal refusal =
        ChallengeRefusal(*ActivityResp, *guanQia, prev.get(), PlayerLevel(), held ? &*held : nullptr);
    if (ToastSharedRefusal(refusal, *guanQia))
        return;
    switch (refusal)
    {
    case Refusal::Locked:
        kit::Toast("activityPveLocked");
        return;
    case Refusal::NoTicket:
        kit::Toast("activityPveFightTips");
        return;
    case Refusal::None:
        currentXiaoGuan = guanQia->guanqiaId;
        OpenDetail(guanQia);
        return;
    case Refusal::ConfirmTicket:
    {
        // Set before the question is answered, so cancelling leaves this stage as the current one
        // without opening a window. Reading *held is valid here, as ConfirmTicket is given only
        // for a non-null count.
        currentXiaoGuan = guanQia->guanqiaId;
        ZevShowAlertView(kit::Loc("tip"), kit::LocFormat("activityPveFightCostMatTip", FormatArg(*held)),
                         kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         WhileAlive(*this, [this, guanQia] { OpenDetail(guanQia); }), false);
        return;
    }
    default:
        return;
    }
}

// Callers set currentXiaoGuan first, as ZevStartFight later sends that id and this method does not
// set it. The last parameter gives the detail window a way to reload this one; the formation is
// null without a facade.
void ActivityPveZevUIManager::OpenDetail(const Ref<ActivityXiaoGuan>& guanQia)
{
    const ZevHttpWrapper* facade = Facade();
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_activityxiaoguandetail"),
                  Pars{Variant(guanQia->wuJiang.str()), Variant::Shared(guanQia),
                       Variant::Shared(facade ? BattleFormation(*facade) : nullptr),
                       ActionPar(Weak(*this, &ActivityPveZevUIManager::ZevChangeValue))},
                  true, nullptr);
}

// Follows the same pattern as the challenge click, but a sweep paid for by a ticket opens its
// window without asking. The current stage is left untouched, since no fight starts from here.
void ActivityPveZevUIManager::OnSaoDangClick(const Ref<ActivityXiaoGuan>& guanQia)
{
    if (!guanQia || !ActivityResp)
        return;
    const std::optional<int32_t> held = Tickets(ActivityResp->useMaterial);
    const Refusal refusal = SweepRefusal(*ActivityResp, *guanQia, PlayerLevel(), held ? &*held : nullptr);
    if (ToastSharedRefusal(refusal, *guanQia))
        return;
    switch (refusal)
    {
    case Refusal::NotPassed:
        kit::Toast("activityPveLockedSaoDang");
        return;
    case Refusal::None:
        break;
    default:
        return;
    }
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::activityPve)), Variant::Shared(guanQia),
                       ActionPar(Weak(*this, &ActivityPveZevUIManager::ZevChangeValue)), Variant::Shared(ActivityResp)},
                  true, nullptr);
}

void ActivityPveZevUIManager::OnRuleBtnZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::ActivityPve);
}

void ActivityPveZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Answers the message that Follow subscribes to. ReadFightTeam fills the two new lists from the
// payload, and ZevStartFight adds the character and the stage that this window remembers.
void ActivityPveZevUIManager::ZevStartFightClick(const Variant& payload)
{
    MainSceneHooks::showMainScene(false);
    List<Text> wuJiangs = List<Text>::New();
    List<Text> skills = List<Text>::New();
    ReadFightTeam(payload, wuJiangs, skills);
    ZevStartFight(wuJiangs, skills);
}

void ActivityPveZevUIManager::ZevStartFight(const List<Text>& wuJiangs, const List<Text>& wiseskillIds)
{
    auto start = MakeRef<StartActivityPveReq>();
    // The character comes from the loaded detail and falls back to an empty name; the stage is the
    // one stored by the last accepted challenge click.
    start->wuJiangName = ActivityResp && ActivityResp->detail ? ActivityResp->detail->wuJiang : Text("");
    start->xiaoguanId = currentXiaoGuan;
    start->wuJiangs = wuJiangs;
    start->wiseskillIds = wiseskillIds;
    start->bossID = BattleBossId();
    battleZevUIManager::SetStar(0);
    UIController* controller = UIController::instance();
    // The move to the battle starts from the window the controller holds as current, which need
    // not be this one when the click arrives. This window is the fallback.
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
               Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
}

// The one callback handed to the detail window, the sweep window and the top bar, so a change
// reported by them leads to the same reload.
void ActivityPveZevUIManager::ZevChangeValue()
{
    ZevAfterReloadValue();
}

// Asks again for the remembered character and redraws. Unlike the first opening, it skips the
// asset caching and has no completion to report.
void ActivityPveZevUIManager::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    InitActivityPve(*facade, wujiangName ? wujiangName->wujiangName : Text(""),
                    WhileAlive(*this,
                               [this](const Ref<ActivityPveInitResp>& resp)
                               {
                                   ActivityResp = resp;
                                   LoadValue();
                                   // LoadValue does not fill the stage rows itself, so attempts,
                                   // tickets and buttons are brought up to date here.
                                   if (resp && resp->detail)
                                       ZevLoadWuJiangDetail(resp->detail);
                               }),
                    nullptr);
}

// Switched on by ZevDoEnable and off by ZevDeActive. Both build the handler from the same object
// and method, so the removal names what was added.
void ActivityPveZevUIManager::Follow(bool on)
{
    FollowMessage(following, on, MsgDef::Notify_StartFightClick,
                  MsgAction(Handle<ActivityPveZevUIManager>(*this), &ActivityPveZevUIManager::ZevStartFightClick));
}

void ActivityPveZevUIManager::ZevDoEnable()
{
    // A camera that still exists is kept. DropModel clears the handle, so the next enable after it
    // builds a new one.
    if (!cfwCam)
    {
        Camera& camera = CreateModeCamera(gameObject(), {CameraName, 25, 300, Vector3{-0.5f, 1.312f, 8.992f},
                                                         Quaternion::Euler(Vector3{2.142f, 180, 0})});
        cfwCam = Handle<GameObject>(camera.gameObject());
    }
    Follow(true);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &ActivityPveZevUIManager::ZevChangeValue));
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void ActivityPveZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ui::Panel* panel = bgPanel.Get())
        LocalUtils::Utils::SetLayer(Handle<GameObject>(panel->gameObject()), LayerManager::After3DUILayer());
}

// Destroys the model and the camera and clears both handles. A window can be hidden and then
// deactivated, which calls this twice; the empty handles make the second destruction a no-op and
// let ZevDoEnable create the camera again.
void ActivityPveZevUIManager::DropModel()
{
    if (GameObject* model = obj.Get())
        model->world().Destroy(*model);
    obj = {};
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

// The message subscription and the top bar's callback stay in place until ZevDeActive, so a fight
// click still reaches the window while it is hidden.
void ActivityPveZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    DropModel();
}

// Reloads because values may be out of date and the countdown ends by itself on an inactive
// window; LoadValue starts it again. With no character chosen yet, nothing is requested.
void ActivityPveZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    if (wujiangName && !wujiangName->wujiangName.IsNullOrEmpty())
        ZevAfterReloadValue();
}

// Undoes ZevDoEnable: camera, subscription and the top bar's callback. Without the last step the
// top bar would keep calling into a closed window's reload.
void ActivityPveZevUIManager::ZevDeActive()
{
    DropModel();
    Follow(false);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

// These two methods are registered under string names, so a rename has to keep the string in step
// with whatever refers to it; the list clicks are wired in code by ZevInitOther instead.
ZEV_REGISTER_TYPE(ActivityPveZevUIManager)
    .Base<UIManager>()
    .Handler("OnRuleBtnZevClick", &ActivityPveZevUIManager::OnRuleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &ActivityPveZevUIManager::OnCloseBtnZevClick);
} // namespace zev
