/*
 * Runs the recruitment window from opening to the start of a reveal. InitLookFor delivers the
 * recruitment record into myInitResp, and ZevDoRefreshUI turns it into the free or priced state of
 * each currency and starts the countdowns. A click handler decides whether the draw can be paid
 * and passes that to ZevDoLookFor or ZevDoSilverLookFor, which hide the panel and send the
 * request. The reply goes through ZevOnRespSuccess, which sets resp and index before the reveal
 * reads them, while a failure restores the panel. Replies and routines hold the window weakly,
 * since it may be gone when they run.
 */
#include "generals/recruit/lookfor_zev_ui_manager.h"

#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/lookfor_parts.h"
#include "generals/recruit/zev_title_script.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/sdk_report_hooks.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <memory>

namespace zev
{
using lookforparts::Prefixed;

namespace
{
using kit::Facade;

// Null without a facade. The click handlers treat a missing player as one who cannot pay.
Ref<ZevPlayerInfo> LookforPlayer()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? facade->ZevPlayerInfo() : nullptr;
}

void PlayFx(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* effect = fx.Get())
        effect->Play();
}

// Reuses a ZevTitleScript already on the object, so running the binding again adds no second one.
// An empty object gives an empty handle.
Handle<ZevTitleScript> CellOf(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    ZevTitleScript* existing = o->GetComponent<ZevTitleScript>();
    return Handle<ZevTitleScript>(existing ? *existing : o->AddComponent<ZevTitleScript>());
}

} // namespace

// Binds widgets by their position in the template's containers, so the template's order and these
// indices must change together. Objects 15 and 23 are not bound here. A missing container leaves
// its handles as they were.
void lookforZevUIManager::ZevInitOther()
{
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        right = At(pars, 0);
        continueObj = At(pars, 1);
        hei = At(pars, 2);
        one = CellOf(At(pars, 3));
        // Without the clear, a second run would append ten more cells behind the first ten.
        ten.clear();
        // Objects 4 to 13 become ten[0] to ten[9], which matches MaxCells.
        for (size_t i = 4; i <= 13; ++i)
            ten.push_back(CellOf(At(pars, i)));
        icon = CellOf(At(pars, 14));
        goFreeTime = At(pars, 16);
        free = At(pars, 17);
        goMoney = At(pars, 18);
        tendesp = At(pars, 19);
        goSilverFreeTime = At(pars, 20);
        silverFree = At(pars, 21);
        goSilverMoney = At(pars, 22);
        closeBtn = At(pars, 24);
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        freeTime = At(l, 0);
        money = At(l, 1);
        tenmoney = At(l, 2);
        silverFreeTime = At(l, 3);
        silverFreeCount = At(l, 4);
        silverMoney = At(l, 5);
        silverTenmoney = At(l, 6);
    }
    if (auto* effects = root.GetComponent<UI3DFxContainer>())
    {
        // In this container the silver effects come before the gold ones; swapping the indices
        // would bind them to the wrong currency.
        silverFx0 = At(effects->ui3dFx, 0);
        silverFx1 = At(effects->ui3dFx, 1);
        goldFx0 = At(effects->ui3dFx, 2);
        goldFx1 = At(effects->ui3dFx, 3);
    }
    if (auto* textures = root.GetComponent<UITextureContainer>())
        background = At(textures->textures, 0);
    // The skeleton is found by its path in the template instead of an index. If the path does not
    // resolve, the handle stays empty and the later steps skip the animation.
    if (Transform* t = root.transform().Find("result/joylog/joylog"))
        if (auto* player = t->gameObject().GetComponent<SkeletonPlayer>())
            skeletonAni = Handle<SkeletonPlayer>(*player);
}

void lookforZevUIManager::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void lookforZevUIManager::ZevDeActive()
{
    if (FXManager* fx = FXManager::instance())
        fx->HaltAll();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    // These are the names StartRoutine was given; a routine started under a changed name would not
    // be stopped here.
    StopRoutine("ShowTime");
    StopRoutine("ShowSilverTime");
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(ZevgroupName().str(), false);
}

void lookforZevUIManager::ZevDoEnable()
{
    BaseZevUIManager::ZevDoEnable();
    StartCountdowns();
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    // Counterpart of showMainScene(true) in OnCloseBtnZevClick.
    MainSceneHooks::showMainScene(false);
}

void lookforZevUIManager::ZevdoUnhide()
{
    BaseZevUIManager::ZevdoUnhide();
    // A null resp means there is no reveal to go on with. With ten items, an index of 0 to 8
    // starts the routine, while 9 is the last item and waits for the player's tap.
    if (resp && index < RevealCount() - 1)
        StartRoutine("DelayDoOnbackgroundZevClick", DelayDoOnbackgroundZevClick(Handle<lookforZevUIManager>(*this)));
}

void lookforZevUIManager::ZevDoShowUI()
{
    BaseZevUIManager::ZevDoShowUI();
    // The picture comes from the packs by name, as a texture widget's reload brings it.
    if (ui::TextureWidget* texture = background.Get())
    {
        GameObject& object = texture->gameObject();
        // An existing loader is reused, so showing the window again does not pile up components.
        auto* loader = object.GetComponent<TextureLoader>();
        (loader ? *loader : object.AddComponent<TextureLoader>()).reload(Text("ui_background_xf"), nullptr);
    }
}

// An action passed as the first parameter becomes backAction, which the close button runs later;
// without one the earlier backAction stays. onFinished is called on the fallback path and without
// a facade too, so whoever opened the window is not left waiting.
void lookforZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars.Count() > 0)
        if (Action action = ParAction(pars[0]))
            backAction = std::move(action);
    auto keep = WhileAliveOr(
        *this,
        [this, onFinished](const Ref<ZevLookForInitResp>& state)
        {
            // Stored before the refresh, which reads its prices and free states from myInitResp.
            myInitResp = state;
            ZevDoRefreshUI();
            if (onFinished)
                onFinished();
        },
        [onFinished](auto&&...)
        {
            if (onFinished)
                onFinished();
        });
    if (ZevHttpWrapper* facade = Facade())
        InitLookFor(*facade, std::move(keep), nullptr);
    else if (onFinished)
        onFinished();
}

// Fetches the record again as ZevDoInitShow does, but with no parameters to read and nobody to
// notify.
void lookforZevUIManager::ZevAfterReloadValue()
{
    auto keep = WhileAlive(*this,
                           [this](const Ref<ZevLookForInitResp>& state)
                           {
                               myInitResp = state;
                               ZevDoRefreshUI();
                           });
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    InitLookFor(*facade, std::move(keep), nullptr);
}

void lookforZevUIManager::SetTopBar(bool shown)
{
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    if (!bar)
        return;
    if (!shown)
        bar->Hide();
    else
        bar->Show(true, bar->panel ? bar->panel->depth + 1 : 0);
}

// Puts the window back to its idle look: draw panel and close button on, reveal objects off. This
// part runs before the record check, so the panel returns even when there is no record to fill it.
void lookforZevUIManager::ZevShowCommon()
{
    SetActive(right, true);
    for (const auto* fx : {&silverFx0, &silverFx1, &goldFx0, &goldFx1})
        PlayFx(*fx);
    SetTopBar(true);
    SetActive(closeBtn, true);
    SetActive(continueObj, false);
    if (SkeletonPlayer* ani = skeletonAni.Get())
        ani->gameObject().SetActive(false);
    SetActive(one, false);
    SetActive(hei, false);
    for (const auto& cell : ten)
        SetActive(cell, false);
    SetActive(icon, false);
    if (!myInitResp)
        return;
    SetText(tenmoney, std::to_string(myInitResp->tenMoney));
    SetText(silverTenmoney, std::to_string(myInitResp->silverTenMoney));
    // The note is shown only while the record marks the ten-draw as the first.
    SetActive(tendesp, myInitResp->isFirstTen);
}

void lookforZevUIManager::ZevDoRefreshUI()
{
    ZevShowCommon();
    // Needed before the branches below: ZevShowNeedMoney and ZevShowSilverNeedMoney read the
    // record without a check of their own.
    if (!myInitResp)
        return;
    if (myInitResp->isFree)
        ZevShowFree();
    else
        ZevShowNeedMoney();
    // A silver draw is free only when both hold: the flag is set and at least one free draw is
    // left. A set flag with a count of 0 shows the price.
    if (myInitResp->isSilverFree && myInitResp->silverFreeCount > 0)
        ZevShowSilverFree();
    else
        ZevShowSilverNeedMoney();
    // Must follow the branches above, which set the two flags that decide which countdowns start.
    StartCountdowns();
    LoadHint();
}

void lookforZevUIManager::StartCountdowns()
{
    // A named start replaces the running routine, so one countdown writes each label. A covered
    // window starts them again when it is enabled.
    if (!gameObject().activeInHierarchy())
        return;
    if (ShowFreeTime)
        StartRoutine("ShowTime", ShowTime(Handle<lookforZevUIManager>(*this)));
    if (ShowSilverFreeTime)
        StartRoutine("ShowSilverTime", ShowSilverTime(Handle<lookforZevUIManager>(*this)));
}

void lookforZevUIManager::ZevShowFree()
{
    SetActive(free, true);
    SetActive(goFreeTime, false);
    SetActive(goMoney, false);
    // Keeps a later StartCountdowns, for example on enable, from starting a countdown for a draw
    // that is already free.
    ShowFreeTime = false;
}

void lookforZevUIManager::ZevShowNeedMoney()
{
    SetActive(free, false);
    SetActive(goFreeTime, true);
    SetActive(goMoney, true);
    SetText(money, std::to_string(myInitResp->money));
    // Writes the label right away, so it is current even when the window is inactive and
    // StartCountdowns does not start the routine.
    ZevShowTimeEx();
    ShowFreeTime = true;
}

void lookforZevUIManager::ZevShowSilverFree()
{
    if (myInitResp)
        SetText(silverFreeCount,
                Format(kit::Loc("LookForFreeCount"), {myInitResp->silverFreeCount, myInitResp->silverFreeTotalCount}));
    SetActive(silverFree, true);
    SetActive(goSilverFreeTime, false);
    SetActive(goSilverMoney, false);
    ShowSilverFreeTime = false;
}

void lookforZevUIManager::ZevShowSilverNeedMoney()
{
    SetActive(silverFree, false);
    SetActive(goSilverFreeTime, true);
    SetActive(goSilverMoney, true);
    SetText(silverMoney, std::to_string(myInitResp->silverMoney));
    // With no free silver draws left, waiting brings none, so the timer is hidden and its
    // countdown stays off. With 2 left and the flag not set, the timer runs beside the price.
    if (myInitResp->silverFreeCount < 1)
    {
        SetActive(goSilverFreeTime, false);
        ShowSilverFreeTime = false;
        return;
    }
    ZevShowSilverTimeEx();
    ShowSilverFreeTime = true;
}

// Cuts to whole seconds first: 93784500 ms is 93784 s, which gives 26 hours, 3 minutes and 4
// seconds. Hours are not wrapped at 24.
std::string lookforZevUIManager::CountdownText(int64_t milliseconds)
{
    const int64_t seconds = milliseconds / 1000;
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    return Format(kit::Loc("NextLookForFreeTime"),
                  {mainZevUIManager::ZevCompleteZero(hours), mainZevUIManager::ZevCompleteZero(minutes),
                   mainZevUIManager::ZevCompleteZero(seconds % 60)});
}

void lookforZevUIManager::ZevShowTimeEx()
{
    // A time of zero or less leaves the label's last text standing; the countdown routine handles
    // the switch to the free state.
    if (myInitResp && myInitResp->nextFreeTime > 0)
        SetText(freeTime, CountdownText(myInitResp->nextFreeTime));
}

void lookforZevUIManager::ZevShowSilverTimeEx()
{
    if (myInitResp && myInitResp->nextSilverFreeTime > 0)
        SetText(silverFreeTime, CountdownText(myInitResp->nextSilverFreeTime));
}

// Takes a handle instead of using this, because the window can be destroyed during the wait; the
// handle is tested again after each wait before anything is read. The loop also ends when the
// window is disabled, which is why enabling starts it anew.
Routine lookforZevUIManager::ShowTime(Handle<lookforZevUIManager> self)
{
    while (self && self->myInitResp && self->myInitResp->nextFreeTime > 0 && self->isActiveAndEnabled())
    {
        self->ZevShowTimeEx();
        co_await WaitSeconds(1);
    }
    // The loop can end with time still left, when the window was disabled, and then nothing may
    // switch to free. Only a time that has run out does.
    if (self && self->myInitResp && self->myInitResp->nextFreeTime <= 0)
        self->ZevShowFree();
}

Routine lookforZevUIManager::ShowSilverTime(Handle<lookforZevUIManager> self)
{
    while (self && self->myInitResp && self->myInitResp->nextSilverFreeTime > 0 && self->isActiveAndEnabled())
    {
        self->ZevShowSilverTimeEx();
        co_await WaitSeconds(1);
    }
    // Unlike gold, an elapsed time is not enough: the record must also say the draw is free and
    // have a free draw left.
    if (self && self->myInitResp && self->myInitResp->isSilverFree && self->myInitResp->silverFreeCount > 0)
        self->ZevShowSilverFree();
}

void lookforZevUIManager::OnlookforZevClick(const Variant&)
{
    const Ref<ZevPlayerInfo> player = LookforPlayer();
    if (!myInitResp)
        return;
    // A free draw needs no player record. Otherwise gold equal to the price is enough: 100 gold
    // buys a draw at 100.
    ZevDoLookFor(myInitResp->isFree || (player && player->gold >= myInitResp->money), 1);
}

void lookforZevUIManager::OnlookfortenZevClick(const Variant&)
{
    const Ref<ZevPlayerInfo> player = LookforPlayer();
    if (!myInitResp)
        return;
    // The free state covers single draws only, so a ten-draw always has to be paid.
    ZevDoLookFor(player && player->gold >= myInitResp->tenMoney, 10);
}

void lookforZevUIManager::OnsilverlookforZevClick(const Variant&)
{
    const Ref<ZevPlayerInfo> player = LookforPlayer();
    if (!myInitResp)
        return;
    // The same test as in ZevDoRefreshUI, so the click agrees with what the panel shows.
    const bool freeDraw = myInitResp->isSilverFree && myInitResp->silverFreeCount > 0;
    ZevDoSilverLookFor(freeDraw || (player && player->silver >= myInitResp->silverMoney), 1);
}

void lookforZevUIManager::OnsilverlookfortenZevClick(const Variant&)
{
    const Ref<ZevPlayerInfo> player = LookforPlayer();
    if (!myInitResp)
        return;
    ZevDoSilverLookFor(player && player->silver >= myInitResp->silverTenMoney, 10);
}

GameObject* lookforZevUIManager::TopBarSender()
{
    return &gameObject();
}

// isEnable is the caller's verdict that the draw is free or affordable. myInitResp must be set,
// which the click handlers check before they call.
void lookforZevUIManager::ZevDoLookFor(bool isEnable, int32_t count)
{
    if (!isEnable)
    {
        ZevTopWindowContent::OfferPurchaseFrom(*this, "buy_gold", &ZevTopWindowContent::AddGold);
        return;
    }
    // Otherwise a countdown that ran out during the request would call ZevShowFree and change the
    // panel behind the draw.
    StopRoutine("ShowTime");
    // Stays set until the reply or the failure arrives; ShowHint and ZevShowHintClose answer false
    // meanwhile.
    inLookFor = true;
    const bool report = count == 10 || !myInitResp->isFree;
    // With prices of 100 and 900, a ten-draw gives 900, a paid single 100 and a free single 0,
    // which is not reported.
    const int32_t spend = report ? (count == 10 ? myInitResp->tenMoney : myInitResp->money) : 0;
    SetActive(right, false);
    SetTopBar(false);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The draw is priced when it goes; only a granted one spent it.
    auto onReply =
        [spend, count, show = Weak(*this, &lookforZevUIManager::ZevOnRespSuccess)](const Ref<ZevLookForResp>& reply)
    {
        // The report's name carries the draw size, for example GoldLookFor_10.
        if (spend > 0 && reply && reply->type == ZevLookForResp::Result_success)
            GenSDKHelper::ReportSpend(spend, Text(Format("GoldLookFor_{0}", {count})));
        show(reply);
    };
    auto onError = WhileAlive(*this, [this] { ShowPanelAfterFailure(false); });
    DoLookFor(*facade, count, false, std::move(onReply), std::move(onError));
}

void lookforZevUIManager::ZevDoSilverLookFor(bool isEnable, int32_t count)
{
    if (!isEnable)
    {
        const Ref<ZevPlayerInfo> player = LookforPlayer();
        // Counts other than 1 and 10 have no price; -1 marks that and suppresses the offer below.
        const int64_t price = count == 10 ? myInitResp->silverTenMoney : (count == 1 ? myInitResp->silverMoney : -1);
        // Offers silver only when the player really is short: 44999 against a price of 45000
        // brings the offer, 45000 does not.
        if (price >= 0 && (!player || player->silver < price))
            ZevTopWindowContent::OfferPurchaseFrom(*this, "buy_silver", &ZevTopWindowContent::AddSilver);
        return;
    }
    StopRoutine("ShowSilverTime");
    inLookFor = true;
    const bool report = count == 10 || !myInitResp->isSilverFree;
    const int32_t spend = report ? (count == 10 ? myInitResp->silverTenMoney : myInitResp->silverMoney) : 0;
    SetActive(right, false);
    SetTopBar(false);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto onReply = [spend, show = Weak(*this, &lookforZevUIManager::ZevOnRespSuccess)](const Ref<ZevLookForResp>& reply)
    {
        // Silver is reported as use of an item named Silver, with the price as the amount, where
        // gold goes through ReportSpend.
        if (spend > 0 && reply && reply->type == ZevLookForResp::Result_success)
            GenSDKHelper::ReportItemUse(Text("Silver"), spend);
        show(reply);
    };
    auto onError = WhileAlive(*this, [this] { ShowPanelAfterFailure(true); });
    DoLookFor(*facade, count, true, std::move(onReply), std::move(onError));
}

void lookforZevUIManager::ShowPanelAfterFailure(bool)
{
    // The facade has reported the failure; the player gets the panel and its countdowns back.
    inLookFor = false;
    // The refresh shows the draw panel and top bar that the draw had hidden, and restarts the
    // countdown it had stopped.
    ZevDoRefreshUI();
}

void lookforZevUIManager::ZevOnRespSuccess(const Ref<ZevLookForResp>& reply)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
    // Both are set before the reveal below: a new resp with the old index would start partway
    // through the new items.
    resp = reply;
    index = 0;
    if (SkeletonPlayer* ani = skeletonAni.Get())
    {
        // ZevShowCommon had switched the skeleton off, so its object is turned on before the
        // animation is played, once and not looped.
        ani->gameObject().SetActive(true);
        if (!ani->animationName.empty())
            ani->Play(0, ani->animationName, false);
    }
    // The draw stopped its currency's countdown and no refresh happens before the reveal, so the
    // countdowns are started again here. An inactive window leaves that to ZevDoEnable.
    if (myInitResp && gameObject().activeInHierarchy())
    {
        if (!myInitResp->isFree)
            StartRoutine("ShowTime", ShowTime(Handle<lookforZevUIManager>(*this)));
        if (!myInitResp->isSilverFree)
            StartRoutine("ShowSilverTime", ShowSilverTime(Handle<lookforZevUIManager>(*this)));
    }
    // Goes through the whole reply, including items past the tenth that the reveal does not show;
    // null entries are skipped.
    if (reply)
        for (const auto& item : reply->wuJiangs)
            if (item)
                SdkReportHooks::logUnlockedAchievementItem(item->name);
    // Cleared before the branch, so the empty reply and the reveal both begin with the draw marked
    // as over.
    inLookFor = false;
    if (RevealCount() == 0)
    {
        // Nothing arrived to reveal: back to the panel at once.
        DoOnbackgroundZevClick(false);
        return;
    }
    RevealCurrent();
}

void lookforZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // backAction runs from the callback given to ZevReturnBack, and only if the window is still
    // alive then. The main scene is switched on right after the call and does not wait for that
    // callback.
    ZevReturnBack(Handle<GameObject>(gameObject()), WhileAlive(*this,
                                                               [this]
                                                               {
                                                                   if (backAction)
                                                                       backAction();
                                                               }));
    MainSceneHooks::showMainScene(true);
}

bool lookforZevUIManager::ShowHint(const Variant&) const
{
    // Both tests matter: inLookFor is cleared as soon as the reply arrives, but ZevOnRespSuccess
    // does not itself show the panel again, so the check on right keeps the hint off while the
    // panel is hidden.
    return !inLookFor && right && right->activeSelf();
}

bool lookforZevUIManager::ZevShowHintClose(const Variant&) const
{
    // The draw methods leave closeBtn active, so during a request it is inLookFor that holds this
    // hint back.
    return !inLookFor && closeBtn && closeBtn->activeSelf();
}

// The strings are the names the handlers are registered under. Renaming a method here without
// keeping its string would break whatever refers to it by name.
ZEV_REGISTER_TYPE(lookforZevUIManager)
    .Base<BaseZevUIManager>()
    .Handler("OnlookforZevClick", &lookforZevUIManager::OnlookforZevClick)
    .Handler("OnlookfortenZevClick", &lookforZevUIManager::OnlookfortenZevClick)
    .Handler("OnsilverlookforZevClick", &lookforZevUIManager::OnsilverlookforZevClick)
    .Handler("OnsilverlookfortenZevClick", &lookforZevUIManager::OnsilverlookfortenZevClick)
    .Handler("OnbackgroundZevClick", &lookforZevUIManager::OnbackgroundZevClick)
    .Handler("OnCloseBtnZevClick", &lookforZevUIManager::OnCloseBtnZevClick);
} // namespace zev
