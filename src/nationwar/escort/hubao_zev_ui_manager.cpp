/*
 * Draws the player's convoy state on the escort home window and turns clicks into server requests
 * or further windows. Opening draws the cached state at once and then asks the server for a fresh
 * one, whose reply runs the same redraw, ZevLoadValue. That redraw sets the power, the price and
 * the slots and starts the power countdown. myResp is the facade's own record and replies are
 * merged into it, so the window fetches it once per opening and afterwards only redraws. Callbacks
 * that could arrive after the window is gone are wrapped in WhileAlive or Weak.
 */
#include "nationwar/escort/hubao_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "nationwar/escort/escort_widgets.h"
#include "nationwar/escort/zev_hu_bao_item_prop.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
using HubaoWindow = hubaoZevUIManager;

namespace
{
using kit::Facade;

// Gives 0 without a facade or player record, so a search with a price then counts as too
// expensive.
int64_t PlayerSilver()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->silver : 0;
}

// CollectReward reads this before the request and again after the reply, and the difference is the
// gain that it reports.
int32_t PlayerGold()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

void RefreshTopBar()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

using escort_widgets::Locked;
using escort_widgets::SetActive;
} // namespace

void HubaoWindow::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    // The indexes follow the order of the template's lists, so a reordered template would bind the
    // wrong widgets. Among the objects, the slots come first, then the countdown at 4 and the VIP
    // panel at 5.
    robPower = At(root, &UILabelContainer::labels, 0);
    time = At(root, &UILabelContainer::labels, 1);
    searchMoney = At(root, &UILabelContainer::labels, 2);
    timeBack = At(root, &UISpriteContainer::sprites, 0);
    searchBtn = At(root, &UIButtonContainer::buttons, 0);
    // Emptied first, so that a second run rebuilds the list instead of appending to it.
    props.clear();
    for (size_t i = 0; i < SlotCount; ++i)
    {
        GameObject* slot = At(root, &ObjectListContainer::pars, i).Get();
        if (!slot)
        {
            // The empty entry holds the place, so that props[i] still belongs to the record at
            // items[i].
            props.emplace_back();
            continue;
        }
        ZevHuBaoItemProp* prop = slot->GetComponent<ZevHuBaoItemProp>();
        props.emplace_back(prop ? *prop : slot->AddComponent<ZevHuBaoItemProp>());
    }
    timeObj = At(root, &ObjectListContainer::pars, 4);
    vipObj = At(root, &ObjectListContainer::pars, 5);
}

void HubaoWindow::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void HubaoWindow::ZevDeActive()
{
    // The window created this camera in the world and not under itself, so it has to destroy it
    // too. Clearing the handle lets ZevDoEnable build a new one the next time.
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    main3DCamera = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    // Ends the binding made in ZevDoEnable, so the top bar stops redrawing a window that is no
    // longer active.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

void HubaoWindow::ZevDoEnable()
{
    UIManager::ZevDoEnable();
    // Enabling can happen again while the camera still exists, and the check keeps it at one
    // camera.
    if (!cfwCam)
    {
        GameObject& camObject = gameObject().world().CreateObject(CameraName);
        Camera& camera = camObject.AddComponent<Camera>();
        // Clears depth only, so what cameras of lower depth have drawn stays visible behind the
        // models.
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 2;
        const int32_t layers[] = {LayerManager::Body(), LayerManager::Weapon(), LayerManager::Default()};
        camera.cullingMask = LayerManager::GetAllLayerMask(layers);
        camera.fieldOfView = 30;
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 300;
        camera.orthographic = false;
        // The camera stands 5.5 units out on the z axis and is turned half round, so it looks back
        // towards the origin, with a tilt of 2 degrees.
        camObject.transform().SetLocalPosition(Vector3{0.1f, 0.9f, 5.5f});
        camObject.transform().SetLocalRotation(Quaternion::Euler(Vector3{-2, 180, 0}));
        cfwCam = Handle<GameObject>(camObject);
        main3DCamera = Handle<Camera>(camera);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    MainSceneHooks::showMainScene(true);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
    {
        // A weak binding, so a top bar that outlives the window does not call into a destroyed
        // object.
        top->BindUpdateOther(Weak(*this, &HubaoWindow::ZevLoadValue));
    }
}

void HubaoWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    // The slots are bound again from the state in hand and no request is sent. The power and the
    // price are not redrawn here.
    ZevBindProps();
}

void HubaoWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
}

void HubaoWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    const ZevHttpWrapper* facade = Facade();
    // The record is shared with the facade. Without a facade it is null, and the redraw then
    // leaves the widgets as they are.
    myResp = facade ? ZevGetHuBaoResp(*facade) : nullptr;
    // Runs once the popup prefabs are cached. onFinished is moved in here and moved on again at
    // the end, so this callback is good for one run only.
    auto cached = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]() mutable
                             {
                                 SetActive(vipObj, false);
                                 // Draws what is already known before asking the server, so the
                                 // window is filled while the request is under way.
                                 ZevLoadValue();
                                 ZevReloadValue();
                                 ZevRuleDialogView::ShowRuleDialogView(&gameObject(), ZevERuleDialogType::HuBao);
                                 // The search includes inactive panels. If there is none, the
                                 // bottom bar is attached to the window itself.
                                 const auto* panel = gameObject().GetComponentInChildren<ui::Panel>(true);
                                 GameObject* parent =
                                     panel ? &const_cast<ui::Panel*>(panel)->gameObject() : &gameObject();
                                 ZevHuoDongBottomView::ZevShow(parent, ZevEHuoDongType::HuBao, std::move(onFinished));
                             });
    // Without a cache the rest of the opening runs at once, so onFinished is still passed on.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached),
                           {"ui_win_receiveditemview", "ui_item_receiveditem", "ui_win_rule"});
    else
        cached();
}

void HubaoWindow::ZevAfterReloadValue()
{
    ZevReloadValue();
}

void HubaoWindow::ZevReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The reply passed to the callback is ignored, because ZevLoadValue reads the merged state
    // from myResp.
    ZevLoadHuBao(*facade, WhileAlive(*this, [this](const Ref<ZevHuBaoResp>&) { ZevLoadValue(); }), nullptr);
}

void HubaoWindow::ZevLoadValue()
{
    if (!myResp)
        return;
    // With 3 points of 5 this gives "[ff5a00]3[-][ffe5d2]/5[-]": the bracketed codes colour the
    // points and the maximum differently.
    SetText(robPower, Format(Text("[ff5a00]{0}[-][ffe5d2]/{1}[-]"),
                             {FormatArg(myResp->robPower), FormatArg(myResp->maxRobPower)}));
    SetText(searchMoney, std::to_string(myResp->searchMoney));
    // With 3 points, 5000 silver and a price of 1000 the button looks available, and with no
    // points it looks off. It still takes clicks either way, so that OnSearchZevClick can tell the
    // player what is missing.
    ZevButtonHelper::ZevSetButtonEnabledOrange(searchBtn.Get(),
                                               myResp->robPower >= 1 && PlayerSilver() >= myResp->searchMoney, true);
    ZevBindProps();
    // Named, so the countdown runs once however often the state is redrawn (the top bar redraws it too).
    if (gameObject().activeInHierarchy())
        StartRoutine(PowerRoutine, ShowPowerTime(Handle<HubaoWindow>(*this)));
}

void HubaoWindow::ZevBindProps()
{
    // Without a state the count is 0 and each slot is hidden.
    const List<Ref<ZevHuBaoItem>> items = myResp ? myResp->items : List<Ref<ZevHuBaoItem>>();
    const size_t count = items ? items.Count() : 0;
    // One callback serves all slots. Each click passes on the slot's own record, so no index has
    // to be remembered.
    auto click = Weak(*this, &HubaoWindow::OnItemZevClick);
    for (size_t i = 0; i < props.size(); ++i)
    {
        ZevHuBaoItemProp* prop = props[i].Get();
        if (!prop)
            continue;
        // A reply with fewer slots leaves the others out rather than showing stale ones.
        prop->gameObject().SetActive(i < count);
        if (i < count)
            prop->ZevBindValue(items[i], click);
    }
}

// Works through a handle instead of the bare object, because the window may be destroyed during a
// wait. The loop condition checks the handle after each one.
Routine HubaoWindow::ShowPowerTime(Handle<HubaoWindow> self)
{
    while (self)
    {
        // Read again on each round, so a point gained in the meantime counts: when 4 of 5 becomes
        // 5 of 5, the next round hides the countdown, narrows the background and ends. The next
        // ZevLoadValue starts the routine afresh.
        const Ref<ZevHuBaoResp> resp = self->myResp;
        if (!resp || resp->robPower >= resp->maxRobPower)
        {
            SetActive(self->timeObj, false);
            if (ui::Sprite* back = self->timeBack.Get())
                back->SetWidth(FullPowerWidth);
            co_return;
        }
        self->ZevShowTime();
        co_await WaitSeconds(1.0f);
    }
}

void HubaoWindow::ZevShowTime()
{
    // Repeats the routine's check, so a direct call at full power does not bring the countdown
    // back.
    if (!myResp || myResp->robPower >= myResp->maxRobPower)
        return;
    SetActive(timeObj, true);
    if (ui::Sprite* back = timeBack.Get())
        back->SetWidth(CountdownWidth);
    const ZevHttpWrapper* facade = Facade();
    // The remaining time is in milliseconds, so 1799000 reads 00:29:59. Without a facade the
    // countdown is given 0.
    SetText(time, mainZevUIManager::CountdownText(facade ? facade->NextRobPowerTime() : 0));
}

void HubaoWindow::OnItemZevClick(const Ref<ZevHuBaoItem>& item)
{
    if (!item)
        return;
    // Checked before the status, so a locked slot shows the VIP panel even when its convoy has
    // arrived.
    if (Locked(*item))
    {
        SetActive(vipObj, true);
        return;
    }
    // A status outside these three matches no case, and the click does nothing.
    switch (static_cast<ZevEHuBaoStatus>(item->status))
    {
    case ZevEHuBaoStatus::Done:
        CollectReward(item);
        return;
    case ZevEHuBaoStatus::Started:
        ZevShowWindow(Self(), Text("ui_win_hubaoitemdetail"), Pars{Variant::Shared(item)}, true, nullptr);
        return;
    case ZevEHuBaoStatus::NotStart:
    {
        // The detail window also gets a way to redraw this one, held weakly in case this window
        // goes first.
        ZevShowWindow(Self(), Text("ui_win_hubaodetail"),
                      Pars{Variant::Shared(item), ActionPar(Weak(*this, &HubaoWindow::ZevLoadValue))}, true, nullptr);
        return;
    }
    }
}

void HubaoWindow::CollectReward(const Ref<ZevHuBaoItem>& item)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the request, because the reply brings a new record for the slot. A goods convoy
    // of type 2 comes back as an idle slot of type 0, and reading the type then would list silver
    // instead.
    const int32_t itemType = item->type;
    const int32_t goldBefore = PlayerGold();
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetHuBaoReward(*facade, item->pos,
                      WhileAlive(*this,
                                 [this, itemType, goldBefore, names](const Ref<ZevHuBaoRewardResp>& reply)
                                 {
                                     // A refused collection is no gain: redraw the merged state and report nothing.
                                     if (!reply || !reply->success)
                                     {
                                         ZevLoadValue();
                                         return;
                                     }
                                     // Read after the reply has been merged. A balance that went
                                     // from 100 to 120 is reported as a gain of 20 with the new
                                     // total of 120, and an unchanged one is not reported.
                                     const int32_t gold = PlayerGold();
                                     if (gold > goldBefore)
                                         if (GenSDKHelper* sdk = GenSDKHelper::instance())
                                             sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore,
                                                       Text("HuBaoReward"), gold);
                                     ZevLoadValue();
                                     RefreshTopBar();
                                     // Hands over the popup of an earlier collection, if there was
                                     // one. The callback keeps the view it is given, and an empty
                                     // view leaves the old handle alone.
                                     ShowReceivedItems(Self(), this->viewObj, getRewardItems(itemType, *reply), names,
                                                       WhileAlive(*this,
                                                                  [this](Handle<GameObject> view)
                                                                  {
                                                                      if (view)
                                                                          viewObj = view;
                                                                  }),
                                                       false);
                                 }),
                      nullptr);
}

List<Ref<ZevRewardItem>> HubaoWindow::getRewardItems(int32_t itemType, const ZevHuBaoRewardResp& resp)
{
    // The list has two entries in a fixed order, gold first, and neither is left out when its
    // count is 0.
    auto items = List<Ref<ZevRewardItem>>::New();
    auto gold = MakeRef<ZevRewardItem>();
    gold->itemName = Text("money_gold");
    gold->count = resp.rewardGold;
    items.Add(gold);
    auto goods = MakeRef<ZevRewardItem>();
    switch (static_cast<ZevEHuBaoType>(itemType))
    {
    case ZevEHuBaoType::Exp:
        goods->itemName = Text("item_xiaohao_jingyan_3");
        break;
    case ZevEHuBaoType::Item:
        goods->itemName = Text("money_hb");
        break;
    // Covers the silver convoy, type 0, and any type not named above.
    default:
        goods->itemName = Text("money_silver");
        break;
    }
    goods->count = resp.rewardVal;
    items.Add(goods);
    return items;
}

bool HubaoWindow::ShowHint(const Variant&)
{
    // Only direct children are searched, so the rule dialog must hang right under the window to be
    // found. A dialog that is missing or hidden lets the hint show.
    for (Transform* child : transform().children())
        if (child->gameObject().name == "ui_win_ruledialog" && child->gameObject().activeInHierarchy())
            return false;
    return true;
}

void HubaoWindow::OnVipCloseZevClick(const Variant&)
{
    SetActive(vipObj, false);
}

void HubaoWindow::OnVipStretchZevClick(const Variant& sender)
{
    OnVipCloseZevClick(sender);
}

void HubaoWindow::OnVipBtnZevClick(const Variant&)
{
    // The panel is hidden even if there is no top bar to take the player further.
    SetActive(vipObj, false);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->AddGold(Self());
}

void HubaoWindow::OnRuleZevClick(const Variant&)
{
    // Passes the rule view from an earlier click, and the callback stores the one it gets. A null
    // answer keeps the old handle.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::HuBao,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void HubaoWindow::OnRuleCloseZevClick(const Variant&)
{
    // The view is only hidden and ruleObj keeps it, so the next click on the rules can pass it on
    // again.
    SetActive(ruleObj, false);
}

void HubaoWindow::OnSearchZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!myResp)
        return;
    // The price is noted before the request, because the reply can change it. If 1000 was paid and
    // the next search costs 1200, the report below must still say 1000.
    const int32_t cost = myResp->searchMoney;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    // The top bar does the check when there is one, and otherwise the balance is compared here.
    // Silver is checked before power, so a player short of both is stopped at this line.
    if (top ? !top->CheckSilver(cost) : PlayerSilver() < cost)
        return;
    // With no robbing power this tells the player so, and no request is sent.
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckRobPower(myResp->robPower)))
        return;
    ZevHuBaoSearch(*facade, Text(""),
                   WhileAlive(*this,
                              [this, cost](const Ref<ZevHuBaoSearchResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  // A refusal only shows the toast: no silver is reported and no
                                  // window opens.
                                  if (!reply->success)
                                  {
                                      kit::Toast("hubaosearchfail");
                                      return;
                                  }
                                  GenSDKHelper::ReportItemUse(Text("Silver"), cost);
                                  ZevLoadValue();
                                  // The search window receives the reply, the shared state and the
                                  // number of levels to go back, and it has to read them in this
                                  // order.
                                  ZevShowWindow(
                                      Self(), Text("ui_win_hubaosearch"),
                                      Pars{Variant::Shared(reply), Variant::Shared(myResp), Variant(SearchBackLevels)},
                                      true, nullptr);
                                  RefreshTopBar();
                              }),
                   nullptr);
}

void HubaoWindow::OnRobRecordZevClick(const Variant&)
{
    ZevShowWindow(Self(), Text("ui_win_hubaorobrecord"), Pars::New(), true, nullptr);
}

void HubaoWindow::OnStoreZevClick(const Variant&)
{
    ZevTransTo(Self(), Text("ui_win_store"), Pars{Variant(std::string("hb"))}, false, nullptr);
}

void HubaoWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

// Makes the handlers callable by their names, so renaming a string here breaks its callers without
// a compile error. ShowHint needs the wrapper because it returns an answer, and a call without
// arguments gets an empty Variant.
ZEV_REGISTER_TYPE(hubaoZevUIManager)
    .Base<UIManager>()
    .Handler("OnVipCloseZevClick", &hubaoZevUIManager::OnVipCloseZevClick)
    .Handler("OnVipStretchZevClick", &hubaoZevUIManager::OnVipStretchZevClick)
    .Handler("OnVipBtnZevClick", &hubaoZevUIManager::OnVipBtnZevClick)
    .Handler("OnRuleZevClick", &hubaoZevUIManager::OnRuleZevClick)
    .Handler("OnRuleCloseZevClick", &hubaoZevUIManager::OnRuleCloseZevClick)
    .Handler("OnSearchZevClick", &hubaoZevUIManager::OnSearchZevClick)
    .Handler("OnRobRecordZevClick", &hubaoZevUIManager::OnRobRecordZevClick)
    .Handler("OnStoreZevClick", &hubaoZevUIManager::OnStoreZevClick)
    .Handler("OnCloseBtnZevClick", &hubaoZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(hubaoZevUIManager&, std::span<const Variant>)>(
                             [](hubaoZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
