/*
 * Drives the store window, where tabKey is the state nearly everything depends on: requests, the
 * balance, the price check and the spend reports read it. Opening the window fills the tabs,
 * selecting one leads to OnPageChanged, which sets tabKey and the refresh times and then asks for
 * the goods. The reply lands in storeResp, and initList draws labels and grid from it. A purchase
 * goes from ClickOnItem, which sets currentItem, to the confirm handler. The sale of inventory
 * items runs beside this on sellItems. Server replies arrive later and are wrapped in WhileAlive
 * because they touch members.
 */
#include "shop/store/store_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/fight_soul_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/inventory/zev_package_item_scroll_list.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "shop/store/store_good_view.h"
#include "shop/store/store_tab_list.h"
#include "shop/store/zev_store_detail_prop.h"
#include "shop/store/zev_store_item_list.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{

using kit::Facade;

// Returns a borrowed pointer into the facade's player record, or null while there is no facade or
// no record. Callers test it and use it within the same call instead of keeping it.
const ZevPlayerInfo* StorePlayer()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
}

/// The "Store" row's cell at a position counted from 1 with the key column as the first.
Text StoreCell(const Text& key, std::size_t position)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("Store"));
    if (!table || !table->HasKey(key) || position < 2)
        return Text("");
    // The row list starts at the second column, so position 4 reads index 2. Positions 0 and 1, an
    // unknown key and a row that is too short all give empty text.
    const List<Text> row = table->GetRowAll(key);
    return position - 2 < row.Count() ? row[position - 2] : Text("");
}

/// The currency's name in messages; for the secret store the item's own name.
Text MoneyTitle(const Text& key)
{
    if (key == "shenmi")
    {
        // This currency is an inventory item whose id comes with the player fields, so its name is
        // read from the "item" table and not from the "Store" row.
        const ZevHttpWrapper* facade = Facade();
        return ResTableFullNameWrapper::GetItem(
            Text("item"), facade ? facade->PlayerFields().ZevSecretStoreMoneyId : Text(""), Text("name"));
    }
    return StoreCell(key, 5);
}

// Takes the title by value and edits its own copy: "a b c" becomes "a-b-c". Other characters stay
// as they are.
std::string Dashed(Text title)
{
    std::string s = title.str();
    for (char& c : s)
        if (c == ' ')
            c = '-';
    return s;
}

void SetSprite(const Handle<ui::Sprite>& sprite, const Text& name)
{
    // A widget that is gone is skipped. The name is set before MakePixelPerfect so that the size
    // is worked out for the new sprite.
    if (ui::Sprite* s = sprite.Get())
    {
        s->spriteName = name.str();
        s->MakePixelPerfect();
    }
}
} // namespace

// Tabs and balances.

bool storeZevUIManager::ZevCheckUnlock(const Text& key)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevPlayerInfo* p = StorePlayer();
    const ZevSysInfo* r = facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
    // Until both the player and the system rules are loaded, just these two tabs count as
    // unlocked, which keeps the window usable without any level data.
    if (!p || !r)
        return key == "yuanbao" || key == "shenmi";
    const int32_t level = p->Level;
    const int32_t stage = facade->CurrentLevelId();
    const std::string_view k = key.view();
    // Limits are inclusive. Where a rule names a level and a stage, both must be reached: with
    // limits 20 and 35, level 20 at stage 35 opens the tab, while level 30 at stage 34 does not.
    if (k == "jjc")
        return level >= r->unlockPvpLadderLevel && stage >= r->unlockPvpLadderLevelId;
    if (k == "gcbz")
        return level >= r->unlockLilianLevel;
    if (k == "wz")
        return level >= r->unlockWangZheLevel;
    if (k == "zlzy")
        return level >= r->unlockconquerLevel;
    if (k == "zj")
        return level >= r->unlockGuoGuan;
    if (k == "jf")
        return level >= r->unlockMeleeLevel;
    // Two keys share one rule, and it is the one that also asks for a legion, so reaching the
    // level and stage is not enough.
    if (k == "jt" || k == "jg")
        return level >= r->unlockJTLevel && stage >= r->unlockJTLevelId && facade->PlayerFields().ZevHasLegion;
    if (k == "hb")
        return level >= r->unLockHuBaoLevel && stage >= r->unLockHuBaoLevelId;
    if (k == "hc")
        return level >= r->unlockCrossPVP;
    if (k == "sjbs")
        return level >= r->unlockWorldBossLevel;
    // A key without a rule above is open. "yuanbao" and "shenmi" end here, and so does a new row
    // in the "Store" table until it gets its own branch.
    return true;
}

int64_t storeZevUIManager::MoneyVal(const Text& key)
{
    const ZevPlayerInfo* p = StorePlayer();
    // Handled before the player check because this balance is the count of an inventory item and
    // needs no player record. Not holding the item gives 0.
    if (key == "shenmi")
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevPackageItemInfo> held =
            facade ? ZevGetPackageItem(*facade, facade->PlayerFields().ZevSecretStoreMoneyId) : nullptr;
        return held ? held->count : 0;
    }
    if (!p)
        return 0;
    const std::string_view k = key.view();
    if (k == "yuanbao")
        return p->gold;
    if (k == "jjc")
        return p->honor;
    if (k == "gcbz")
        return p->popularity;
    if (k == "wz")
        return p->moneyWZ;
    if (k == "zlzy")
        return p->zl;
    if (k == "zj")
        return p->zj;
    if (k == "jf")
        return p->jf;
    if (k == "jg")
        return p->jg;
    if (k == "hb")
        return p->hb;
    if (k == "hc")
        return p->hc;
    if (k == "sjbs")
        return p->sjbs;
    // "jt" has no test of its own: it is the fallback for every key not matched above. A new
    // currency needs a branch before this line, or its tab shows and checks the jt balance.
    return p->jt;
}

std::vector<Text> storeZevUIManager::ZevGetTabKeys()
{
    std::vector<Text> keys;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("Store"));
    if (!table)
        return keys;
    // The column can come back as a null list, which is tested apart from a missing table. Both
    // give no tabs.
    const List<Text> all = table->GetCol(Text("type"));
    if (!all)
        return keys;
    // Table order is kept, so the order of rows in "Store" is the order of the tabs.
    for (const Text& key : all)
        if (ZevCheckUnlock(key))
            keys.push_back(key);
    return keys;
}

// Lifecycle.

void storeZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    if (GameObject* tabs = services::ObjectAt(root, 0).Get())
    {
        // A component already on the object is reused and one is added just when it is missing, so
        // running this again does not stack a second one. The grid, detail panel and sell list
        // follow the same pattern.
        auto* existing = tabs->GetComponent<StoreTabList>();
        tabList = Handle<StoreTabList>(existing ? *existing : tabs->AddComponent<StoreTabList>());
        // Must be in place before LoadTab selects a tab, since this callback is what carries the
        // selection to OnPageChanged.
        tabList->SetOnDetailZevClick(Weak(*this, &storeZevUIManager::OnPageChanged));
    }
    arrowHint = services::ObjectAt(root, 1);
    if (GameObject* grid = services::ObjectAt(root, 4).Get())
    {
        auto* existing = grid->GetComponent<ZevStoreItemList>();
        goodsList = Handle<ZevStoreItemList>(existing ? *existing : grid->AddComponent<ZevStoreItemList>());
        goodsList->SetOnDetailZevClick(Weak(*this, &storeZevUIManager::ClickOnItem));
    }
    if (GameObject* panel = services::ObjectAt(root, 5).Get())
    {
        auto* existing = panel->GetComponent<ZevStoreDetailProp>();
        detail = Handle<ZevStoreDetailProp>(existing ? *existing : panel->AddComponent<ZevStoreDetailProp>());
    }
    if (GameObject* list = services::ObjectAt(root, 6).Get())
    {
        auto* existing = list->GetComponent<ZevPackageItemScrollList>();
        sellList =
            Handle<ZevPackageItemScrollList>(existing ? *existing : list->AddComponent<ZevPackageItemScrollList>());
    }
    balanceLabel = services::LabelAt(root, 0);
    sellTotalLabel = services::LabelAt(root, 2);
    refreshCostLabel = services::LabelAt(root, 3);
    nextRefreshLabel = services::LabelAt(root, 4);
    titleLabel = services::LabelAt(root, 5);
    balanceSprite = services::SpriteAt(root, 0);
    refreshSprite = services::SpriteAt(root, 1);
    sellPanel = services::PanelAt(root, 0);
}

void storeZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Runs before any loading because LoadTab selects whatever tabKey holds. A missing or empty
    // parameter leaves the current value, which is "yuanbao" on a new window.
    if (pars && pars.Count() > 0 && !pars[0].AsString().empty())
        tabKey = Text(pars[0].AsString());
    // Two endings for the asset load. If the window still exists it is filled first and then
    // reported as finished; if not, no member is touched, but onFinished and ShowScene still run
    // so that the opener is not left waiting. Finished does not mean the goods have arrived:
    // LoadTab merely sends that request.
    auto then = WhileAliveOr(
        *this,
        [this, onFinished]
        {
            HideDetail();
            LoadTab();
            LoadHint();
            LoadPackageItems();
            if (onFinished)
                onFinished();
            if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
                loader->ShowScene(true);
        },
        [onFinished]
        {
            if (onFinished)
                onFinished();
            if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
                loader->ShowScene(true);
        });
    // The prefabs for tabs, goods and sell items are cached before the lists are built. Without a
    // cache the same continuation runs at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, then, {"ui_item_storeTab", "ui_item_store", "ui_item_package"});
    else
        then();
}

void storeZevUIManager::ZevDoEnable()
{
    BaseZevUIManager::ZevDoEnable();
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
    {
        // Ties the window's balance to the top bar's update, which is why later code updates the
        // bar and calls UpdateValue itself just when no bar exists. ZevDeActive undoes the
        // binding.
        bar->BindUpdateOther(Weak(*this, &storeZevUIManager::UpdateValue));
    }
}

void storeZevUIManager::ZevDoShowUI()
{
    BaseZevUIManager::ZevDoShowUI();
    // Lays the sell list out again when the window is shown, besides the layout done in
    // LoadPackageItems. With nothing to sell the panel is hidden and there is nothing to place.
    if (!sellItems.IsNullOrEmpty())
        if (ZevPackageItemScrollList* list = sellList.Get())
            list->Reposition();
}

void storeZevUIManager::ZevDeActive()
{
    // Clears the callback set in ZevDoEnable so that the bar stops updating a closed window, and
    // ends the timer so that it does not request goods for it.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->BindUpdateOther(nullptr);
    StopRoutine("AutoRefresh");
}

void storeZevUIManager::UpdateValue()
{
    SetText(balanceLabel, std::to_string(MoneyVal(tabKey)));
}

void storeZevUIManager::LoadTab()
{
    const std::vector<Text> keys = ZevGetTabKeys();
    // The hint shows from the ninth tab on: 8 keys hide it, 9 show it.
    SetActive(arrowHint, keys.size() > 8);
    // The rows are filled before one is checked, so the selection finds them. Without a tab list
    // the page is loaded directly, and the window still works for its opening tab.
    if (StoreTabList* list = tabList.Get())
    {
        auto values = List<Text>::New();
        for (const Text& key : keys)
            values.Add(key);
        list->UpdateList(values, 0, false);
        list->Reposition();
        // A locked opening tab has no row; selecting it still loads its goods.
        list->SetZevCheckedValue(tabKey);
    }
    else
        OnPageChanged(tabKey);
}

void storeZevUIManager::OnPageChanged(const Text& key)
{
    // Comes first because LoadList and initList read tabKey and not the parameter. The refresh
    // times are likewise replaced before the request, since initList draws them when the reply
    // arrives.
    tabKey = key;
    ZevHttpWrapper* facade = Facade();
    refreshItems = facade ? ZevGetStoreRefreshItemList(*facade, key) : List<Ref<StoreRefreshItem>>::New();
    LoadList();
    // The routine of the tab being left must end before a new one may start under the same name;
    // otherwise its timer would go on and reload the goods on its own schedule.
    StopRoutine("AutoRefresh");
    Ref<StoreRefreshItem> watched;
    if (refreshItems)
        for (const Ref<StoreRefreshItem>& item : refreshItems)
            if (item && item->time > 0)
            {
                watched = item;
                break;
            }
    if (watched)
        StartRoutine("AutoRefresh", AutoRefresh(Handle<storeZevUIManager>(*this), watched));
}

// Static, with its arguments held by value, because the coroutine outlives the call that starts
// it. The handle is tested again after each wait, as the window may be gone by then. The watched
// entry must not be null, which OnPageChanged ensures.
Routine storeZevUIManager::AutoRefresh(Handle<storeZevUIManager> self, Ref<StoreRefreshItem> watched)
{
    // Looks at the time once a second and does not lower it itself. It relies on the shared entry
    // being counted down elsewhere, so a copy of the entry would not do here.
    while (self && watched->time > 0)
        co_await WaitSeconds(1.f);
    if (self)
        self->LoadList();
}

void storeZevUIManager::LoadList()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Sends the key of the tab current at this moment. The reply replaces storeResp as a whole and
    // is then drawn.
    ZevInitStore(*facade, tabKey,
                 WhileAlive(*this,
                            [this](const Ref<StoreResp>& resp)
                            {
                                storeResp = resp;
                                initList();
                            }),
                 nullptr);
}

void storeZevUIManager::initList()
{
    // An empty reply leaves the window showing what it had.
    if (!storeResp)
        return;
    SetText(titleLabel, StoreCell(tabKey, 4).str());
    UpdateValue();
    SetSprite(balanceSprite, StoreCell(tabKey, 3));
    // The refresh has its own currency, given by the reply, so this sprite can differ from the
    // tab's balance sprite set above.
    SetSprite(refreshSprite, StoreCurrencySprite(storeResp->refreshTypeId));
    SetText(refreshCostLabel, std::to_string(storeResp->refreshMoney));
    // Cleared first, so a tab without timed refreshes does not keep the text of the tab before it.
    SetText(nextRefreshLabel, "");
    if (!refreshItems.IsNullOrEmpty())
    {
        Ref<StoreRefreshItem> next;
        for (const Ref<StoreRefreshItem>& item : refreshItems)
            if (item && item->time > 0)
            {
                next = item;
                break;
            }
        // With times 0, 0 and 3600 the label reads "today" plus the third entry's time. With all
        // at 0 the day's refreshes are over, and it reads "tomorrow" plus the first entry's time.
        if (next)
            SetText(nextRefreshLabel, kit::Loc("today") + next->timeStr.str());
        else if (refreshItems[0])
            SetText(nextRefreshLabel, kit::Loc("tomorrow") + refreshItems[0]->timeStr.str());
    }
    if (ZevStoreItemList* list = goodsList.Get())
    {
        // The grid gets a list of its own, so changes to that list do not reach storeResp, though
        // the goods inside are shared. A null list becomes an empty one, which clears the previous
        // tab's rows.
        list->UpdateList(storeResp->items ? storeResp->items.Clone() : List<Ref<StoreItem>>::New(), 0, false);
        list->Reposition();
    }
}

// Buying.

void storeZevUIManager::HideDetail()
{
    if (ZevStoreDetailProp* panel = detail.Get())
        panel->gameObject().SetActive(false);
}

void storeZevUIManager::ClickOnItem(const Ref<StoreItem>& good)
{
    // Puts away the reward view left by an earlier purchase before anything else reacts to the
    // click.
    if (viewObj)
        HideReceivedItems(viewObj);
    if (!good)
        return;
    if (good->isBought)
    {
        kit::Toast("storeitemsoldout");
        return;
    }
    const int32_t current = StoreCurrentLevelId();
    // The comparison is strict: a good with levelId 12 opens at current level 13, while at 12 it
    // is still locked and falls through to the message below.
    if (good->levelId < current)
    {
        currentItem = good;
        if (ZevStoreDetailProp* panel = detail.Get())
        {
            // Shown before it is bound, because the panel takes its widgets in Awake and binding
            // writes to them.
            panel->gameObject().SetActive(true);
            panel->ZevBindValue(good);
        }
        return;
    }
    // Stage ids count from 0 with ten to a chapter, while the titles count from 1: levelId 12
    // gives chapter 2, stage 3.
    const int32_t chapter = good->levelId / 10 + 1;
    const int32_t stage = good->levelId % 10 + 1;
    const Text chapterTitle =
        ResTableFullNameWrapper::GetItem(Text("pve_daguan"), ZevPVEHelper::GetDaGuanKey(chapter), Text("title"));
    const Text stageTitle = ResTableFullNameWrapper::GetItem(
        Text("pve_xiaoguan"), ZevPVEHelper::GetXiaoGuanKey(chapter, stage), Text("title"));
    kit::ToastText(Text(Format(kit::Loc("storeitemlocked"),
                               {FormatArg(Text(Dashed(chapterTitle))), FormatArg(Text(Dashed(stageTitle)))})),
                   3.0f, 1.0f);
}

bool storeZevUIManager::CheckFightSoul(const StoreItem& good)
{
    if (!good.itemId.view().starts_with("fightsoul_"))
        return true;
    ZevHttpWrapper* facade = Facade();
    const Ref<ZevVIPLevelInfo> allowance = facade ? CurrentVIPLevelInfo(facade->State()) : nullptr;
    // Without a facade or a level record the room is 0, so the purchase is refused. The held count
    // must be below the room: with room for 50, holding 49 passes and holding 50 brings the
    // warning.
    const int32_t room = allowance ? allowance->vipFightSoulNum : 0;
    if (facade && ZevZevFightSoulCount(*facade) < room)
        return true;
    ZevShowWarning(kit::Loc("tip"), Text(Format(kit::Loc("tongtian_soulfull"), {FormatArg(room)})), kit::Loc("sure"),
                   nullptr, false);
    return false;
}

bool storeZevUIManager::CheckMoney(const StoreItem& good)
{
    // The current tab's balance stands for every price on it, whatever currency a good names.
    const int64_t cost = static_cast<int64_t>(good.price) * good.count;
    // A balance equal to the cost is enough. The cost is widened before multiplying: 100000 ×
    // 30000 is 3000000000, more than 32 bits hold.
    if (MoneyVal(tabKey) >= cost)
        return true;
    ZevShowWarning(kit::Loc("store_buy_error"),
                   Text(Format(kit::Loc("store_buy_error_notEnough"), {FormatArg(MoneyTitle(tabKey))})),
                   kit::Loc("sure"), nullptr, false);
    return false;
}

void storeZevUIManager::OnconfirmBuyBtnZevClick(const Variant&)
{
    // A reference of its own, because currentItem may change to another good before the server
    // answers. The reply must update and reward the good that was bought.
    const Ref<StoreItem> good = currentItem;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The order matters: the null test guards the two dereferences, and a failed check stops the
    // rest, so the player sees one warning at most.
    if (!good || !CheckFightSoul(*good) || !CheckMoney(*good))
        return;
    const SdkRole role = GenSDKHelper::PlayerRole();
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->getItem(role, tabKey, good->itemId, good->itemId, good->price, good->count);
    // Worked out now because tabKey can change before the reply. It stays 0 on other tabs, and 0
    // means that no spend is reported.
    const int32_t goldSpend = tabKey == "yuanbao" ? good->price * good->count : 0;
    // Collected before the purchase is sent, so the reward view receives the names as they stood
    // before this good was added.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevbuyStoreItem(
        *facade, good->id, good->count,
        WhileAlive(
            *this,
            [this, good, names, goldSpend](int32_t status)
            {
                // The panel closes whatever the status. After that, 0 shows the reward, 2 reloads
                // the goods with a message, and other values do nothing more.
                HideDetail();
                if (status == 0)
                {
                    if (goldSpend > 0)
                        GenSDKHelper::ReportSpend(goldSpend, Text(Format("BuyStoreItem_{0}", {FormatArg(good->id)})));
                    if (ZevStoreItemList* list = goodsList.Get())
                        list->ZevUpdateValue(good);
                    auto reward = MakeRef<ZevRewardItem>();
                    reward->itemName = good->itemId;
                    reward->count = good->count;
                    auto items = List<Ref<ZevRewardItem>>::New();
                    items.Add(reward);
                    // Receives the view of an earlier reward and hands back the new one, which is
                    // kept so that the next click on a good can hide it.
                    ShowReceivedItems(Handle<GameObject>(gameObject()), this->viewObj, items, names,
                                      WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                        bar->UpdateValue();
                    else
                        UpdateValue();
                }
                else if (status == 2)
                {
                    LoadList();
                    kit::Toast("store_buy_error1");
                }
            }),
        nullptr);
}

void storeZevUIManager::OnDetailCloseZevClick(const Variant&)
{
    HideDetail();
}

void storeZevUIManager::OnStretchZevClick(const Variant&)
{
    HideDetail();
}

void storeZevUIManager::OnRefreshBtnZevClick(const Variant&)
{
    if (!storeResp)
        return;
    // Fixed here, so the amount checked, shown in the dialog and reported afterwards is the same
    // even if storeResp is replaced while the dialog is open.
    const int32_t cost = storeResp->refreshMoney;
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    // The top bar does the check when there is one. Without it the player's gold is compared
    // directly, and a missing player record counts as too little.
    if (bar ? !bar->CheckGold(cost) : (!StorePlayer() || StorePlayer()->gold < cost))
        return;
    // Guarded twice: once for the time the dialog waits for the player, and once more inside for
    // the time the server takes.
    auto onSure =
        WhileAlive(*this,
                   [this, cost]
                   {
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       ZevRefreshStore(*facade, tabKey,
                                       WhileAlive(*this,
                                                  [this, cost](const Ref<StoreRefreshResp>& resp)
                                                  {
                                                      if (!resp || !resp->success)
                                                          return;
                                                      // Reported after the success test, so a refused
                                                      // refresh is not counted as spending.
                                                      GenSDKHelper::ReportSpend(
                                                          cost, Text(Format("RefreshStore_{0}", {FormatArg(tabKey)})));
                                                      // The reply already carries the new goods, so they
                                                      // are drawn straight away without another request
                                                      // through LoadList.
                                                      storeResp = resp->storeResp;
                                                      initList();
                                                      if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                                          top->UpdateValue();
                                                  }),
                                       nullptr);
                   });
    ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("refreshstore"), cost, kit::Loc("cancel"), nullptr,
                             kit::Loc("sure"), onSure, false, StoreCurrencySprite(storeResp->refreshTypeId));
}

// Selling.

int64_t storeZevUIManager::SellTotal() const
{
    int64_t total = 0;
    if (sellItems)
        for (const Ref<ZevPackageItemInfo>& item : sellItems)
            if (item)
                total += static_cast<int64_t>(item->count) * item->price;
    return total;
}

void storeZevUIManager::LoadPackageItems()
{
    const ZevHttpWrapper* facade = Facade();
    // Rebuilt from the inventory on opening and after each sale reply, so the list, the total and
    // the sell request share one source.
    sellItems =
        facade ? GetPackageItems(*facade, [](const Ref<ZevPackageItemInfo>& item)
                                 { return item && item->count > 0 && item->itemId.view().starts_with(SellPrefix); })
               : List<Ref<ZevPackageItemInfo>>::New();
    GameObject* panel = sellPanel ? &sellPanel->gameObject() : nullptr;
    // Nothing to sell hides the whole panel. The list and the total keep their old contents, which
    // is harmless while they are hidden and are refilled below before they matter again.
    if (sellItems.IsNullOrEmpty())
    {
        if (panel)
            panel->SetActive(false);
        return;
    }
    if (panel)
        panel->SetActive(true);
    if (ZevPackageItemScrollList* list = sellList.Get())
    {
        list->UpdateList(sellItems.Clone(), 0, false);
        list->Reposition();
    }
    SetText(sellTotalLabel, std::to_string(SellTotal()));
}

void storeZevUIManager::OnSellBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (sellItems.IsNullOrEmpty() || !facade)
        return;
    // The request names whole items by id and carries no counts.
    auto req = MakeRef<ZevPackageSellItems>();
    for (const Ref<ZevPackageItemInfo>& item : sellItems)
        if (item)
            req->itemIds.Add(item->itemId);
    ZevsellItems(*facade, req,
                 WhileAlive(*this,
                            [this](bool)
                            {
                                // The result flag is ignored: reading the inventory again shows
                                // what is left in either case, and the panel disappears once
                                // nothing remains.
                                LoadPackageItems();
                                if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                    bar->UpdateValue();
                            }),
                 nullptr);
}

void storeZevUIManager::OnSellCloseBtnZevClick(const Variant&)
{
    // Hides the panel and leaves sellItems alone, so closing it sells and discards nothing.
    if (ui::Panel* panel = sellPanel.Get())
        panel->gameObject().SetActive(false);
}

// Handlers are registered under string names, which the compiler does not compare with the
// methods. Renaming a method means deciding about its string as well.
ZEV_REGISTER_TYPE(storeZevUIManager)
    .Base<BaseZevUIManager>()
    .Handler("OnconfirmBuyBtnZevClick", &storeZevUIManager::OnconfirmBuyBtnZevClick)
    .Handler("OnDetailCloseZevClick", &storeZevUIManager::OnDetailCloseZevClick)
    .Handler("OnStretchZevClick", &storeZevUIManager::OnStretchZevClick)
    .Handler("OnRefreshBtnZevClick", &storeZevUIManager::OnRefreshBtnZevClick)
    .Handler("OnSellBtnZevClick", &storeZevUIManager::OnSellBtnZevClick)
    .Handler("OnSellCloseBtnZevClick", &storeZevUIManager::OnSellCloseBtnZevClick);
} // namespace zev
