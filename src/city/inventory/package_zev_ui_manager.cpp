/*
 * Runs the inventory screen: it binds the template's objects to panels, loads the held items into
 * a shared PackageWindowState, and turns tab, item and button clicks into use, batch-use,
 * choose-reward and sell requests. ZevInitOther comes first, because it fills the handles and
 * callbacks that showing the screen and handling clicks depend on. Clicks on an item store it as
 * the state's current item, and the use and sell handlers read it from there when pressed. Replies
 * to use and sell requests capture the state record instead of the screen, so they do not depend
 * on the window still being there.
 */
#include "city/inventory/package_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/fight_soul_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/inventory/horse_talent_custom_window.h"
#include "city/inventory/package_choose_reward_list.h"
#include "city/inventory/package_replies.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_package_content_list.h"
#include "city/inventory/zev_package_left_info_prop.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "city/inventory/zev_package_use_detail_prop.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/toggle.h"
#include "gamedata/state/sys_info_rules.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev
{
namespace
{
using kit::Facade;

// Accepts null, so callers can pass the result of a handle's Get without checking it first.
void Show(GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

/// The component of a template part, added when the template leaves it out.
template <class T> Handle<T> Part(const Handle<GameObject>& object)
{
    // An empty handle passes through as an empty handle, which lets BindTemplate ask for parts a
    // shorter template does not have. A component already on the object wins over a new one, so
    // its settings from the template are kept.
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (T* found = o->GetComponent<T>())
        return Handle<T>(*found);
    return Handle<T>(o->AddComponent<T>());
}

// The two prefixes match at the start of the id and the stone is compared as a whole:
// "soul_wujiang_a" is refused, while "horsesoul_red" passes because "soul_" is not at its start.
bool CanSell(const Text& itemId)
{
    return !HasPrefix(itemId, "soul_") && !HasPrefix(itemId, "jiangling_") &&
           itemId.view() != ConsumeGoodItems::inheritStone;
}
} // namespace

// The state exists from construction on, because ZevInitOther and the handlers write through it
// without a null check.
packageZevUIManager::packageZevUIManager() : state(MakeRef<PackageWindowState>()) {}

void packageZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    // Has to come before the callbacks below, which are attached through the handles it fills. A
    // handle that is still empty is skipped, and that part then gets no callback.
    BindTemplate();
    state->window = Handle<GameObject>(gameObject());
    if (ZevPackageContentList* grid = state->grid.Get())
        grid->SetOnDetailZevClick(Weak(*this, &packageZevUIManager::OnItemZevClick));
    if (ZevHorsePackageList* grid = horsePackageContentList.Get())
        grid->SetOnDetailZevClick(Weak(*this, &packageZevUIManager::OnHorseItemZevClick));
    if (PackageChooseRewardList* list = state->chooseList.Get())
        list->SetOnDetailZevClick(Weak(*this, &packageZevUIManager::ZevOnChooseItemClick));
    // The page table passes the tab index and the page object; the index alone decides what is
    // shown.
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow =
            WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { ZevOnPageChanged(index); });
    // The state holds these screen steps as callbacks, so code that has just the state can open
    // the talent panel, fill the preview, reset the toggles or refresh the hints. Pending replies
    // can keep the state longer than the screen, which is why the lambdas with a raw this are
    // wrapped in WhileAlive.
    state->showHorseTalent = WhileAlive(*this,
                                        [this](const Ref<ZevHorseTalentCustom>& horse, bool isReceived)
                                        {
                                            if (GameObject* panel = horseTalentPanel.Get())
                                                panel->SetActive(true);
                                            if (HorseTalentCustomWindow* talent = horseTalentCustomWindow.Get())
                                                talent->ZevBindValue(horse, isReceived);
                                        });
    state->showPreview = WhileAlive(*this,
                                    [this](const List<Ref<ZevRewardItem>>& entries)
                                    {
                                        ZevReceivedItemScrollList* list = horseRewardList.Get();
                                        if (!list)
                                            return;
                                        list->UpdateList(entries, 0);
                                        list->Reposition();
                                    });
    state->resetToggles = Weak(*this, &packageZevUIManager::ResetToggle);
    state->refreshHints = Weak(*this, &packageZevUIManager::LoadHint);
}

void packageZevUIManager::BindTemplate()
{
    GameObject& self = gameObject();
    // The tabs come from a container of their own and are bound before the early return below, so
    // they work even when the template has no object list.
    if (const auto* tables = self.GetComponent<UIPageTableContainer>(); tables && !tables->pageTables.empty())
        pageTable = tables->pageTables[0];
    const auto* container = self.GetComponent<ObjectListContainer>();
    // Returning here leaves handles already set in the state untouched. The test fixture depends
    // on this, since it assigns its panels before calling ZevInitOther.
    if (!container)
        return;
    const std::vector<Handle<GameObject>>& objects = container->pars;
    // An index past the end gives an empty handle instead of reading outside the vector.
    const auto object = [&objects](std::size_t i) { return i < objects.size() ? objects[i] : Handle<GameObject>(); };
    state->grid = Part<ZevPackageContentList>(object(0));
    state->leftInfo = Part<ZevPackageLeftInfoProp>(object(1));
    state->sellDetail = Part<ZevPackageSellDetailProp>(object(2));
    // With exactly 17 objects the last index is 16, so there is no batch-use panel. An empty
    // useDetail is what later makes ZevBatchUse send directly instead of opening a panel.
    if (objects.size() > 17)
        state->useDetail = Part<ZevPackageUseDetailProp>(object(17));
    // 19 objects are enough to continue, though just index 18 exists then; the lookups from 19 to
    // 27 come back empty and those parts stay unset.
    if (objects.size() <= 18)
        return;
    horsePackageContentList = Part<ZevHorsePackageList>(object(18));
    // Screen and state share one horse grid: the screen hides it on item pages, and the state can
    // reach it without the screen.
    state->horseGrid = horsePackageContentList;
    horseRewardList = Part<ZevReceivedItemScrollList>(object(19));
    sureDecompose = object(20);
    chooseDecompose = object(21);
    // The order of this array fixes the template slots: green is 22, blue 23 and purple 24.
    // GetComponent is used directly here, so a missing Toggle is not added the way Part would add
    // one.
    Handle<ui::Toggle>* toggles[] = {&greenHorseToggle, &blueHorseToggle, &purpleHorseToggle};
    for (std::size_t i = 0; i < std::size(toggles); ++i)
        if (GameObject* toggle = object(22 + i).Get())
            *toggles[i] = Handle<ui::Toggle>(toggle->GetComponent<ui::Toggle>());
    state->choosePanel = object(25);
    state->chooseList = Part<PackageChooseRewardList>(object(26));
    horseTalentPanel = object(27);
    // Object 27 serves twice, as the panel to show and hide and as the carrier of the talent
    // component.
    horseTalentCustomWindow = Part<HorseTalentCustomWindow>(object(27));
}

void packageZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The first parameter may be the action to run when the screen closes. If there are no
    // parameters or the first is not an action, the earlier backAction stays in place.
    if (pars && pars.Count() > 0)
        if (Action action = ParAction(pars[0]))
            backAction = std::move(action);
    Ref<ZevPackagePlayerItems> items;
    // The callback fills a local by reference and the result is copied right below, so this relies
    // on the listing being answered within the call. Without a facade the items stay null.
    if (ZevHttpWrapper* facade = Facade())
        ZevlistPackageItems(
            *facade, [&items](const Ref<ZevPackagePlayerItems>& listed) { items = listed; }, nullptr);
    // Page, selection and item list are reset before ZevinitInfo builds the page from them;
    // otherwise the last visit's page or item would carry over. The items are captured by value,
    // because this may run after the function has returned.
    auto cached = WhileAliveThen(
        *this,
        [this, items]
        {
            currentType = ETABTYPE::ALL;
            state->pageIndex = 0;
            state->currentItem = nullptr;
            state->all = items;
            state->ZevinitInfo(true);
            LoadHint();
        },
        onFinished);
    ObjectCache* cache = ObjectCache::instance();
    // Without a cache the step runs at once, so the screen is still filled.
    if (!cache)
    {
        cached();
        return;
    }
    cache->CacheAssets(nullptr, std::move(cached),
                       std::vector<std::string>(std::begin(CachedTemplates), std::end(CachedTemplates)));
}

void packageZevUIManager::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
}

void packageZevUIManager::ZevDoShowUI()
{
    BaseZevUIManager::ZevDoShowUI();
    if (ZevPackageContentList* grid = state->grid.Get())
        grid->Reposition();
}

packageZevUIManager::ETABTYPE packageZevUIManager::TabOf(int32_t index)
{
    // The enum value is one below the tab index for 2 to 8, for example tab 4 gives CAILIAO, which
    // is 3. Index 1 falls to the default like any unknown index, so a plain cast from the index
    // would be wrong.
    switch (index)
    {
    case 2:
        return ETABTYPE::WUPIN;
    case 3:
        return ETABTYPE::XIAOHAOPIN;
    case 4:
        return ETABTYPE::CAILIAO;
    case 5:
        return ETABTYPE::JIANGHUN;
    case 6:
        return ETABTYPE::JIANGLING;
    case 7:
        return ETABTYPE::Horse;
    case 8:
        return ETABTYPE::horseSoul;
    default:
        return ETABTYPE::ALL;
    }
}

void packageZevUIManager::ZevOnPageChanged(int32_t index)
{
    currentType = TabOf(index);
    // Just the type changes for this tab; the page index, the listed items and both grids stay as
    // the previous page left them.
    if (currentType == ETABTYPE::horseSoul)
        return;
    if (currentType == ETABTYPE::Horse)
    {
        // The horse page is stored under its own constant, not under the tab index, and it is set
        // before the horse data is drawn or requested.
        state->pageIndex = PackageWindowState::HorsePage;
        if (ZevPackageContentList* grid = state->grid.Get())
            grid->gameObject().SetActive(false);
        // Once the horses have been loaded, later visits redraw from the state instead of
        // requesting them again.
        if (initedHorse)
            state->ZevUpdateHorseValue();
        else
            ZevGetHorseInfo();
        return;
    }
    // The state filters by tab index; every page past the known ones shows everything.
    state->pageIndex = currentType == ETABTYPE::ALL ? 0 : index;
    // The page index is the raw tab index here, not the enum value: tab 4 stores 4, while tab 1 or
    // 9 maps to ALL and stores 0.
    if (ZevPackageContentList* grid = state->grid.Get())
        grid->gameObject().SetActive(true);
    if (ZevHorsePackageList* grid = horsePackageContentList.Get())
        grid->gameObject().SetActive(false);
    state->ZevinitInfo(true);
}

// A null item is accepted and becomes the current item, after which the use and sell handlers
// return early. The check mark in the grid is moved just for an item with an id. An open
// received-items popup is hidden first.
void packageZevUIManager::OnItemZevClick(const Ref<ZevPackageItemInfo>& item)
{
    if (GameObject* view = state->receivedView.Get(); view && view->activeSelf())
        view->SetActive(false);
    state->currentItem = item;
    if (ZevPackageLeftInfoProp* panel = state->leftInfo.Get())
        panel->ZevBindValue(item);
    if (ZevPackageContentList* grid = state->grid.Get(); grid && item && !item->itemId.view().empty())
        grid->SetZevCheckedValue(item);
}

void packageZevUIManager::ZevOnChooseItemClick(const Ref<ZevRewardItem>& item)
{
    // Stored even when the reward has no name; OnSureChooseRewardZevClick tests the name before
    // sending. This field is the pick it falls back on when the screen has no choice list.
    state->chosenReward = item;
    if (PackageChooseRewardList* list = state->chooseList.Get(); list && item && !item->itemName.view().empty())
        list->SetZevCheckedValue(item);
}

bool packageZevUIManager::IsFightSoulBox(const Text& itemId)
{
    // Both conditions are needed, because the experience boxes share the prefix: "box_fightsoul_1"
    // passes and "box_fightsoulexp_1" does not.
    return HasPrefix(itemId, "box_fightsoul") && itemId.view().find("fightsoulexp") == std::string_view::npos;
}

int32_t packageZevUIManager::FightSoulLimit() const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, 0);
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(facade->State());
    // With no VIP record the limit is 0, so the held count reaches it at once and fight-soul boxes
    // are treated as full.
    return vip ? vip->vipFightSoulNum : 0;
}

int32_t packageZevUIManager::FightSoulHeld() const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, 0);
    return ZevZevFightSoulCount(*facade);
}

void packageZevUIManager::ShowChoices(const List<Ref<ZevRewardItem>>& choices, bool isBatch)
{
    Show(state->choosePanel.Get(), true);
    if (PackageChooseRewardList* list = state->chooseList.Get())
    {
        list->UpdateList(choices, 0);
        list->Reposition();
    }
    // Remembered until the player confirms, when it decides between a use count of 1 and the batch
    // panel's total.
    state->isBatchChoose = isBatch;
}

// The cases are tried in order and the first match ends the click: experience items open the
// general window, boxes with choices open the choose panel, and a fight-soul box at the limit
// shows a toast. What is left is sent as a single use.
void packageZevUIManager::OnUseBtnZevClick(const Variant&)
{
    const Ref<ZevPackageItemInfo> item = state->currentItem;
    ZevHttpWrapper* facade = Facade();
    if (!item || item->itemId.view().empty() || !facade)
        return;
    if (item->itemType == static_cast<int32_t>(ZevEItemType::JINGYAN))
    {
        // Captured by value, since the callback runs after this handler's locals are gone. Other
        // items of the experience type open the window without the level-up step.
        const bool toLevelUp = HasPrefix(item->itemId, "item_xiaohao_jingyan_");
        ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_wujiangdetail"), Pars::New(), true,
                        [toLevelUp]
                        {
                            // The current window is compared by name so that the level-up click
                            // goes nowhere if a different window is open by the time this runs.
                            UIController* controller = UIController::instance();
                            if (!toLevelUp || !controller || controller->currentWindow.view() != "ui_win_wujiangdetail")
                                return;
                            // The general detail window lives above this library: reached by name.
                            if (UIManager* detail = controller->uiManager.Get())
                                detail->Invoke(Variant(), Text("ClickLevelup"));
                        });
        return;
    }
    if (item->rewardItems && item->rewardItems.Count() > 0)
    {
        ShowChoices(item->rewardItems, false);
        return;
    }
    // With a limit of 5, holding 5 shows the toast and holding 4 lets the box be used.
    if (IsFightSoulBox(item->itemId) && FightSoulHeld() >= FightSoulLimit())
    {
        kit::ToastText(kit::LocFormat("huntsoulfull", FightSoulLimit()));
        return;
    }
    // Count and id are copied before sending, because the reply updates the same item object; its
    // count may already be lower when OnUse compares.
    const int32_t before = item->count;
    const Text id = item->itemId;
    // Collected before the request goes out, so the reply code has the names as they stood before
    // the new items arrived.
    state->allWuJiangNames = GetAllWuJiangNames(*facade);
    const Ref<PackageWindowState> s = state;
    ZevuseItem(
        *facade, id, false,
        [s, before, id](const Ref<ZevPackageResp>& reply) { PackageReplies::OnUse(s, before, id, reply); }, nullptr);
}

void packageZevUIManager::OnBatchUseBtnZevClick(const Variant&)
{
    const Ref<ZevPackageItemInfo> item = state->currentItem;
    if (!item || item->itemId.view().empty())
        return;
    const int32_t limit = FightSoulLimit();
    const int32_t held = FightSoulHeld();
    const bool fightSoul = IsFightSoulBox(item->itemId);
    // Checked before any panel opens, so a full store ends the click even when the batch-use panel
    // exists.
    if (fightSoul && held >= limit)
    {
        kit::ToastText(kit::LocFormat("tongtian_soulfull", limit));
        return;
    }
    // Asks just when there is no panel; with one, the amount is not known yet and
    // OnconfirmBatchUseZevClick asks instead. With limit 5 and 3 held the room is 2, so 2 boxes
    // already ask and 1 box goes straight on.
    if (!state->useDetail && fightSoul && item->count >= limit - held)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::LocFormat("tongtian_soulfull", limit), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"), Weak(*this, &packageZevUIManager::ZevBatchUse), false);
        return;
    }
    ZevBatchUse();
}

void packageZevUIManager::ZevBatchUse()
{
    // With a panel nothing is sent yet: the player picks a total, and the confirm button goes on
    // from there. Without one, a batch request with a count of 1 goes out.
    if (ZevPackageUseDetailProp* panel = state->useDetail.Get())
    {
        panel->gameObject().SetActive(true);
        panel->ZevBindValue(state->currentItem);
        return;
    }
    SendBatch(1);
}

void packageZevUIManager::SendBatch(int32_t count)
{
    ZevHttpWrapper* facade = Facade();
    const Ref<ZevPackageItemInfo> item = state->currentItem;
    ZEV_FAIL_NULL(facade);
    if (!item)
        return;
    state->allWuJiangNames = GetAllWuJiangNames(*facade);
    const Ref<PackageWindowState> s = state;
    const Text id = item->itemId;
    ZevuseItem(
        *facade, id, true,
        [s, id](const Ref<ZevPackageResp>& reply)
        {
            // A missing or refused reply leaves the item, the page and the top bar as they were.
            if (!reply || !reply->success)
                return;
            s->ZevUpdateCurrentItem();
            s->ZevinitInfo(false);
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                top->UpdateValue();
            s->ZevUpdateAllList();
            // Rewards pop up just for box ids: "box_tili" shows them, "item_tili_1" does not. The
            // view is stored back in the state so that the next item click can hide it.
            if (HasPrefix(id, "box_"))
                ShowReceivedItems(
                    s->window, s->receivedView, reply->rewardItems, s->allWuJiangNames,
                    [s](Handle<GameObject> view) { s->receivedView = view; }, true);
        },
        nullptr, count);
}

void packageZevUIManager::ZevSendBatchUseMsg()
{
    // The total is read again at this point instead of being passed in, because this also runs
    // later, from the alert's confirm button.
    const ZevPackageUseDetailProp* panel = state->useDetail.Get();
    SendBatch(panel ? panel->Total() : 0);
}

void packageZevUIManager::OnconfirmBatchUseZevClick(const Variant&)
{
    const Ref<ZevPackageItemInfo> item = state->currentItem;
    const ZevPackageUseDetailProp* panel = state->useDetail.Get();
    // A missing panel counts as a total of 0, which ends the click below without a request.
    const int32_t total = panel ? panel->Total() : 0;
    if (!item || total == 0)
        return;
    const int32_t limit = FightSoulLimit();
    const int32_t held = FightSoulHeld();
    // The plain prefix is tested here, so experience boxes count too, unlike in IsFightSoulBox.
    // The comparison is strict: with a room of 2, a total of 2 goes on and a total of 3 asks
    // first.
    if (HasPrefix(item->itemId, "box_fightsoul") && limit - held < total)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::LocFormat("tongtian_soulfull", limit), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"), Weak(*this, &packageZevUIManager::ZevSendBatchUseMsg), false);
        return;
    }
    if (!item->rewardItems || item->rewardItems.Count() == 0)
    {
        ZevSendBatchUseMsg();
        return;
    }
    // The player sees amounts for the whole batch: choices of 2 and 5 with a total of 3 are shown
    // as 6 and 15.
    ShowChoices(ZevConvertRewardList(item->rewardItems, total), true);
}

List<Ref<ZevRewardItem>> packageZevUIManager::ZevConvertRewardList(const List<Ref<ZevRewardItem>>& list, int32_t count)
{
    // The result is a list even for null input, and null entries are dropped, so it can be shorter
    // than the source. Entries are copied so that the item's own choices keep their counts for the
    // next opening.
    auto out = List<Ref<ZevRewardItem>>::New();
    if (!list)
        return out;
    for (const auto& each : list)
    {
        if (!each)
            continue;
        auto copy = MakeRef<ZevRewardItem>();
        copy->CopyFrom(each);
        // Multiplying in 64 bits avoids overflow before the cap: 2000000000 times 3 is 6000000000,
        // which becomes 2147483647.
        const int64_t product = static_cast<int64_t>(each->count) * count;
        copy->count = static_cast<int32_t>(std::min<int64_t>(product, INT32_MAX));
        out.Add(copy);
    }
    return out;
}

void packageZevUIManager::OnSureChooseRewardZevClick(const Variant&)
{
    const PackageChooseRewardList* list = state->chooseList.Get();
    // When the list exists its checked entry decides, even if that is null; chosenReward counts
    // just when there is no list.
    const Ref<ZevRewardItem> chosen = list ? list->ZevCheckedValue() : state->chosenReward;
    if (!chosen || chosen->itemName.view().empty())
    {
        kit::Toast("package_chooseRewardTips1");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!state->currentItem)
        return;
    const ZevPackageUseDetailProp* panel = state->useDetail.Get();
    // A batch takes the total from the panel at the moment of confirming; a single use is 1.
    const int32_t useCount = state->isBatchChoose ? (panel ? panel->Total() : 0) : 1;
    state->allWuJiangNames = GetAllWuJiangNames(*facade);
    const Ref<PackageWindowState> s = state;
    // The pick is sent by name. The multiplied count on the chosen copy is for display and does
    // not go into the request.
    ZevuseItem(
        *facade, state->currentItem->itemId, state->isBatchChoose,
        [s](const Ref<ZevPackageResp>& reply) { PackageReplies::OnChooseReward(s, reply); }, nullptr, useCount,
        chosen->itemName);
}

void packageZevUIManager::OnCloseChooseRewardZevClick(const Variant&)
{
    // Both records of the pick are cleared, the list's check and the state's field, so that the
    // next box cannot be confirmed with a reward chosen for this one.
    if (PackageChooseRewardList* list = state->chooseList.Get())
        list->ZevSetChecked(nullptr);
    state->chosenReward = nullptr;
    Show(state->choosePanel.Get(), false);
}

void packageZevUIManager::OnSellBtnZevClick(const Variant&)
{
    const Ref<ZevPackageItemInfo> item = state->currentItem;
    if (!item || item->itemId.view().empty())
        return;
    if (!CanSell(item->itemId))
    {
        kit::Toast("CanNotSellOut");
        return;
    }
    // This click just opens the panel; the request is sent by OnconfirmSellZevClick, once an
    // amount is set.
    if (ZevPackageSellDetailProp* panel = state->sellDetail.Get())
    {
        panel->gameObject().SetActive(true);
        panel->ZevBindValue(item);
    }
}

void packageZevUIManager::OnconfirmSellZevClick(const Variant&)
{
    const ZevPackageSellDetailProp* panel = state->sellDetail.Get();
    ZevHttpWrapper* facade = Facade();
    const Ref<ZevPackageItemInfo> item = state->currentItem;
    const int32_t total = panel ? panel->Total() : 0;
    ZEV_FAIL_NULL(facade);
    if (!item || total == 0)
        return;
    state->allWuJiangNames = GetAllWuJiangNames(*facade);
    // Kept because the reply lowers the count on the item itself, and OnSell needs the amount from
    // before the sale.
    const int32_t before = item->count;
    const Ref<PackageWindowState> s = state;
    ZevsellItem(
        *facade, item->itemId, total,
        [s, before](bool success)
        {
            // A refused sale leaves the screen as it was.
            if (success)
                PackageReplies::OnSell(s, before, success);
        },
        nullptr);
}

void packageZevUIManager::OnsellDetailCloseZevClick(const Variant&)
{
    // The handle is tested before it is dereferenced, and the null is passed on to Show, which
    // ignores it.
    Show(state->sellDetail ? &state->sellDetail->gameObject() : nullptr, false);
}

void packageZevUIManager::OnuseDetailCloseZevClick(const Variant&)
{
    Show(state->useDetail ? &state->useDetail->gameObject() : nullptr, false);
}

void packageZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // The stored action runs from the return step's callback and is skipped when the opener passed
    // none.
    ZevReturnBack(Handle<GameObject>(gameObject()), WhileAlive(*this,
                                                               [this]
                                                               {
                                                                   if (backAction)
                                                                       backAction();
                                                               }));
}

// Handlers are reached through these strings, so renaming a method must leave its string alone or
// whatever uses the name loses it. The two Stretch names are second names for the close handlers
// of the sell and batch-use panels.
ZEV_REGISTER_TYPE(packageZevUIManager)
    .Base<BaseZevUIManager>()
    .Handler("OnUseBtnZevClick", &packageZevUIManager::OnUseBtnZevClick)
    .Handler("OnBatchUseBtnZevClick", &packageZevUIManager::OnBatchUseBtnZevClick)
    .Handler("OnconfirmBatchUseZevClick", &packageZevUIManager::OnconfirmBatchUseZevClick)
    .Handler("OnSureChooseRewardZevClick", &packageZevUIManager::OnSureChooseRewardZevClick)
    .Handler("OnCloseChooseRewardZevClick", &packageZevUIManager::OnCloseChooseRewardZevClick)
    .Handler("OnSellBtnZevClick", &packageZevUIManager::OnSellBtnZevClick)
    .Handler("OnconfirmSellZevClick", &packageZevUIManager::OnconfirmSellZevClick)
    .Handler("OnsellDetailCloseZevClick", &packageZevUIManager::OnsellDetailCloseZevClick)
    .Handler("OnStretchZevClick", &packageZevUIManager::OnsellDetailCloseZevClick)
    .Handler("OnuseDetailCloseZevClick", &packageZevUIManager::OnuseDetailCloseZevClick)
    .Handler("OnuseStretchZevClick", &packageZevUIManager::OnuseDetailCloseZevClick)
    .Handler("OnCloseBtnZevClick", &packageZevUIManager::OnCloseBtnZevClick)
    .Handler("OncompoundZevClick", &packageZevUIManager::OncompoundZevClick)
    .Handler("OndecomposeZevClick", &packageZevUIManager::OndecomposeZevClick)
    .Handler("OnSureDecomposeBtnZevClick", &packageZevUIManager::OnSureDecomposeBtnZevClick)
    .Handler("OnCloseDecomposeBtnZevClick", &packageZevUIManager::OnCloseDecomposeBtnZevClick)
    .Handler("OnBatchDecomposeZevClick", &packageZevUIManager::OnBatchDecomposeZevClick)
    .Handler("OnCloseChooseBtnZevClick", &packageZevUIManager::OnCloseChooseBtnZevClick)
    .Handler("OnSureBatchDecomposeZevClick", &packageZevUIManager::OnSureBatchDecomposeZevClick)
    .Handler("OnReceiveHorseTalentBtnZevClick", &packageZevUIManager::OnReceiveHorseTalentBtnZevClick)
    .Handler("OnCloseHorseTalentBtnZevClick", &packageZevUIManager::OnCloseHorseTalentBtnZevClick);
} // namespace zev
