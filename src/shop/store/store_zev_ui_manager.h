#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"

#include <cstdint>
#include <vector>

namespace zev
{
class StoreTabList;
class ZevPackageItemScrollList;
class ZevStoreDetailProp;
class ZevStoreItemList;
struct StoreItem;
struct StoreRefreshItem;
struct StoreResp;
struct ZevPackageItemInfo;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// The store window "ui_win_store": one tab per currency from table "Store", the tab's goods in a grid with a
/// detail and confirmation panel, a paid refresh and the server's timed ones, and the sale of the items that
/// exist only to be sold. Parts by position: objects 0 tab list, 1 arrow hint, 4 goods grid, 5 detail panel,
/// 6 sell list; labels 0 balance, 2 sell total, 3 refresh cost, 4 next automatic refresh, 5 title; sprites
/// 0 balance currency, 1 refresh currency; panels 0 sell panel.
class storeZevUIManager final : public BaseZevUIManager
{
public:
    static constexpr const char* Group = "Store";
    /// Inventory items with this id prefix exist only to be sold.
    static constexpr const char* SellPrefix = "item_xiaohao_huanqian";

    Text tabKey = Text("yuanbao");
    Ref<StoreResp> storeResp;
    List<Ref<StoreRefreshItem>> refreshItems;
    List<Ref<ZevPackageItemInfo>> sellItems;
    Ref<StoreItem> currentItem;
    Handle<GameObject> viewObj;

    Handle<StoreTabList> tabList;
    Handle<GameObject> arrowHint;
    Handle<ZevStoreItemList> goodsList;
    Handle<ZevStoreDetailProp> detail;
    Handle<ZevPackageItemScrollList> sellList;
    Handle<ui::Label> balanceLabel, sellTotalLabel, refreshCostLabel, nextRefreshLabel, titleLabel;
    Handle<ui::Sprite> balanceSprite, refreshSprite;
    Handle<ui::Panel> sellPanel;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    /// Parameter 0: the tab key; "yuanbao" without one.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShowUI() override;
    void ZevDeActive() override;

    /// The "Store" keys in table order that the player has unlocked.
    [[nodiscard]] static std::vector<Text> ZevGetTabKeys();
    [[nodiscard]] static bool ZevCheckUnlock(const Text& key);
    /// The balance shown for a tab: a player record field, or for "shenmi" the held secret-store currency.
    [[nodiscard]] static int64_t MoneyVal(const Text& key);

    void LoadTab();
    void OnPageChanged(const Text& key);
    void LoadList();
    void initList();
    void ClickOnItem(const Ref<StoreItem>& good);
    void OnconfirmBuyBtnZevClick(const Variant& sender);
    void OnDetailCloseZevClick(const Variant& sender);
    void OnStretchZevClick(const Variant& sender);
    void OnRefreshBtnZevClick(const Variant& sender);
    void OnSellBtnZevClick(const Variant& sender);
    void OnSellCloseBtnZevClick(const Variant& sender);
    void LoadPackageItems();
    void UpdateValue();
    /// The sum of count × price over the sellable items, in 64 bits.
    [[nodiscard]] int64_t SellTotal() const;

private:
    [[nodiscard]] bool CheckFightSoul(const StoreItem& good);
    [[nodiscard]] bool CheckMoney(const StoreItem& good);
    void HideDetail();
    static Routine AutoRefresh(Handle<storeZevUIManager> self, Ref<StoreRefreshItem> watched);
};
} // namespace zev
