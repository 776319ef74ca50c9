/*
 * Runs the recharge window: a gift list page and a VIP rights page that share one set of labels,
 * with OnVipBtnZevClick switching between them. Opening loads the gifts, then the row assets, then
 * fills the window. A click on a gift passes the checks in ClickOnItem and starts the payment; its
 * reply comes back to the static OnPayReply, which also works when the window is gone. Cards are
 * held back by class-wide gates, which OnPayReply closes and a per-frame routine of a shown window
 * reopens. When the pay SDK reports is3rdSubmit, the gift list and these routines are skipped.
 */
#include "shop/pay/pay_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/shop/payment_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/hook_registry.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "shop/pay/zev_pay_item_list.h"
#include "shop/pay/zev_pay_start.h"
#include "shop/pay/zev_vip_right_prop.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
Text PayLoc(const char* key)
{
    return Localization::Localize(Text(key));
}

std::string Vip(int32_t level)
{
    return "VIP" + std::to_string(level);
}

bool PayIs3rdSubmit()
{
    const ZevPaySdk* sdk = StateHooks::paySdk;
    return sdk && sdk->is3rdSubmit();
}

// A borrowed pointer into the facade's state, null without a facade or player data; callers fetch
// it anew for each use and do not keep it.
const ZevPlayerInfo* PayPlayer()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
}

const ZevSysInfo* PayRules()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
}

// Shows or hides one part of a badge. The name is written just when shown, so a hidden object
// keeps its old sprite name; MakePixelPerfect follows the name because it sizes the sprite to its
// current image.
void SetSprite(GameObject* object, const std::string& name, bool shown)
{
    if (!object)
        return;
    object->SetActive(shown);
    if (auto* sprite = object->GetComponent<ui::Sprite>(); sprite && shown)
    {
        sprite->spriteName = name;
        sprite->MakePixelPerfect();
    }
}

// Polls once per frame and opens a gate when real time has run strictly past the wait. canBuy and
// lastTime must point to objects that outlive the routine, which the static CardGate fields do.
// The handle is tested after each frame, so the loop ends with the window; a gate still shut then
// waits for a later window to run the routine.
Routine RefreshCard(Handle<payZevUIManager> self, bool* canBuy, const float* lastTime)
{
    co_await NextFrame();
    while (self)
    {
        if (Time::realTime() - *lastTime > payZevUIManager::CardWaitSeconds)
            *canBuy = true;
        co_await NextFrame();
    }
}
} // namespace

auto payZevUIManager::CardGate::Members()
{
    return ZEV_HOOKS(canBuyMonthCard, canBuyGrowFund, canBuyLifeTimeCard, lastMonthCardTime, lastGrowFundTime,
                     lastLifeTimeCardTime);
}

bool payZevUIManager::CardGate::RegisterWithEngine()
{
    return ResetWithEngine<CardGate>("PayCardGate");
}

void payZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = services::LabelAt(root, i);
    progressGroup = services::ObjectAt(root, 0);
    if (GameObject* list = services::ObjectAt(root, 1).Get())
    {
        // Reuses a component already on the object, since adding another would leave two of them
        // working on the same rows.
        auto* existing = list->GetComponent<ZevPayItemList>();
        payList = Handle<ZevPayItemList>(existing ? *existing : list->AddComponent<ZevPayItemList>());
        payList->SetOnDetailZevClick(Weak(*this, &payZevUIManager::ClickOnItem));
    }
    payPage = services::ObjectAt(root, 2);
    rightPage = services::ObjectAt(root, 3);
    if (GameObject* page = rightPage.Get())
    {
        auto* existing = page->GetComponent<ZevVIPRightProp>();
        rightProp = Handle<ZevVIPRightProp>(existing ? *existing : page->AddComponent<ZevVIPRightProp>());
    }
    leftArrow = services::ObjectAt(root, 4);
    rightArrow = services::ObjectAt(root, 5);
    rightsScroll = services::ObjectAt(root, 8);
    hint = services::ObjectAt(root, 9);
    slider = services::SliderAt(root, 0);
    // Stops at the shorter of the two lists, so missing effects leave empty handles. Slots 0 and 1
    // belong to the left and right arrow; slot 2 plays when the window is enabled.
    if (const auto* fx = root.GetComponent<UI3DFxContainer>())
        for (std::size_t i = 0; i < effects.size() && i < fx->ui3dFx.size(); ++i)
            if (UI3DFX* effect = fx->ui3dFx[i].Get())
                effects[i] = Handle<Component>(*effect);
}

// Takes pars[0] as the update callback and pars[1] as the choice of the rights page; both are
// optional. The steps are chained: gift list, row assets, fill, then onFinished. onFinished stands
// outside the WhileAlive wrapper, so it does not depend on the window still being there. Without a
// facade the chain runs with an empty list, and without an ObjectCache the asset step is left out.
void payZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const int32_t count = pars ? pars.Count() : 0;
    onUpdate = count > 0 ? ParAction(pars[0]) : std::function<void()>();
    isVipRight = count > 1 && pars[1].AsBool(false);
    if (PayIs3rdSubmit())
    {
        ValueSetUp();
        ZevLoadValue();
        if (onFinished)
            onFinished();
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    auto fill = WhileAlive(*this,
                           [this](const List<Ref<ZevGiftItem>>& items)
                           {
                               // ValueSetUp goes first: it settles the page flag that ZevLoadValue
                               // reads for its title and hint.
                               ValueSetUp();
                               ZevLoadValue();
                               FillList(items);
                           });
    auto withItems = [fill, onFinished](const List<Ref<ZevGiftItem>>& items)
    {
        auto then = [fill, onFinished, items]
        {
            fill(items);
            if (onFinished)
                onFinished();
        };
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(false, Group, nullptr, then, {"ui_item_pay", "ui_item_pay_audit"});
        else
            then();
    };
    if (facade)
        ZevGetGiftList(*facade, withItems, nullptr);
    else
        withItems(List<Ref<ZevGiftItem>>::New());
}

void payZevUIManager::ValueSetUp()
{
    const ZevSysInfo* rules = PayRules();
    // The rules must be in place before the switch below, because opening on the rights page runs
    // ZevLoadRightInfo, which reads maxLevel and vipLimitShow.
    maxLevel = rules ? rules->maxVipLevel : 0;
    vipLimitShow = rules ? rules->vipLimitShow : List<int32_t>::New();
    // Uses the button's toggle to open the first page. With isVipRight true from pars the rights
    // page appears and the flag turns false; with false the gift list appears and it turns true.
    OnVipBtnZevClick(Variant());
}

void payZevUIManager::FillList(const List<Ref<ZevGiftItem>>& items)
{
    if (ZevPayItemList* list = payList.Get())
    {
        list->UpdateList(items ? items.Clone() : List<Ref<ZevGiftItem>>::New(), 0, false);
        list->Reposition();
    }
}

void payZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (!PayIs3rdSubmit())
    {
        if (ZevPayItemList* list = payList.Get())
            list->Reposition();
        // Stops routines left from an earlier showing, so that each gate has one poller in this
        // window.
        for (const char* name : {"refreshMonthCard", "refreshGrowFund", "refreshLifeTimeCard"})
            StopRoutine(name);
        StartRoutine("refreshMonthCard", RefreshCard(Handle<payZevUIManager>(*this), &CardGate::canBuyMonthCard,
                                                     &CardGate::lastMonthCardTime));
        StartRoutine("refreshGrowFund", RefreshCard(Handle<payZevUIManager>(*this), &CardGate::canBuyGrowFund,
                                                    &CardGate::lastGrowFundTime));
        StartRoutine("refreshLifeTimeCard", RefreshCard(Handle<payZevUIManager>(*this), &CardGate::canBuyLifeTimeCard,
                                                        &CardGate::lastLifeTimeCardTime));
    }
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(true);
}

void payZevUIManager::ZevDoAfterEnable()
{
    PlayFxOnce(effects[2].Get());
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// Switches pages. Between calls isVipRight tells whether the next press opens the rights page, so
// it is true while the gift list is in front. labels[2] takes the title of the page in front and
// labels[3] that of the other one.
void payZevUIManager::OnVipBtnZevClick(const Variant&)
{
    const auto show = [](const Handle<GameObject>& object, bool shown) { SetActive(object, shown); };
    if (PayIs3rdSubmit())
    {
        if (isVipRight)
        {
            show(rightPage, true);
            show(payPage, false);
            ZevLoadRightInfo();
            SetText(labels[3], PayLoc("PayTitle").str());
            SetText(labels[2], PayLoc("VipRightTitle").str());
            show(hint, false);
            isVipRight = false;
            return;
        }
        // With such an SDK the press hands player and server to the SDK instead of showing the
        // gift list. The pages stay as they are, but the flag still flips, so the next press opens
        // the rights page.
        isVipRight = true;
        const ZevPlayerInfo* player = PayPlayer();
        const ZevHttpWrapper* facade = kit::Facade();
        if (ZevPaySdk* sdk = StateHooks::paySdk; sdk && player && facade)
            sdk->submit(facade->ZevServerDbName(), facade->ZevServerName(), player->playerId, player->nickName,
                        player->Level, player->VipLevel);
        return;
    }
    if (isVipRight)
    {
        ZevLoadRightInfo();
        isVipRight = false;
    }
    else
        isVipRight = true;
    show(rightPage, !isVipRight);
    show(payPage, isVipRight);
    if (isVipRight)
    {
        SetText(labels[3], PayLoc("VipRight").str());
        SetText(labels[2], PayLoc("PayTitle").str());
        // While the gift list is in front, the hint marks a claimable pack on the rights page;
        // once that page is open, a short floating message says so instead.
        show(hint, hasVipReward());
    }
    else
    {
        SetText(labels[3], PayLoc("PayTitle").str());
        SetText(labels[2], PayLoc("VipRightTitle").str());
        show(hint, false);
        if (hasVipReward())
            StateHooks::showFloat(PayLoc("unrewardVipLevelGift"), 2.0f, 0.5f);
    }
}

// Fills labels and bar from the cached player and sets the selected level back to the player's
// own. Changes nothing if player or rules are missing. At VIP 2 with 250 of 300 it shows VIP2,
// VIP3, 250/300 and a bar at about 0.83; at the top level both level labels are the same, the text
// is 300/300 and the bar is full.
void payZevUIManager::ZevLoadValue()
{
    const ZevPlayerInfo* player = PayPlayer();
    const ZevSysInfo* rules = PayRules();
    if (!player || !rules)
        return;
    if (isVipRight)
    {
        SetText(labels[2], PayLoc("PayTitle").str());
        SetActive(hint, hasVipReward());
    }
    else
    {
        SetText(labels[2], PayLoc("VipRightTitle").str());
        SetActive(hint, false);
    }
    const bool top = player->VipLevel >= rules->maxVipLevel;
    SetText(labels[4], Vip(player->VipLevel));
    SetText(labels[5], Vip(top ? player->VipLevel : player->VipLevel + 1));
    if (top)
        SetText(labels[0],
                Format("{0}/{1}", {FormatArg(player->nextVipNeedMoney), FormatArg(player->nextVipNeedMoney)}));
    else
        SetText(labels[0], Format("{0}/{1}", {FormatArg(player->currentMoney), FormatArg(player->nextVipNeedMoney)}));
    SetActive(progressGroup, !top);
    // The zero test avoids a division by zero when the next level needs no money.
    if (ui::Slider* bar = slider.Get())
        bar->SetValue(top || player->nextVipNeedMoney == 0
                          ? 1.f
                          : static_cast<float>(player->currentMoney) / static_cast<float>(player->nextVipNeedMoney));
    SetText(labels[1],
            Format(PayLoc("mainplayerinfo_needPay"), {FormatArg(player->nextVipNeedMoney - player->currentMoney)}));
    selectedLevel = player->VipLevel == 0 ? 1 : player->VipLevel;
}

// Shows the rights of selectedLevel and sets the arrows. The first level has just a right arrow,
// the top level just a left one. Between them the right arrow depends on vipLimitShow, indexed by
// the selected level: with limits 0, 0, 0, 2, 3, 9 a VIP 2 player has it at level 3 (2 >= 2) but
// not at level 4 (2 < 3).
void payZevUIManager::ZevLoadRightInfo()
{
    const ZevPlayerInfo* player = PayPlayer();
    const int32_t vipLevel = player ? player->VipLevel : 0;
    if (selectedLevel == 0)
        selectedLevel = vipLevel == 0 ? 1 : vipLevel;
    SetText(labels[8], Vip(selectedLevel));
    bool showLeft = false;
    bool showRight = false;
    if (selectedLevel <= 1)
    {
        showRight = true;
        SetText(labels[7], Vip(2));
    }
    else if (selectedLevel >= maxLevel)
    {
        showLeft = true;
        SetText(labels[6], Vip(maxLevel - 1));
    }
    else
    {
        showLeft = true;
        const auto at = static_cast<std::size_t>(selectedLevel);
        // A level beyond the table counts as limit 0, which leaves the arrow visible.
        const int32_t limit = at < vipLimitShow.Count() ? vipLimitShow[at] : 0;
        showRight = vipLevel >= limit;
        SetText(labels[6], Vip(selectedLevel - 1));
        SetText(labels[7], Vip(selectedLevel + 1));
    }
    SetActive(leftArrow, showLeft);
    SetActive(rightArrow, showRight);
    if (showLeft)
        PlayFxOnce(effects[0].Get());
    if (showRight)
        PlayFxOnce(effects[1].Get());
    if (ZevVIPRightProp* prop = rightProp.Get())
    {
        const ZevHttpWrapper* facade = kit::Facade();
        prop->ZevBindValue(facade ? ZevGetVIPLevelGiftItem(*facade, selectedLevel) : nullptr,
                           Weak(*this, &payZevUIManager::ReceiveVIPLevelGift));
    }
    // Moving between levels reuses the same scroll view, so it is put back to the start for the
    // new content.
    if (GameObject* view = rightsScroll.Get())
        if (auto* scroll = view->GetComponent<ui::ScrollView>())
            scroll->ResetToStart();
}

void payZevUIManager::OnLeftBtnZevClick(const Variant&)
{
    MoveLeft();
}

void payZevUIManager::OnRightBtnZevClick(const Variant&)
{
    MoveRight();
}

void payZevUIManager::MoveLeft()
{
    if (selectedLevel > 1)
        --selectedLevel;
    ZevLoadRightInfo();
}

void payZevUIManager::MoveRight()
{
    if (selectedLevel < maxLevel)
        ++selectedLevel;
    ZevLoadRightInfo();
}

void payZevUIManager::ZevChangeLevel(int32_t next)
{
    if (next == 1)
        MoveRight();
    else
        MoveLeft();
}

void payZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void payZevUIManager::OnStretchZevClick(const Variant& sender)
{
    OnCloseBtnZevClick(sender);
}

bool payZevUIManager::IsNoPay()
{
    return ZevIsNoPay();
}

// True when some level's pack has status 1, the one status that ReceiveVIPLevelGift accepts.
bool payZevUIManager::hasVipReward()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    const List<Ref<ZevVIPLevelGiftItem>> gifts = ZevGetVIPLevelGiftItems(*facade);
    if (!gifts)
        return false;
    for (const Ref<ZevVIPLevelGiftItem>& gift : gifts)
        if (gift && gift->status == 1)
            return true;
    return false;
}

// Has a side effect: with too little gold, or no player data, it opens the recharge offer and
// returns false. Confirming toggles the page, which from the rights page leads to the gift list.
bool payZevUIManager::CheckGold(int32_t needGold)
{
    const ZevPlayerInfo* player = PayPlayer();
    if (player && player->gold >= needGold)
        return true;
    ZevShowAlertView(PayLoc("BuyTitle"), PayLoc("buy_gold"), PayLoc("cancel"), nullptr, PayLoc("sure"),
                     WhileAlive(*this, [this] { OnVipBtnZevClick(Variant()); }), false);
    return false;
}

void payZevUIManager::ReceiveVIPLevelGift(const Ref<ZevVIPLevelGiftItem>& item)
{
    // CheckGold comes last because it may open an alert, which a missing or unclaimable pack must
    // not cause.
    if (!item || item->status != 1 || !CheckGold(item->nowPrice))
        return;
    const int32_t level = item->vipLevel;
    // The claim is sent when the window closed under the alert; only its answer needs the window.
    auto shown =
        WhileAlive(*this,
                   [this, item](bool success, const List<Text>& names)
                   {
                       if (!success)
                           return;
                       ZevLoadRightInfo();
                       ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, item->rewardItems, names,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                   });
    auto onSure = [shown, level]
    {
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        // Taken before the claim is sent, so the names handed to ShowReceivedItems are those from
        // before the reward.
        const List<Text> names = GetAllWuJiangNames(*facade);
        ZevRewardVIPLevelGift(
            *facade, level, [shown, names](bool success) { shown(success, names); }, nullptr);
    };
    ZevShowBuyCountAlertView(PayLoc("BuyTitle"), Text(Format(PayLoc("VIPGiftBuyHint"), {FormatArg(level)})),
                             item->nowPrice, PayLoc("cancel"), nullptr, PayLoc("sure"), onSure, false,
                             Text("ui_com_yuanbao"));
}

// Decides whether a gift may be bought, in this order: local switch, gift type with its gate and
// isCanBuy, SDK mode. Types 0 and 3 ignore isCanBuy; 1, 2 and 5 need it together with an open
// gate; an unlisted type such as 4 ends with neither order nor warning.
void payZevUIManager::ClickOnItem(const Ref<ZevGiftItem>& item)
{
    if (!item)
        return;
    if (IsNoPay())
    {
        StateHooks::showFloat(PayLoc("payfunctionnotopen"), 2.0f, 0.5f);
        return;
    }
    bool start = item->giftType == 0 || item->giftType == 3;
    const char* cantBuy = nullptr;
    const char* wait = nullptr;
    bool gate = false;
    switch (item->giftType)
    {
    case 1:
        gate = CardGate::canBuyMonthCard, cantBuy = "monthCardCantBuy", wait = "monthcardWait";
        break;
    case 2:
        gate = CardGate::canBuyGrowFund, cantBuy = "growthFundCantBuy", wait = "growthFundWait";
        break;
    case 5:
        gate = CardGate::canBuyLifeTimeCard, cantBuy = "lifeTimeCardCantBuy", wait = "lifeTimeCardWait";
        break;
    default:
        break;
    }
    if (cantBuy)
        start = gate && item->isCanBuy;
    if (!start)
    {
        // isCanBuy decides the text: a month card with isCanBuy false gives monthCardCantBuy even
        // if its gate is shut too; with isCanBuy true the shut gate gives monthcardWait.
        if (cantBuy)
            ZevShowWarning(PayLoc("BuyTitle"), PayLoc(item->isCanBuy ? wait : cantBuy), PayLoc("sure"), nullptr, false);
        return;
    }
    if (PayIs3rdSubmit())
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The reply settles the card gates whether the window lives or not: it takes the window's handle.
    ZevStartPayment(*facade, item,
                    [window = Handle<payZevUIManager>(*this), item](const Ref<ZevCheckOrderResp>& resp)
                    { OnPayReply(window, item, resp); });
}

// Closes the gate first, whether or not the payment succeeded, since gates are class-wide and need
// no window. With a live window it then refreshes the row and labels and runs the opener's
// callback. A level-up window follows when the reply succeeded and its oldLevel is below the
// cached level, for example 2 against 3; the old level is its parameter.
void payZevUIManager::OnPayReply(Handle<payZevUIManager> self, const Ref<ZevGiftItem>& item,
                                 const Ref<ZevCheckOrderResp>& resp)
{
    if (item)
    {
        const float now = Time::realTime();
        // Each card case writes the time together with the flag: with an old time RefreshCard
        // would reopen the gate at its next check.
        switch (item->giftType)
        {
        case 5:
            CardGate::canBuyLifeTimeCard = false, CardGate::lastLifeTimeCardTime = now;
            break;
        case 2:
            CardGate::canBuyGrowFund = false, CardGate::lastGrowFundTime = now;
            break;
        case 1:
            CardGate::canBuyMonthCard = false, CardGate::lastMonthCardTime = now;
            break;
        default:
            break;
        }
    }
    // The caches took the reply already; a window closed meanwhile has nothing left to show it on.
    payZevUIManager* window = self.Get();
    if (!window)
        return;
    if (ZevPayItemList* list = window->payList.Get(); list && item)
        list->ZevUpdateValue(item);
    window->ZevLoadValue();
    if (window->onUpdate)
        window->onUpdate();
    const ZevPlayerInfo* player = PayPlayer();
    if (resp && resp->success && player && resp->oldLevel < player->VipLevel)
    {
        auto pars = Pars::New();
        pars.Add(Variant(resp->oldLevel));
        window->ZevShowWindow(Handle<GameObject>(window->gameObject()), Text("ui_win_viplevelup"), pars, false,
                              nullptr);
    }
}

// Presses the first listed gift of type 1 through ClickOnItem, so the usual checks apply; does
// nothing when the list holds none.
void payZevUIManager::ClickMonthCard()
{
    ZevPayItemList* list = payList.Get();
    if (!list || !list->dataValues)
        return;
    for (const Ref<ZevGiftItem>& item : list->dataValues)
        if (item && item->giftType == 1)
        {
            ClickOnItem(item);
            return;
        }
}

void payZevUIManager::ClickLifeTimeCard()
{
    ZevPayItemList* list = payList.Get();
    if (!list || !list->dataValues)
        return;
    for (const Ref<ZevGiftItem>& item : list->dataValues)
        if (item && item->giftType == 5)
        {
            ClickOnItem(item);
            return;
        }
}

// Levels 1 to 9 use the first digit object alone; from 10 to 99 the quotient and remainder by 10
// give the two names, so 15 becomes ui_com_vip1 and ui_com_vip5. Zero or below hides both digits
// and takes the other icon.
void payZevUIManager::BindVipLevel(int32_t vipLevel, GameObject* firstDigit, GameObject* secondDigit, GameObject* icon)
{
    if (vipLevel <= 0)
    {
        SetSprite(icon, "ui_com_vip00", true);
        SetSprite(firstDigit, "", false);
        SetSprite(secondDigit, "", false);
        return;
    }
    SetSprite(icon, "ui_com_vip11", true);
    if (vipLevel < 10)
    {
        SetSprite(firstDigit, "ui_com_vip" + std::to_string(vipLevel), true);
        SetSprite(secondDigit, "", false);
        return;
    }
    SetSprite(firstDigit, "ui_com_vip" + std::to_string(vipLevel / 10), true);
    SetSprite(secondDigit, "ui_com_vip" + std::to_string(vipLevel % 10), true);
}

ZEV_REGISTER_TYPE(payZevUIManager)
    .Base<UIManager>()
    .Handler("OnVipBtnZevClick", &payZevUIManager::OnVipBtnZevClick)
    .Handler("OnLeftBtnZevClick", &payZevUIManager::OnLeftBtnZevClick)
    .Handler("OnRightBtnZevClick", &payZevUIManager::OnRightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &payZevUIManager::OnCloseBtnZevClick)
    .Handler("OnStretchZevClick", &payZevUIManager::OnStretchZevClick);

// The constant exists for its initializer, which makes RegisterWithEngine run during static
// initialization.
const bool payZevUIManager::CardGate::resetWithEngine = RegisterWithEngine();
} // namespace zev
