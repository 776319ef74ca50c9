/*
 * Runs the lifetime card tab and the window of its gift pack, which both read their card through
 * InitLifeTimeCard but keep separate references to it. The tab draws its button and gift entry
 * from the card and opens the gift window by name. The window loads its assets first, then sets
 * its button from the gift status, and a click does nothing, starts a purchase or claims. After a
 * claim it shows the rewards, tells its opener and reloads, and newly gained generals are passed
 * on to the destiny display. Answers and callbacks reach both through handles, since either may be
 * closed before they arrive.
 */
#include "events/jiangli/lifetime_card_panels.h"

#include "api/gift_hints_api.h"
#include "api/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/rows/row_widgets.h"
#include "gamedata/state/state_hooks.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
bool StartsWith(const Text& text, std::string_view prefix)
{
    // The null test comes first because str() is read after it. Searching backwards from position
    // 0 can match only at the very start, so "soul_x" matches "soul_" and "my_soul_x" does not.
    return !text.IsNull() && text.str().rfind(prefix, 0) == 0;
}
} // namespace

// The panel

void LifeTimeCardZevUIManager::ZevShow(GameObject* parent, GameObject* obj, std::function<void()> update,
                                       std::function<void(GameObject*)> cacheObj)
{
    ZevJiangLiUIBase<LifeTimeCardZevUIManager>::ZevShow(
        parent, obj, Text(PanelTemplate),
        [update = std::move(update), cacheObj = std::move(cacheObj)](LifeTimeCardZevUIManager& panel)
        {
            // Taken before the base show calls the opener's update, so that cacheObj is served
            // from the handle and not from the panel reference.
            const Handle<GameObject> object(panel.gameObject());
            panel.ZevJiangLiUIBaseCore::ZevShow(update);
            if (cacheObj)
                cacheObj(object.Get());
        },
        {});
}

void LifeTimeCardZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    rewards = CellsAt(root, 0);
    if (ui::Button* button = events::ButtonAt(root, 0).Get())
        btnLingqu = Handle<GameObject>(button->gameObject());
    lbBtn = services::LabelAt(root, 0);
    lingquBtn = events::ClickAt(root, 0);
    checkBtn = events::ClickAt(root, 1);
    texture = TextureAt(root, 0);
    fx = FxAt(root, 0);
    // The lambdas capture this, so WhileAlive has to guard them against clicks after the panel is
    // gone.
    OnClick(lingquBtn, WhileAlive(*this, [this] { OnLingquBtnZevClick(Variant()); }));
    OnClick(checkBtn, WhileAlive(*this, [this] { ZevOnCheckBtnClick(Variant(Handle<GameObject>(gameObject()))); }));
}

void LifeTimeCardZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    // Showing the tab again with a card in hand redraws it without a new request.
    if (myResp)
        ZevBindLifeTimeCard();
    else
        ZevInitLifeTimeCard();
}

void LifeTimeCardZevUIManager::ZevInitLifeTimeCard()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // Binding directly afterwards relies on the callback having run; with myResp still null it
    // simply returns, and the refresh answer binds instead.
    InitLifeTimeCard(*facade, [this](const Ref<LifeTimeCardResp>& card) { myResp = card; });
    ZevBindLifeTimeCard();
    if (!refreshLifeTimeCard)
        return;
    RefreshLifeTimeCard(*facade,
                        WhileAlive(*this,
                                   [this](const Ref<LifeTimeCardResp>& card)
                                   {
                                       myResp = card;
                                       ZevBindLifeTimeCard();
                                       // Cleared in the answer and not when the request is sent,
                                       // so a request without an answer does not use up the one
                                       // refresh.
                                       refreshLifeTimeCard = false;
                                   }),
                        nullptr);
}

void LifeTimeCardZevUIManager::ZevBindLifeTimeCard()
{
    if (!myResp)
        return;
    BindCells(rewards, myResp->rewardItemList);
    ZevLoadLifeTimeCard();
}

void LifeTimeCardZevUIManager::ZevLoadLifeTimeCard()
{
    if (!myResp)
        return;
    // For a bought card the button is enabled exactly while received is false. For one not bought
    // it stays enabled, because it then opens the way to payment.
    if (myResp->isbuy)
    {
        events::SetText(lbBtn, Loc("monthCard_lingqu"));
        ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), !myResp->received, false);
    }
    else
    {
        events::SetText(lbBtn, Loc("monthCard_buy"));
        ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), true, false);
    }
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Picture, gift entry and effect all follow this one value; no facade means no offer.
    const bool offered = facade && ShowLifeTimeCardGift(*facade);
    if (TextureLoader* loader = texture.Get())
        loader->reload(Text(offered ? "ui_background_zhongshenka_01" : "ui_background_zhongshenka"), nullptr);
    if (OnClickWrapper* check = checkBtn.Get())
        check->gameObject().SetActive(offered);
    if (UI3DFX* effect = fx.Get(); effect && offered)
        effect->Play();
}

void LifeTimeCardZevUIManager::OnLingquBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    // The purchase branch ends here with no request; the claim below is reached only by a bought
    // card.
    if (!myResp->isbuy)
    {
        if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
            bar->AddGold(Handle<GameObject>(gameObject()));
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // Must precede the request: the names noted here stand for what the player had before the
    // reward.
    const ClaimNote note = NoteClaim();
    const Handle<LifeTimeCardZevUIManager> self(*this);
    GetLifeTimeCard(
        *facade,
        [self, note](const Ref<RewardLifeTimeCardResp>& resp)
        {
            if (!resp || !resp->status)
                return;
            ReportGain(note, "LifeTimeCard");
            // The panel is looked up here and again after the bar's update, because that update
            // may close it and leave this pointer dangling. Storing the card first means that the
            // later redraw already shows it as received.
            if (LifeTimeCardZevUIManager* panel = self.Get(); panel && resp->lifeTimeCard)
                panel->myResp = resp->lifeTimeCard;
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValue();
            LifeTimeCardZevUIManager* panel = self.Get();
            if (!panel || !panel->myResp)
                return;
            panel->ZevLoadLifeTimeCard();
            // The cells shown come from the card now held, so the null check on myResp above
            // protects this line as well.
            ShowReceived(panel->gameObject(), panel->viewObj, panel->myResp->rewardItemList, note.names, true);
        },
        nullptr);
}

void LifeTimeCardZevUIManager::ZevOnCheckBtnClick(const Variant& sender)
{
    if (UIController* controller = UIController::instance())
        controller->ShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_lifetimecardgift"), UIManager::Pars(), true,
                               nullptr);
}

ZEV_REGISTER_TYPE(LifeTimeCardZevUIManager);

// The gift pack window

void LifeTimeCardGiftZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    desp = services::LabelAt(root, 0);
    btnlabel = services::LabelAt(root, 1);
    btn = services::ObjectAt(root, 0);
    // The cells start at object 1, because object 0 is the button.
    receiveList = CellsAt(root, 1);
    showSkillBtn = services::ObjectAt(root, 5);
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
}

void LifeTimeCardGiftZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The opener's action is optional. When it is absent, UpdateValue skips the call and only
    // reloads the window.
    if (pars && pars.Count() > 0)
        onUpdate = ParAction(pars[0]);
    const Handle<LifeTimeCardGiftZevUIManager> self(*this);
    // If the window closes while the assets load, onFinished is still called, so whoever waits for
    // the show to end is not left waiting.
    auto loaded = [self, onFinished = std::move(onFinished)]
    {
        if (LifeTimeCardGiftZevUIManager* window = self.Get())
            window->LoadValue(onFinished);
        else if (onFinished)
            onFinished();
    };
    // Loading starts only after the cache has fetched the reward item asset; without a cache the
    // same step runs at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_receiveditem"});
    else
        loaded();
}

void LifeTimeCardGiftZevUIManager::LoadValue(Action onFinished)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        InitLifeTimeCard(*facade, [this](const Ref<LifeTimeCardResp>& card) { myResp = card; });
    // A missing card counts as status 0. Status 0 gives a disabled button with the buy text, 1 an
    // enabled one with the buy text, and 2 an enabled one with the claim text. OnLingquBtnZevClick
    // tests the same values, so both have to change together.
    const int32_t status = myResp ? myResp->lifeTimeCardGiftStatus : 0;
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(btn.Get(), status != 0, false);
    events::SetText(btnlabel, Loc(status == 2 ? "monthCardGift_lingqu" : "monthCardGift_buy"));
    BindValue();
    if (onFinished)
        onFinished();
}

void LifeTimeCardGiftZevUIManager::BindValue()
{
    // Without a card this is a null list, which is why the loop below is guarded while the cells
    // are still bound.
    const List<Ref<ZevRewardItem>> items = myResp ? myResp->buyItemList : List<Ref<ZevRewardItem>>();
    BindCells(receiveList, items);
    if (items)
        for (const Ref<ZevRewardItem>& item : items)
            if (item && StartsWith(item->itemName, "soul_"))
            {
                // Five is the length of "soul_": "soul_abc" leaves "abc". The first soul in the
                // list wins and the search stops there.
                wuJiangName = Text(item->itemName.str().substr(5));
                break;
            }
    events::Show(showSkillBtn, !wuJiangName.IsNullOrEmpty());
}

void LifeTimeCardGiftZevUIManager::UpdateValue()
{
    // The opener's action may close this window, so the handle is made before the call and tested
    // after it; members may be touched only if it still holds.
    const Handle<LifeTimeCardGiftZevUIManager> self(*this);
    if (onUpdate)
        onUpdate();
    if (self)
        LoadValue(nullptr);
}

void LifeTimeCardGiftZevUIManager::OnLingquBtnZevClick(const Variant&)
{
    const int32_t status = myResp ? myResp->lifeTimeCardGiftStatus : 0;
    // Repeats the rule of the disabled button, so a click that gets through anyway has no effect.
    if (status == 0)
        return;
    if (status != 2)
    {
        const ZevPaySdk* sdk = StateHooks::paySdk;
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        // With such a payment SDK the purchase is handed over entirely: the player's data is
        // submitted if a player is known, and the game's own payment window is not opened in
        // either case.
        if (sdk && sdk->is3rdSubmit())
        {
            const ZevPlayerInfo* player = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
            if (player)
                StateHooks::paySdk->submit(facade->ZevserverDbName, facade->ZevserverName, player->playerId,
                                           player->nickName, player->Level, player->VipLevel);
            return;
        }
        // The callback runs without any reference to this window, which is being replaced. It asks
        // the controller for the current window, and the cast gives null if that is not the
        // payment window, so nothing is pressed in a different one.
        ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_pay"), Pars::New(), false,
                        []
                        {
                            UIController* controller = UIController::instance();
                            if (auto* pay =
                                    dynamic_cast<payZevUIManager*>(controller ? controller->uiManager.Get() : nullptr))
                                pay->ClickLifeTimeCard();
                        });
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    const ClaimNote note = NoteClaim();
    const Handle<LifeTimeCardGiftZevUIManager> self(*this);
    GetLifeTimeCardGift(
        *facade,
        [self, note](const Ref<RewardLifeTimeCardGiftResp>& resp)
        {
            if (LifeTimeCardGiftZevUIManager* window = self.Get())
            {
                // The rewards are shown before UpdateValue, because the opener's action in there
                // may close the window and leave the pointer invalid. UpdateValue itself runs for
                // a failed answer too, which brings the button back in line with the stored card.
                if (resp && resp->success)
                {
                    ReportGain(note, "LifeTimeCardGift");
                    ShowReceived(window->gameObject(), window->viewObj, resp->rewardItemList, note.names, false);
                }
                window->UpdateValue();
            }
            // From here on the window is not used, so new generals are announced even if it was
            // closed before the answer came.
            if (!resp || !resp->rewardItemList)
                return;
            auto fresh = List<Text>::New();
            for (const Ref<ZevRewardItem>& item : resp->rewardItemList)
                if (item && StartsWith(item->itemName, "wujiang_"))
                {
                    // With noted names [wujiang_a] and rewards wujiang_a and wujiang_b, only
                    // wujiang_b is fresh. A null name list makes every general count as new.
                    const bool owned = note.names && std::find(note.names.begin(), note.names.end(), item->itemName) !=
                                                         note.names.end();
                    if (!owned)
                        fresh.Add(item->itemName);
                }
            if (fresh.Count() > 0)
                ZevDestinyHelper::ZevShowUnlockedDestines(fresh);
        },
        nullptr);
}

void LifeTimeCardGiftZevUIManager::OnShowSkillBtnZevClick(const Variant& sender)
{
    if (wuJiangName.IsNullOrEmpty())
        return;
    auto pars = Pars::New();
    pars.Add(Variant(wuJiangName.str()));
    // The next window needs an object to open from; this window stands in when the sender carries
    // none.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevChangeWindow(from, Text("ui_win_showskill"), pars, false, nullptr);
}

// ZevInitOther attaches no clicks, so these names are what ties the buttons to the methods. The
// strings do not follow when a method is renamed.
ZEV_REGISTER_TYPE(LifeTimeCardGiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnLingquBtnZevClick", &LifeTimeCardGiftZevUIManager::OnLingquBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &LifeTimeCardGiftZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnCloseBtnZevClick", &LifeTimeCardGiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
