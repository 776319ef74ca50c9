/*
 * Runs the window of a gift that can be claimed once its delay is over. Opening stores the gift,
 * gets the row asset cached, then binds the tab, the general's name and the reward rows before
 * setting the button and countdown. The countdown routine reads the delay from the shared gift
 * every second and, when it reaches zero, goes back through ZevLoadGift to open the claim. A claim
 * reply looks up its tab again and takes the same path, so the button's state and text are decided
 * in ZevLoadGift alone.
 */
#include "events/gifts/tomorrow_gift_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using TomorrowGiftWindow = TomorrowGiftZevUIManager;
using namespace events;

namespace
{
// A missing gift gives 0, which the callers here treat as no time left to wait.
int64_t DelayOf(const Ref<ZevConditionGiftResp>& gift)
{
    return gift ? gift->delayTime : 0;
}
} // namespace

// Hours are not wrapped at 24, unlike in timedgift::Clock, because the text has no day count
// beside it. 93,907,000 ms is 93,907 s: 26 full hours, 1565 % 60 = 5 minutes and 7 seconds, so
// "26:05:07".
std::string TomorrowGiftWindow::TotalHours(int64_t ms)
{
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    auto two = [](int64_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
    return Format("{0}:{1}:{2}",
                  {FormatArg(two(seconds / 3600)), FormatArg(two(seconds / 60 % 60)), FormatArg(two(seconds % 60))});
}

void TomorrowGiftWindow::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    btnGetFirstPay = services::ObjectAt(root, 0);
    scrollObj = services::ObjectAt(root, 1);
    showSkillBtn = services::ObjectAt(root, 2);
    desp = services::LabelAt(root, 0);
    btnDesp = services::LabelAt(root, 1);
    fx = jiangli::FxAt(root, 0);
    rewardFx = jiangli::FxAt(root, 1);
    if (GameObject* holder = scrollObj.Get())
    {
        // A list component already on the holder is reused, so the holder does not end up with
        // two.
        auto* existing = holder->GetComponent<ZevReceivedItemScrollList>();
        receiveList =
            Handle<ZevReceivedItemScrollList>(existing ? *existing : holder->AddComponent<ZevReceivedItemScrollList>());
    }
}

void TomorrowGiftWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Opened without parameters, the window has a null curResp; ZevBindValue then uses an empty
    // tab and DelayOf gives 0.
    curResp = pars && pars.Count() > 0 ? pars[0].AsShared<ZevConditionGiftResp>() : nullptr;
    // The order matters: ZevLoadGift reads items, and the countdown it starts reads wuJiangName,
    // both of which ZevBindValue sets. Without a cache the same callback runs directly, so the
    // window is still filled.
    auto loaded = WhileAliveThen(
        *this,
        [this]
        {
            ZevBindValue();
            ZevLoadGift();
        },
        onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "TomorrowGift", nullptr, std::move(loaded), {"ui_item_receiveditem"});
    else
        loaded();
}

void TomorrowGiftWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    for (const Handle<UI3DFX>& effect : {fx, rewardFx})
        if (UI3DFX* played = effect.Get())
            played->Play();
}

void TomorrowGiftWindow::ZevDoAfterEnable()
{
    // A click on the background goes through the close button's handler, so both ways out behave
    // alike.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void TomorrowGiftWindow::ZevBindValue()
{
    // Only the first tab is shown. A gift without tabs gets an empty one, so the loop and the list
    // update below still have a reward list to read.
    items = curResp && curResp->conditionGiftTabs && curResp->conditionGiftTabs.Count() > 0
                ? curResp->conditionGiftTabs[0]
                : MakeRef<ZevConditionGiftTab>();
    for (const Ref<ZevRewardItem>& item : items->rewardItems)
        if (item && item->itemName.str().starts_with("soul_"))
        {
            // The prefix "soul_" is 5 characters long, so "soul_caocao" gives "caocao". The break
            // lets the first soul reward decide when there are several.
            wuJiangName = Text(item->itemName.str().substr(5));
            break;
        }
    SetActive(showSkillBtn, !wuJiangName.IsNull() && !wuJiangName.str().empty());
    ZevReceivedItemScrollList* list = receiveList.Get();
    if (!list)
        return;
    list->UpdateList(items->rewardItems, 0, false);
    for (const Handle<GameObject>& row : list->ZevItems())
    {
        // The callback keeps a handle to the row's component, not a pointer, so it can find out
        // whether the component still exists when the atlas arrives.
        const Handle<ZevReceivedItemProp> prop =
            row ? Handle<ZevReceivedItemProp>(row->GetComponent<ZevReceivedItemProp>()) : Handle<ZevReceivedItemProp>();
        auto frame = [prop](std::shared_ptr<const Atlas>)
        {
            if (ZevReceivedItemProp* p = prop.Get())
                if (ui::Sprite* sprite = p->itemFrame.Get())
                {
                    sprite->atlas = "atlas_general";
                    sprite->spriteName = "ui_com_wupincheng1";
                    sprite->MakePixelPerfect();
                }
        };
        // The callback ignores its atlas argument and sets the frame by name, which is why it can
        // also be called with nullptr when there is no manager.
        if (AtlasManager* atlases = AtlasManager::instance())
            atlases->LoadAtlas(Text("atlas_general"), frame);
        else
            frame(nullptr);
    }
    list->Reposition();
    const auto rows = list->ZevItems();
    if (UI3DFX* effect = rewardFx.Get(); effect && !rows.empty() && rows[0])
    {
        // The effect is moved under the first reward row, and its offset is set afterwards so that
        // it counts from that row. With no rows it stays where it was.
        effect->gameObject().transform().SetParent(&rows[0]->transform(), false);
        effect->gameObject().transform().SetLocalPosition({0, 20, 0});
    }
}

// Can be called repeatedly: on opening, when the countdown ends and after a claim reply. The
// running countdown is stopped first, so two routines never write the same label.
void TomorrowGiftWindow::ZevLoadGift()
{
    StopRoutine("TomarrowGiftTime");
    const int64_t delay = DelayOf(curResp);
    // The button is set before the early returns below, so it follows the delay even while the
    // window is inactive or the gift has been received.
    ZevButtonHelper::ZevSetButtonEnabledOrange(btnGetFirstPay.Get(), delay <= 0, false);
    if (!gameObject().activeInHierarchy())
        return;
    // Status 2 marks a received gift; it gets its own button text and starts no countdown.
    if (items && items->status == 2)
    {
        SetText(btnDesp, kit::Loc("TomorrowGift_received"));
        return;
    }
    if (delay <= 0)
        SetActive(desp, false);
    else
    {
        SetActive(desp, true);
        StartRoutine("TomarrowGiftTime", TomarrowGiftTime(Handle<TomorrowGiftWindow>(*this)));
    }
    SetText(btnDesp, kit::Loc("TomorrowGift_receive"));
}

// Static and given a handle, because the window may be gone after any wait. Each pass resolves the
// handle again and reads the delay anew, so changes to the shared gift show up within a second.
Routine TomorrowGiftWindow::TomarrowGiftTime(Handle<TomorrowGiftWindow> self)
{
    for (;;)
    {
        TomorrowGiftWindow* w = self.Get();
        if (!w || DelayOf(w->curResp) <= 0 || !w->gameObject().activeInHierarchy())
            break;
        SetText(w->desp,
                Format(kit::Loc("TomorrowGift_tips"), {FormatArg(TotalHours(DelayOf(w->curResp))),
                                                       FormatArg(ZevDropHelper::ZevDropTitle(w->wuJiangName).str())}));
        co_await WaitSeconds(1);
    }
    // The loop also ends when the window closes or turns inactive; only a delay that has run out
    // reloads the gift. With the delay at 0, ZevLoadGift hides the label and starts no new
    // countdown.
    if (TomorrowGiftWindow* w = self.Get(); w && DelayOf(w->curResp) <= 0)
        w->ZevLoadGift();
}

void TomorrowGiftWindow::ZevInitFirstPayGift()
{
    ZevBindValue();
    ZevLoadGift();
}

void TomorrowGiftWindow::OnReceiveZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!items || !facade)
        return;
    if (items->status == 2)
    {
        kit::Toast("TomorrowGift_received");
        return;
    }
    // Taken before the request goes out, so the popup receives the names as they stood before the
    // claim.
    const List<Text> names = GetAllWuJiangNames(*facade);
    // Copied because items may point at another tab by the time the reply comes; the id finds the
    // claimed one again.
    const int32_t tradeId = items->tradeId;
    ZevBuyConditionGift(*facade, items,
                        WhileAlive(*this,
                                   [this, names, tradeId](const Ref<ConditionalRewardResp>& reply)
                                   {
                                       if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                           bar->UpdateValueWithOutOther();
                                       // Done for refused replies too, since the gift's tabs may
                                       // have changed in the meantime. If no tab has the id, items
                                       // stays as it is.
                                       if (curResp)
                                           for (const Ref<ZevConditionGiftTab>& tab : curResp->conditionGiftTabs)
                                               if (tab && tab->tradeId == tradeId)
                                               {
                                                   items = tab;
                                                   break;
                                               }
                                       // Must follow the lookup, because it reads the status of
                                       // the tab that items now points at.
                                       ZevLoadGift();
                                       if (reply && reply->success && items)
                                           jiangli::ShowReceivedOver(*this, viewObj, items->rewardItems, names);
                                   }),
                        nullptr);
}

void TomorrowGiftWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void TomorrowGiftWindow::OnShowSkillBtnZevClick(const Variant&)
{
    // Without a general there is no name to pass on, so the click does nothing.
    if (wuJiangName.IsNull() || wuJiangName.str().empty())
        return;
    auto pars = Pars::New();
    pars.Add(Variant(wuJiangName.str()));
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_showskill"), pars, true, nullptr);
}

ZEV_REGISTER_TYPE(TomorrowGiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnReceiveZevClick", &TomorrowGiftZevUIManager::OnReceiveZevClick)
    .Handler("OnCloseBtnZevClick", &TomorrowGiftZevUIManager::OnCloseBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &TomorrowGiftZevUIManager::OnShowSkillBtnZevClick);
} // namespace zev
