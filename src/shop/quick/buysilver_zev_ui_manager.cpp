/*
 * Sells silver for gold, one or ten draws at a time, around a shaken tree. BuySilver checks
 * unlock, daily count and gold, raises an input blocker and plays the shake; OnShaken lowers the
 * blocker and sends the request; ZevLoadValue shows the results. The field buyCount carries the
 * chosen number through these three steps, and shaking marks the time between the first two. A
 * single draw shows a floating coin run by a routine, while ten draws fill a result list with a
 * total. Disabling or destroying the window during a shake lowers the blocker and drops the
 * purchase.
 */
#include "shop/quick/buysilver_zev_ui_manager.h"

#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/mathf.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "shop/quick/quick_common.h"
#include "shop/quick/zev_buy_silver_result_item.h"
#include "shop/quick/zev_buy_silver_result_list.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace quick;

namespace
{
// Gives an empty handle when the path or the component is missing. The users of the handle test
// for that and carry on without the animation.
Handle<SkeletonPlayer> SkeletonAt(GameObject& root, const char* path)
{
    if (Transform* t = root.transform().Find(path))
        if (auto* player = t->gameObject().GetComponent<SkeletonPlayer>())
            return Handle<SkeletonPlayer>(*player);
    return {};
}

// The index is checked against the container, so a window with fewer buttons yields an empty
// handle.
Handle<GameObject> ButtonAt(GameObject& root, std::size_t i)
{
    if (const auto* buttons = root.GetComponent<UIButtonContainer>(); buttons && i < buttons->buttons.size())
        if (ui::Button* button = buttons->buttons[i].Get())
            return Handle<GameObject>(button->gameObject());
    return {};
}

// Reuses a component already on the object and adds one otherwise, so a second call does not stack
// duplicates. An empty object handle gives an empty result.
template <class T> Handle<T> Ensure(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    T* existing = o->GetComponent<T>();
    return Handle<T>(existing ? *existing : o->AddComponent<T>());
}
} // namespace

void buysilverZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    numLabel = services::LabelAt(root, 0);
    priceLabel = services::LabelAt(root, 1);
    countLabel = services::LabelAt(root, 2);
    // The positions are not consecutive: label 3 and object 1 are not bound here, so the indices
    // must not be closed up.
    tenOldPriceLabel = services::LabelAt(root, 4);
    tenPriceLabel = services::LabelAt(root, 5);
    tenTotalLabel = services::LabelAt(root, 6);
    price2Label = services::LabelAt(root, 7);
    buyBtn = ButtonAt(root, 0);
    buyTenBtn = ButtonAt(root, 1);
    singlePanel = services::ObjectAt(root, 0);
    tenPanel = services::ObjectAt(root, 2);
    singleResult = Ensure<ZevBuySilverResultItem>(services::ObjectAt(root, 3));
    resultList = Ensure<ZevBuySilverResultList>(services::ObjectAt(root, 4));
    coin = services::ObjectAt(root, 5);
    // The resting position is taken before any float has moved the coin; ResetCoin later returns
    // it to this point.
    if (GameObject* c = coin.Get())
        coinPos = c->transform().localPosition();
    tree = SkeletonAt(root, "yaoqianshu/yaoqianshu");
    joy = SkeletonAt(root, "TenSuccess/joylog/joylog");
}

void buysilverZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The request, the first binding and the hiding of both result panels wait until the assets
    // are cached. The step is tied to the window's life, as caching may finish after it is gone.
    auto then = WhileAliveThen(
        *this,
        [this]
        {
            if (ZevHttpWrapper* facade = Facade())
                ZevInitBuySilver(
                    *facade, WhileAlive(*this, [this](const Ref<ZevBuySilver>& resp) { buySilver = resp; }), nullptr);
            ZevBindValue();
            if (GameObject* panel = singlePanel.Get())
                panel->SetActive(false);
            if (GameObject* panel = tenPanel.Get())
                panel->SetActive(false);
        },
        onFinished);
    // Without a cache the same step runs at once, so the window still opens.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, then, {"ui_item_buySilverResult", "sound_yqs"});
    else
        then();
}

void buysilverZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
}

// Closing in mid-shake must not leave the input blocker up. Clearing shaking also makes a late
// OnShaken return before it sends a purchase.
void buysilverZevUIManager::ZevDoDisable()
{
    LowerBlocker();
}

void buysilverZevUIManager::OnDestroy()
{
    // Covers destruction during a shake; after an earlier disable the flag is already down and the
    // call does nothing.
    LowerBlocker();
    UIManager::OnDestroy();
}

void buysilverZevUIManager::ZevAfterReloadValue()
{
    // Takes the cached state without a request; with no facade the last known values are bound
    // again.
    if (ZevHttpWrapper* facade = Facade())
        buySilver = facade->State().payCache->ZevGetBuySilver();
    ZevBindValue();
}

int32_t buysilverZevUIManager::Limit()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevBuyCount> row = facade ? CurrentVIPBuyCount(facade->State()) : nullptr;
    // A VIP level without a row gives 0, which disables both buttons in ZevBindValue.
    return row ? row->silverCount : 0;
}

bool buysilverZevUIManager::Unlocked()
{
    const ZevHttpWrapper* facade = Facade();
    const ZevPlayerInfo* p = Player();
    const ZevSysInfo* rules = Rules();
    ZEV_FAIL_NULL(facade, false);
    // Both the player level and the current level id must reach their thresholds; equality is
    // enough. A missing player or missing rules count as locked.
    return p && rules && p->Level >= rules->cashcowLevel && facade->CurrentLevelId() >= rules->cashcowLevelId;
}

void buysilverZevUIManager::ZevBindValue()
{
    const ZevBuySilver empty;
    // Zeros from a default object are shown while buySilver is null. The default is a local that
    // outlives the reference, so the binding stays valid to the end of the method.
    const ZevBuySilver& s = buySilver ? *buySilver : empty;
    const int32_t limit = Limit();
    SetText(numLabel, std::to_string(s.num));
    SetText(priceLabel, std::to_string(s.price));
    SetText(price2Label, std::to_string(s.price));
    SetText(tenOldPriceLabel, std::to_string(s.tenOldPrice));
    SetText(tenPriceLabel, std::to_string(s.tenPrice));
    SetText(countLabel, Format(kit::Loc("buySilver_todayCount"), {FormatArg(limit - s.buyCount), FormatArg(limit)}));
    const bool one = s.buyCount < limit && Unlocked();
    ZevButtonHelper::ZevSetButtonEnabledOrange(buyBtn.Get(), one, true);
    // Ten draws need ten left: with a limit of 12 and 2 used, 10 > 9 enables the button, while 3
    // used leaves 9 and disables it. The ten button is also disabled whenever the single one is.
    ZevButtonHelper::ZevSetButtonEnabledOrange(buyTenBtn.Get(), one && limit - s.buyCount > 9, true);
}

void buysilverZevUIManager::BuySilver(int32_t count)
{
    buyCount = count;
    const ZevHttpWrapper* facade = Facade();
    const ZevPlayerInfo* p = Player();
    const ZevSysInfo* rules = Rules();
    ZEV_FAIL_NULL(facade);
    // While the tree shakes a purchase is already on its way, so a further call ends here.
    if (!p || !rules || !buySilver || shaking)
        return;
    // The two unlock conditions are tested separately, unlike in Unlocked, so that the toast can
    // name the one that is not met.
    if (p->Level < rules->cashcowLevel)
    {
        kit::ToastText(Text(Format(kit::Loc("cashcowUnlock"), {FormatArg(rules->cashcowLevel)})));
        return;
    }
    if (facade->CurrentLevelId() < rules->cashcowLevelId)
    {
        kit::ToastText(Text(Format(kit::Loc("cashcowUnlockLevelId"),
                                   {FormatArg(ZevCheckStatusHelper::ZevLevelTitle(rules->cashcowLevelId))})));
        return;
    }
    auto recharge = WhileAlive(*this, [this] { GoRecharge(*this, Pars::New(), false); });
    // With a limit of 12 and 5 used, 7 remain: a single draw passes and ten draws lead to the VIP
    // offer.
    if (Limit() - buySilver->buyCount < count)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("buysilvercountnotenough"), kit::Loc("cancel"), nullptr,
                         kit::Loc("vipup"), recharge, false);
        return;
    }
    // tenPrice is the cost of the whole batch and is compared with the gold as it stands, not
    // multiplied by ten.
    const int32_t cost = count < 10 ? buySilver->price : buySilver->tenPrice;
    if (p->gold < cost)
    {
        ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         recharge, false);
        return;
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayUI("sound_yqs");
    // The flag must be set before the animation starts, since OnShaken does nothing without it. It
    // also tells LowerBlocker that there is a blocker to take down.
    shaking = true;
    LoadingHooks::showLoadCollider();
    if (SkeletonPlayer* player = tree.Get(); player && player->valid())
    {
        // The weak callback continues the purchase when "play" ends, provided the window still
        // exists.
        SkeletonReplay::For(*player).playAnimation(false, "play", Weak(*this, &buysilverZevUIManager::OnShaken));
        // Asking the track what it really plays detects a skeleton without "play". Otherwise the
        // code could wait for an end that never comes, with the blocker still up.
        const SkeletonTrackEntry* playing = player->Current(0);
        if (playing && playing->animationName == "play")
            return;
    }
    // A tree that cannot play "play" leaves nothing to wait for.
    OnShaken();
}

void buysilverZevUIManager::OnShaken()
{
    // The first call clears the flag through LowerBlocker, so a repeated callback cannot send a
    // second request. It also stops a callback that arrives after the window was disabled.
    if (!shaking)
        return;
    // Lowered before the early returns below, so that none of them leaves input blocked.
    LowerBlocker();
    if (SkeletonPlayer* player = tree.Get(); player && player->valid())
        SkeletonReplay::For(*player).playAnimation(true, "loop");
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // A window hidden in the meantime sends nothing, so no purchase is made that the player could
    // not see.
    if (!buySilver || !gameObject().activeInHierarchy())
        return;
    // Cost and reason are fixed before sending and captured by value, because the reply replaces
    // buySilver and its prices. Ten draws give the reason "BuySilver_10".
    const int32_t cost = buyCount < 10 ? buySilver->price : buySilver->tenPrice;
    const Text reason = Text(Format("BuySilver_{0}", {FormatArg(buyCount)}));
    facade->ZevBuySilver(
        buyCount,
        [cost, reason, load = Weak(*this, &buysilverZevUIManager::ZevLoadValue)](const Ref<ZevBuySilverResp>& reply)
        {
            // The spend is reported even if the window has gone by now, since this part does not
            // use the window. Only load is tied to its life.
            if (reply && reply->resp && reply->resp->success)
                GenSDKHelper::ReportSpend(cost, reason);
            load(reply);
        },
        nullptr);
}

void buysilverZevUIManager::LowerBlocker()
{
    // The flag pairs one hide with one show, so calling this from OnShaken, ZevDoDisable and
    // OnDestroy in turn hides the collider once.
    if (!shaking)
        return;
    shaking = false;
    LoadingHooks::hideLoadCollider();
}

void buysilverZevUIManager::ZevLoadValue(const Ref<ZevBuySilverResp>& reply)
{
    // A failed or empty reply, or one that finds the window hidden, changes nothing here and keeps
    // the previous numbers.
    if (!gameObject().activeInHierarchy() || !reply || !reply->resp || !reply->resp->success)
        return;
    // Stored before binding, so the labels and button states already count the draws just made.
    buySilver = reply->resp;
    ZevBindValue();
    if (buyCount < 10)
    {
        // A second single draw during the float restarts it from the beginning; two routines would
        // otherwise move the same coin.
        StopRoutine("DoShowFloatView");
        StartRoutine("DoShowFloatView", DoShowFloatView(Handle<buysilverZevUIManager>(*this)));
        if (reply->results && reply->results.Count() > 0)
            if (ZevBuySilverResultItem* row = singleResult.Get())
                row->ZevBindValue(reply->results[0]);
    }
    else
    {
        // The sum is 64-bit and skips null entries, so additions of 100, null and 250 give 350.
        int64_t total = 0;
        if (reply->results)
            for (const auto& result : reply->results)
                if (result)
                    total += result->addSilver;
        if (GameObject* panel = tenPanel.Get())
            panel->SetActive(true);
        if (ZevBuySilverResultList* list = resultList.Get())
        {
            // The list receives a clone, separate from the reply's own list, or a new empty one
            // when the reply carries no results.
            list->UpdateList(reply->results ? reply->results.Clone() : List<Ref<ZevBuySilverResult>>::New(), 0, false);
            list->Reposition();
        }
        SetText(tenTotalLabel, std::to_string(total));
        if (SkeletonPlayer* player = joy.Get(); player && player->valid())
            SkeletonReplay::For(*player).playAnimation(false);
    }
    // The top bar is refreshed after either kind of draw.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}

void buysilverZevUIManager::ResetCoin()
{
    if (GameObject* c = coin.Get())
        c->transform().SetLocalPosition(coinPos);
}

Routine buysilverZevUIManager::DoShowFloatView(Handle<buysilverZevUIManager> self)
{
    {
        // The pointer lives in its own block that closes before the first wait, so it cannot be
        // used after a suspension in which the window may be destroyed.
        buysilverZevUIManager* w = self.Get();
        if (!w)
            co_return;
        if (GameObject* panel = w->singlePanel.Get())
            panel->SetActive(true);
        // Height 0 is the start of the float, which need not be the resting height in coinPos; x
        // and z stay as they were.
        if (GameObject* c = w->coin.Get())
            c->transform().SetLocalPosition(Vector3{w->coinPos.x, 0.0f, w->coinPos.z});
    }
    co_await WaitSeconds(WaitTime);
    float elapsed = 0;
    while (elapsed < MoveTime)
    {
        buysilverZevUIManager* w = self.Get();
        if (!w)
            co_return;
        // The height follows the elapsed share of MoveTime: at the start it is 0, halfway it is
        // half of CoinRise. The loop ends once the time is used up, so the full height itself is
        // not set.
        if (GameObject* c = w->coin.Get())
            c->transform().SetLocalPosition(
                Vector3{w->coinPos.x, Mathf::Lerp(0.0f, CoinRise, elapsed / MoveTime), w->coinPos.z});
        co_await NextFrame();
        // Time is added after the frame wait, so the first pass draws the coin at its starting
        // height.
        elapsed += Time::deltaTime();
    }
    // The normal end hides the panel and puts the coin back; a stopped routine does not get here,
    // so whoever stops it has to do both.
    if (buysilverZevUIManager* w = self.Get())
    {
        if (GameObject* panel = w->singlePanel.Get())
            panel->SetActive(false);
        w->ResetCoin();
    }
}

void buysilverZevUIManager::OnBuyBtnZevClick(const Variant&)
{
    BuySilver(1);
}

void buysilverZevUIManager::OnBuyTenBtnZevClick(const Variant&)
{
    BuySilver(10);
}

// Dismisses the results of either kind of draw. Stopping the routine skips its closing steps,
// which is why the panel is hidden and the coin reset here as well.
void buysilverZevUIManager::OnStretchZevClick(const Variant&)
{
    if (GameObject* panel = singlePanel.Get())
        panel->SetActive(false);
    ResetCoin();
    StopRoutine("DoShowFloatView");
    if (GameObject* panel = tenPanel.Get())
        panel->SetActive(false);
}

void buysilverZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The window's controls find their handlers under these strings, so they have to stay in step with
// the names used there.
ZEV_REGISTER_TYPE(buysilverZevUIManager)
    .Base<UIManager>()
    .Handler("OnBuyBtnZevClick", &buysilverZevUIManager::OnBuyBtnZevClick)
    .Handler("OnBuyTenBtnZevClick", &buysilverZevUIManager::OnBuyTenBtnZevClick)
    .Handler("OnStretchZevClick", &buysilverZevUIManager::OnStretchZevClick)
    .Handler("OnCloseBtnZevClick", &buysilverZevUIManager::OnCloseBtnZevClick);
} // namespace zev
