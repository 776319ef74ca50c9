/*
 * Takes the main city window from its show request to its entry popups, and cleans up when it is
 * disabled, hidden or deactivated. A show caches assets, loads the main data, may wait for a
 * resource download, then fills the panel and runs the entry step, which opens a window or starts
 * the popup chain. That chain waits until the fade-in cover has ended and opens at most one window
 * per run. Flags that must outlast a window object live in one class-wide state, while progress of
 * a single show lives in members. Replies and routines can arrive after the window has gone, so
 * they are bound to its lifetime or look it up again through a handle.
 */
#include "city/main/main_zev_ui_manager.h"

#include "api/city/city_services_api.h"
#include "api/generals/generals_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "boot/scene_hooks.h"
#include "boot/start/zone_hooks.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/zev_center_view.h"
#include "city/services/zev_sys_notice_view.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "core/global_delegate.h"
#include "core/main_city_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/update/resource_update_manager.h"
#include "ui/controls/button_list.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/guide_hooks.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <string_view>

namespace zev
{
namespace
{
using kit::Facade;

// Makes a parameter list of exactly one element; Of(Variant()) therefore still passes one element,
// an empty one.
UIManager::Pars Of(Variant value)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(std::move(value));
    return pars;
}

// An effect that is already playing is left alone, so showing or enabling the screen again does
// not restart it. An unbound or dead handle is skipped.
void StartFx(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* effect = fx.Get(); effect && !effect->IsPlaying())
        effect->Play();
}
} // namespace

// Class-wide state.

namespace
{
// Built on first use, so a hook may reach the state before any window exists. ResetStatics comes
// here directly and so does not arm the reset again.
mainZevUIManager::Statics& StaticState()
{
    static mainZevUIManager::Statics state;
    return state;
}
} // namespace

mainZevUIManager::Statics& mainZevUIManager::statics()
{
    // Armed on each access, so whoever touches the state through here also has its reset
    // registered.
    staticReset.Arm();
    return StaticState();
}

void mainZevUIManager::ResetStatics()
{
    // Only the list of kept models is dropped here; freeing the models themselves is done in
    // clear.
    StaticState() = Statics();
}

// Raises a one-shot request: the next ZevDoEnable lowers it, starts the notice moving and shows
// the centre view. The field written is MoveSysNotice; ShowSysNotice is left as it is.
void mainZevUIManager::SetShowSysNotice()
{
    statics().MoveSysNotice = true;
}

// Resets only part of the state: the two entry popup flags and shrinked keep their values, and the
// activity jump is allowed again only when isLogin is true. Models still under the UI 3D root join
// the kept ones first, so that one loop frees both.
void mainZevUIManager::clear(bool isLogin)
{
    Statics& s = statics();
    if (isLogin)
        s.showActivityJump = true;
    s.hasLogin = false;
    s.MoveSysNotice = false;
    // The next window shows its cover again, and its popup chain waits for that cover to end.
    s.showShadow = true;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        if (GameObject* root = helper->Root())
        {
            // A copy is needed: SetParent(nullptr) below takes children away from the root while
            // the loop runs.
            const std::vector<Transform*> children = root->transform().children();
            for (Transform* child : children)
            {
                GameObject& model = child->gameObject();
                if (!std::string_view(model.name).starts_with("wujiang_"))
                    continue;
                child->SetParent(nullptr);
                model.SetActive(false);
                s.wuJiangObjs.emplace_back(model);
            }
        }
    // Handles whose object has already gone test false and are skipped, so a model destroyed
    // elsewhere is not freed again.
    for (auto it = s.wuJiangObjs.rbegin(); it != s.wuJiangObjs.rend(); ++it)
        if (*it)
            LocalUtils::Utils::Free(ObjectHandle(*it));
    s.wuJiangObjs.clear();
    // Comes after the instances are freed, so the cache group is emptied when the listed models
    // are no longer in use.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(s.WuJiangGroup, true);
}

void mainZevUIManager::RegisterHooks()
{
    // The hooks capture nothing and call static members, so they work with no window open.
    // Registering again simply overwrites them.
    MainCityHooks::clear = [](bool isLogin) { clear(isLogin); };
    MainCityHooks::setShowShadow = [] { statics().showShadow = true; };
    ZoneHooks::setShowSysNotice = [] { SetShowSysNotice(); };
    MainCityHooks::refreshWuJiang = [](const Text& wuJiangName) { refreshWuJiang(wuJiangName.view()); };
    // The clock raises it at the daily refresh; nothing reads the flag yet.
    MainCityHooks::ShowContinueRewardFlag = [] { statics().ShowContinueRewardFlag = true; };
}

bool mainZevUIManager::ZevinShowWindow() const
{
    // With no controller the answer is false, as if no window were showing.
    const UIController* controller = UIController::instance();
    return controller && controller->isShowingWindow;
}

// Lifecycle.

void mainZevUIManager::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    // Paired with ZevDeActive and not with enable and disable, so the panel keeps following player
    // changes while the screen is merely disabled.
    SubscribePlayerInfo(true);
}

void mainZevUIManager::SubscribePlayerInfo(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    // Built the same way for both directions: handle and method must match for Unsubscribe to find
    // what Subscribe added.
    const MsgAction action(Handle<mainZevUIManager>(*this), &mainZevUIManager::ZevPlayerInfoChanged);
    if (on)
        bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, action);
    else
        bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged, action);
}

void mainZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The cover has already ended in an earlier window, so it is not shown a second time.
    if (!statics().showShadow && shadowObj)
        shadowObj->SetActive(false);
    canSelectWuJiang = false;
    // While this is true, ZevDoAfterChangeWindow does not start the popup chain, which keeps
    // popups from opening before the main data has arrived.
    isIniting = true;
    hasShowWindow = false;
    const auto cached =
        WhileAlive(*this,
                   [this, onFinished]
                   {
                       // Runs when caching has ended. Only items that really are cached get warmed
                       // up, and the main data is requested in either case.
                       if (ObjectCache* cache = ObjectCache::instance())
                           for (const char* item : {"ui_item_maindialogleft", "ui_item_maindialogright"})
                               if (cache->IsCached(item))
                                   cache->WarmupObject(item, 3);
                       LoadMainData(onFinished);
                   });
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        // Without a cache there is nothing to wait for, so the load goes on at once; otherwise the
        // show would never finish.
        cached();
        return;
    }
    cache->CacheAssets(
        false, "Main", nullptr, cached,
        {"ui_item_maindialogleft", "ui_item_maindialogright", "ui_item_mainchat", "ui_item_ChatMessage"});
}

// Asks for the main data and carries onFinished along to whichever path completes the show. The
// reply is not stored here: WaitBlackDown does that after its wait, so resp keeps the earlier data
// until then.
void mainZevUIManager::LoadMainData(Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    facade->ZevLoadMain(
        WhileAlive(*this,
                   [this, onFinished](const Ref<ZevMainPBResponse>& reply)
                   {
                       ZevHttpWrapper* wrapper = Facade();
                       if (!reply || !reply->playerInfo || !wrapper)
                           return;
                       // The limit itself counts as reached: with a limit of 20, level 20 waits
                       // behind the loading picture, while level 19 enters at once and the
                       // download is marked to run in the background.
                       const bool showLoading =
                           reply->playerInfo->Level >= wrapper->PlayerFields().showBlackDownLimitLevel;
                       ResourceUpdateManager* update = ResourceUpdateManager::instance();
                       // Once the download tips are closed, both flags are left untouched.
                       if (update && !update->bCloseBackDownTips)
                       {
                           update->SetShowBlackUpdate(showLoading);
                           update->bBeginBackDown = !showLoading;
                       }
                       StartRoutine(WaitBlackDown(Handle<mainZevUIManager>(*this), reply, onFinished, showLoading));
                   }),
        WhileAlive(*this, [this, onFinished] { OnMainDataFailed(onFinished); }));
}

// With no earlier reply the show cannot complete; the player can ask again instead of facing a dead screen.
void mainZevUIManager::OnMainDataFailed(Action onFinished)
{
    // Data from an earlier load is good enough to finish the show with, so the player is not
    // asked.
    if (resp)
    {
        ZevDoInit(std::move(onFinished));
        return;
    }
    // onFinished travels into the retry, so the window manager still hears of the end when a later
    // attempt succeeds.
    ZevShowWarning(kit::Loc("tips"), kit::Loc("mainDataRetry"), kit::Loc("retry"),
                   WhileAlive(*this, [this, onFinished] { LoadMainData(onFinished); }), false);
}

// Static with a handle, because the window can be destroyed while this waits. It polls once per
// frame until the download tips close, and passes straight through when bshowLoading is false or
// there is no update manager.
Routine mainZevUIManager::WaitBlackDown(Handle<mainZevUIManager> self, Ref<ZevMainPBResponse> reply, Action onFinished,
                                        bool bshowLoading)
{
    bool shown = false;
    for (;;)
    {
        // Fetched again on each turn, since a pointer kept across the frame wait could have gone
        // stale.
        ResourceUpdateManager* update = ResourceUpdateManager::instance();
        if (!update || !bshowLoading || update->bCloseBackDownTips)
            break;
        // The swap from the general loading view to the battle loading picture is made once, on
        // the first turn that has to wait.
        if (!shown)
        {
            shown = true;
            LoadingHooks::hideLoading();
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevResetShow(nullptr);
        }
        co_await NextFrame();
    }
    // Hidden before the window is checked: the picture belongs to no window and would stay up if
    // the window had died during the wait.
    if (shown)
        if (ZevBattleLoading* loading = ZevBattleLoading::instance())
            loading->ZevHide();
    mainZevUIManager* window = self.Get();
    if (!window)
        co_return;
    if (window->addBtn)
        window->addBtn->SetActive(false);
    // Must be set before ReportEntry and ZevDoInit, since both read resp.
    window->resp = reply;
    // The flag is class-wide, so a main window opened later does not report the entry again until
    // clear has lowered it.
    if (!statics().hasLogin)
    {
        statics().hasLogin = true;
        window->ReportEntry();
    }
    // The chat set-up comes with the chat row; its level gate is kept here. The chat asks after the city's own
    // side requests, so that they keep their place in the queue.
    window->ZevDoInit(onFinished);
    if (const ZevHttpWrapper* facade = Facade(); facade && reply->playerInfo && facade->ZevSysInfo() &&
                                                 reply->playerInfo->Level >= facade->ZevSysInfo()->unlockChat)
        CityHooks::initChatInfo();
}

void mainZevUIManager::ReportEntry()
{
    GenSDKHelper* sdk = GenSDKHelper::instance();
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // With no SDK, or no player in the data, there is nothing to report and the show goes on.
    if (!sdk || !resp || !resp->playerInfo)
        return;
    const ZevPlayerInfo& player = *resp->playerInfo;
    const SdkRole role{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId, player.playerId,
                       player.nickName};
    sdk->enterGame(role, player.Level, player.VipLevel, facade->PlayerFields().RegTime);
}

// The order matters: the panel and the red dots are filled first, then onFinished lets the window
// manager complete its change, and only then may the entry step open another window. A null
// onFinished is allowed and is what a reload passes.
void mainZevUIManager::ZevDoInit(Action onFinished)
{
    if (chatObj)
        chatObj->SetActive(false);
    if (resp && resp->playerInfo)
        ZevInitPlayerInfo(resp->playerInfo);
    LoadHint();
    if (onFinished)
        onFinished();
    canSelectWuJiang = false;
    const ZevHttpWrapper* facade = Facade();
    // Bound weakly because the story dialog may call it long after this method has returned, when
    // the window may be gone.
    const auto entry = Weak(*this, &mainZevUIManager::ZevdoInit);
    // Owning more than one general skips the story. Otherwise the story runs first and gets the
    // entry step as its callback.
    if (facade && ZevGetAllWuJiangs(*facade).Count() > 1)
        entry();
    else
    {
        Text first("");
        // Formation slots can be empty, so the first named one is taken: for slots \"\", A, B the
        // dialog gets A. With no name at all it gets the empty text.
        if (resp && resp->formation)
            for (const Text& name : resp->formation->wuJiangs)
                if (!name.IsNullOrEmpty())
                {
                    first = name;
                    break;
                }
        GlobalDelegate::debate(Text(FirstMainDialogKey), nullptr, entry, first, false);
    }
    if (luaBtnManager)
        luaBtnManager->SetActive(true);
}

// Picks one of three ways in. The facade says whether a window is due, and the class-wide flag
// lets each open once; clear does not raise those flags again. When both windows are due, the
// activity window goes first and the general show stays pending for a later run.
void mainZevUIManager::ZevdoInit()
{
    ZevHttpWrapper* facade = Facade();
    Statics& s = statics();
    const Handle<GameObject> sender(gameObject());
    if (facade && facade->PlayerFields().ZevShowMainHuoDong && s.ShowHuoDongFlag)
    {
        popupsAsked.emplace_back("ui_win_huodong");
        ZevShowWindow(sender, Text("ui_win_huodong"), Of(Variant()), true, nullptr);
        s.ShowHuoDongFlag = false;
    }
    else if (facade && facade->PlayerFields().ZevShowMainWuJiang && s.ShowMainWuJiangFlag)
    {
        // Lets the return from this window go on to ChainFollowUp once the screen has been
        // disabled in between.
        hasShowWindow = true;
        Pars pars = Of(Variant(facade->PlayerFields().ZevShowMainWuJiangName.str()));
        pars.Add(Variant(facade->PlayerFields().ZevShowMainWuJiangType));
        popupsAsked.emplace_back("ui_win_showlimitwujiang");
        ZevShowWindow(sender, Text("ui_win_showlimitwujiang"), pars, false, nullptr);
        s.ShowMainWuJiangFlag = false;
    }
    else
    {
        hasShowWindow = true;
        // Loading is over: from here on ZevDoAfterChangeWindow may start the chain itself.
        isIniting = false;
        // The chain is started only on an active object; on an inactive one it is left to
        // ZevDoAfterChangeWindow.
        if (gameObject().activeInHierarchy())
            StartRoutine("DoChangeWindow", DoChangeWindow(Handle<mainZevUIManager>(*this)));
    }
    canSelectWuJiang = true;
}

// Tries the popups in a fixed order: activity jump, daily activity list, condition gift, tomorrow
// gift. The first that applies ends the run; when none does, the guide step follows. Each branch
// lowers its own trigger, so the next run gets past it.
Routine mainZevUIManager::DoChangeWindow(Handle<mainZevUIManager> self)
{
    // Reads class-wide state and not the window, so the condition can still be evaluated if the
    // window dies during the wait.
    const auto covered = [] { return statics().showShadow; };
    co_await WaitWhile(covered);
    // Looked up only after the wait, when the window or the facade may have gone.
    mainZevUIManager* window = self.Get();
    ZevHttpWrapper* facade = Facade();
    if (!window || !facade)
        co_return;
    Statics& s = statics();
    const Handle<GameObject> sender(window->gameObject());
    if (facade->PlayerFields().ZevHasActivityJump && s.showActivityJump)
    {
        s.showActivityJump = false;
        facade->ClearActivityJump();
        window->popupsAsked.emplace_back("ui_win_activityJumpPublicity");
        window->ZevTransTo(sender, Text("ui_win_activityJumpPublicity"), Pars(), true, nullptr);
        co_return;
    }
    if (facade->PlayerFields().ZevGongGaoDailyFirst)
    {
        // Lowered before the request is sent. An empty reply starts this chain again, which would
        // ask for the list endlessly if the flag were still up.
        facade->ClearGongGaoDailyFirst();
        window->SendActivityList();
        co_return;
    }
    const List<Ref<ZevConditionGiftResp>> triggered = ZevGetTrrigerConditionGift();
    for (const auto& gift : triggered)
        if (gift && gift->isConditionGift)
        {
            window->popupsAsked.emplace_back("ui_win_conditiongift");
            window->ZevChangeWindow(sender, Text("ui_win_conditiongift"), Of(Variant::Shared(gift)), true, nullptr);
            // Clears the triggered list as a whole. With two condition gifts triggered, the first
            // one opens and the second is not offered by the next run.
            ZevRemoveHasShowConditionGift();
            co_return;
        }
    if (const Ref<ZevConditionGiftResp> tomorrow = ZevGetTomarrowGift())
    {
        bool triggeredPlain = false;
        // A triggered gift that is not a condition gift is enough to open the window, even when
        // loginPopup is already down.
        for (const auto& gift : triggered)
            triggeredPlain = triggeredPlain || (gift && !gift->isConditionGift);
        if (triggeredPlain || tomorrow->loginPopup)
        {
            window->popupsAsked.emplace_back("ui_win_TomorrowGift");
            window->ZevChangeWindow(sender, Text("ui_win_TomorrowGift"), Of(Variant::Shared(tomorrow)), true, nullptr);
            // Lowered on the gift record itself, so a later run opens this window only if a plain
            // gift has been triggered again.
            tomorrow->loginPopup = false;
            ZevRemoveHasShowConditionGift();
            co_return;
        }
    }
    // An entry window is still due, so the run ends without the guide step, which would otherwise
    // compete with that window.
    if (facade->PlayerFields().ZevShowMainHuoDong && s.ShowHuoDongFlag)
        co_return;
    if (facade->PlayerFields().ZevShowMainWuJiang && s.ShowMainWuJiangFlag)
        co_return;
    window->ChainFollowUp();
}

// Sends the day's request made by the popup chain. Running activities open the carnival window; an
// empty or missing list hands control back to the chain, which goes on with the gifts.
void mainZevUIManager::SendActivityList()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    SendActivityListRequest(WhileAlive(*this,
                                       [this](const Ref<TotalDataResp>& reply)
                                       {
                                           if (reply && reply->leftdata && reply->leftdata->leftsingledata.Count() > 0)
                                           {
                                               popupsAsked.emplace_back("ui_win_jianianhua");
                                               ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_jianianhua"),
                                                          Of(Variant::Shared(reply)), false, nullptr);
                                           }
                                           else if (gameObject().activeInHierarchy())
                                               StartRoutine("DoChangeWindow",
                                                            DoChangeWindow(Handle<mainZevUIManager>(*this)));
                                       }));
}

// Static and without any lifetime guard of its own: a caller that captures a window has to wrap
// its callback, as both callers here do with WhileAlive.
void mainZevUIManager::SendActivityListRequest(std::function<void(const Ref<TotalDataResp>&)> onReply)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetActivityList(*facade, std::move(onReply));
}

void mainZevUIManager::OnjianianhuaZevClick(const Variant& sender)
{
    // Kept as a handle because the button may be gone when the reply arrives; the window's own
    // object then stands in as the sender.
    const Handle<GameObject> from = sender.AsHandle<GameObject>();
    SendActivityListRequest(WhileAlive(*this,
                                       [this, from](const Ref<TotalDataResp>& reply)
                                       {
                                           if (reply && reply->leftdata && reply->leftdata->leftsingledata.Count() > 0)
                                               ZevTransTo(from ? from : Handle<GameObject>(gameObject()),
                                                          Text("ui_win_jianianhua"), Of(Variant::Shared(reply)), false,
                                                          nullptr);
                                           else
                                               kit::ToastText(Localization::Localize(Text("jianianhua_notopen")));
                                       }));
}

// The guide follows the window change, and sees the bottom bar's buttons.
void mainZevUIManager::ChainFollowUp()
{
    // The qualified call reaches the base step directly. A virtual call would land in the override
    // below, which calls this method again.
    UIManager::ZevDoAfterChangeWindow();
    const bool canGuide = GuideHooks::hasNewGuide();
    // The guide needs the bottom bar visible. shrinked is lowered only when the slide reports its
    // end, so until then the bar still counts as collapsed.
    if (canGuide && statics().shrinked && bottomList)
        bottomList->DirectSlideIn([] { statics().shrinked = false; });
}

// After the screen has been disabled once and the entry step has set hasShowWindow, a return goes
// straight to the follow-up. Otherwise the popup chain starts, provided that loading is over and
// the object is active.
void mainZevUIManager::ZevDoAfterChangeWindow()
{
    if (fromDisable && hasShowWindow)
        ChainFollowUp();
    else if (!isIniting && gameObject().activeInHierarchy())
        StartRoutine("DoChangeWindow", DoChangeWindow(Handle<mainZevUIManager>(*this)));
}

void mainZevUIManager::ZevDoShowUI()
{
    BaseZevUIManager::ZevDoShowUI();
    StartFx(chongzhiBackFx);
    StartFx(chongzhiFrontFx);
    ZevShowFx(ZevFreePowerHint(), freePowerFx.Get());
    PlayFestivalFx();
    MainSceneHooks::showMainScene(true);
}

void mainZevUIManager::PlayFestivalFx()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Guards names[0] below: both a null list and an empty one mean that no festival is on.
    if (facade->PlayerFields().ZevNewYearFxsName.IsNull() || facade->PlayerFields().ZevNewYearFxsName.Count() == 0)
        return;
    const List<Text>& names = facade->PlayerFields().ZevNewYearFxsName;
    if (UI3DFX* snow = snowFx.Get())
        snow->Play(names[0].str());
    // Drawn on each call that gets this far, even when there is no second name. The red packet
    // effect needs a draw of 0 and a non-empty second name; the snow effect does not depend on the
    // draw.
    const int32_t draw = CurrentGeneralRandom().Range(0, 3);
    if (draw == 0 && names.Count() > 1 && !names[1].IsNullOrEmpty())
        if (UI3DFX* red = redPackageFx.Get())
            red->Play(names[1].str());
}

void mainZevUIManager::ZevDoEnable()
{
    CreatePicker();
    StartRandomSay();
    SubscribeLegionRestart(true);
    ZevUpdatePlayer();
    // Listening begins one frame later, so input from the frame that enabled the screen is not
    // taken as a tap on a general.
    StartRoutine(DoEnableListen(Handle<mainZevUIManager>(*this)));
    ZevDoUnlock();
    // Started by name, so that ZevDeActive can stop it; ZevDoDisable does not.
    StartRoutine("powerAdd", PowerAdd(Handle<mainZevUIManager>(*this)));
    StartEventTimers();
    if (statics().MoveSysNotice)
    {
        // Lowered as soon as it is seen: enabling the screen again does not restart the notice
        // until SetShowSysNotice asks for it.
        statics().MoveSysNotice = false;
        if (ZevSysNoticeView* notices = ZevSysNoticeView::instance())
            notices->StartMove();
        if (ZevCenterView* centre = ZevCenterView::instance())
            centre->ZevShow();
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2.0f, 1.0f);
    StartFx(chuzhengFX);
}

Routine mainZevUIManager::DoEnableListen(Handle<mainZevUIManager> self)
{
    co_await NextFrame();
    if (mainZevUIManager* window = self.Get())
        window->enableListen = true;
}

void mainZevUIManager::ZevDoDisable()
{
    enableListen = false;
    StopRoutine("RandomSay");
    SubscribeLegionRestart(false);
    // Clears just the texts above this screen's generals; ZevDeActive later clears all of them.
    if (HUDTextManager* hud = HUDTextManager::instance())
        for (const auto& [name, model] : showWuJiangs)
            if (model)
                hud->ZevClearText(model.Get());
    BaseZevUIManager::ZevDoDisable();
    // Remembered for ZevDoAfterChangeWindow, which treats a return after a disable differently
    // from the first show.
    fromDisable = true;
    // The bars may still be sliding in when the screen goes off, and the input block must not
    // outlast them.
    ReleaseBlock();
}

void mainZevUIManager::ZevdoHide()
{
    BaseZevUIManager::ZevdoHide();
    // The models are kept for ZevdoUnhide, which places them again, and the camera is only
    // switched off for the same reason.
    ZevRecycle();
    if (cfwCam)
        cfwCam->SetActive(false);
}

void mainZevUIManager::ZevdoUnhide()
{
    BaseZevUIManager::ZevdoUnhide();
    // The camera is switched on before the models are placed, since they are shown through it.
    if (cfwCam)
        cfwCam->SetActive(true);
    ZevDoShow3D();
}

void mainZevUIManager::ZevDeActive()
{
    // Goes first, while the screen's own maps still name the models; after that the maps can be
    // emptied without losing track of them.
    ZevRecycle();
    showWuJiangs.clear();
    aniMap.clear();
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevClearText();
    if (cfwCam)
        LocalUtils::Utils::FreeAndNull(cfwCam);
    // Both are looked up anew for the next show, so nothing keeps pointing at the freed camera.
    main3DCamera = nullptr;
    objPicker = nullptr;
    // The names must equal those given to StartRoutine, such as \"powerAdd\" and
    // \"DoChangeWindow\"; a renamed routine would no longer be stopped here.
    for (const char* name :
         {"powerAdd", "MoWangFight", "LimitBossTime", "ShowSecretStore", "DoChangeWindow", "RandomSay"})
        StopRoutine(name);
    SubscribePlayerInfo(false);
    ReleaseBlock();
}

void mainZevUIManager::ZevDoShow3D()
{
    // Runs before the load, so that models of generals who left the formation are gone when the
    // kept ones are reused.
    ZevClearUnbattledWuJiang();
    ZevDoLoadWuJiangs();
}

void mainZevUIManager::ShowShadowFinished()
{
    // Releases the wait at the start of DoChangeWindow. Being class-wide, it also makes later
    // windows hide their cover at once, until clear or the hook raises it.
    statics().showShadow = false;
    if (shadowObj)
        shadowObj->SetActive(false);
}

// Reloads the data without the download wait, the entry report or the chat set-up. It runs the
// whole of ZevDoInit, entry step included, with no callback because no window change is pending.
void mainZevUIManager::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    facade->ZevLoadMain(WhileAlive(*this,
                                   [this](const Ref<ZevMainPBResponse>& reply)
                                   {
                                       // An empty reply leaves the earlier data in place, and the
                                       // screen is refreshed from that.
                                       if (reply)
                                           resp = reply;
                                       ZevDoInit(nullptr);
                                   }),
                        WhileAlive(*this,
                                   [this]
                                   {
                                       // On failure, old data is used if there is any; with none,
                                       // nothing happens and no retry is offered.
                                       if (resp)
                                           ZevDoInit(nullptr);
                                   }));
}

// The facade's gift caches.

List<Ref<ZevConditionGiftResp>> ZevGetTrrigerConditionGift()
{
    ZevHttpWrapper* facade = Facade();
    // An empty list and not a null one, so DoChangeWindow can loop over the result without a
    // check.
    ZEV_FAIL_NULL(facade, List<Ref<ZevConditionGiftResp>>::New());
    return zev::ZevGetTrrigerConditionGift(*facade);
}

Ref<ZevConditionGiftResp> ZevGetTomarrowGift()
{
    const ZevHttpWrapper* facade = Facade();
    // Null reads as \"no such gift\", which the popup chain already handles.
    ZEV_FAIL_NULL(facade, nullptr);
    return zev::ZevGetTomarrowGift(*facade);
}

void ZevRemoveHasShowConditionGift()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevRemoveHasShowConditionGift(*facade);
}

namespace
{
// The entry buttons answer by their handler names through one table.
TypeBuilder<mainZevUIManager> WithEntries(TypeBuilder<mainZevUIManager> builder)
{
    // Each handler captures its own copy of the name, as the loop's string is gone when a button
    // is pressed. A call without arguments passes an empty sender, and the result of ZevOpenEntry
    // is dropped.
    for (const std::string& name : mainZevUIManager::EntryHandlerNames())
        builder.Handler(name,
                        [name](mainZevUIManager& self, std::span<const Variant> args) -> Variant
                        {
                            self.ZevOpenEntry(name, args.empty() ? Variant() : args[0]);
                            return {};
                        });
    return builder;
}
} // namespace

// Exists for its initialiser, which registers the class at start-up. EntryHandlerNames therefore
// runs during static initialisation and cannot count on static objects of other source files being
// constructed. Buttons find their methods by these strings, so renaming a method must leave its
// string alone.
[[maybe_unused]] static const TypeBuilder<mainZevUIManager> mainZevUIManagerType =
    WithEntries(TypeRegistry::Register<mainZevUIManager>("mainZevUIManager")
                    .Base<BaseZevUIManager>()
                    .Handler("OnShrinkZevClick", &mainZevUIManager::OnShrinkZevClick)
                    .Handler("OnCreateRoleRewardZevClick", &mainZevUIManager::OnCreateRoleRewardZevClick)
                    .Handler("OnConditionGiftZevClick", &mainZevUIManager::OnConditionGiftZevClick)
                    .Handler("OnTomorrowGiftZevClick", &mainZevUIManager::OnTomorrowGiftZevClick)
                    .Handler("OnjianianhuaZevClick", &mainZevUIManager::OnjianianhuaZevClick)
                    .Handler("OnFormationZevClick", &mainZevUIManager::OnFormationZevClick)
                    .Handler("OnZhangfeiZevClick", &mainZevUIManager::OnZhangfeiZevClick)
                    .Handler("OnLiaotianZevClick", &mainZevUIManager::OnLiaotianZevClick)
                    .Handler("OnLegionZevClick", &mainZevUIManager::OnLegionZevClick)
                    .Handler("OnSnowmanZevClick", &mainZevUIManager::OnSnowmanZevClick)
                    .Handler("OnCaoChuanJieJianZevClick", &mainZevUIManager::OnCaoChuanJieJianZevClick)
                    .Handler("OnDaYanSanJunZevClick", &mainZevUIManager::OnDaYanSanJunZevClick)
                    .Handler("OndialogsureZevClick", &mainZevUIManager::OndialogsureZevClick)
                    .Handler("OndialogstretchZevClick", &mainZevUIManager::OndialogstretchZevClick));
} // namespace zev
