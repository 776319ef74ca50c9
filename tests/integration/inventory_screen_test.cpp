// The inventory screen against the development server over loopback: opened from its packed template on the
// stock the main sync brought, it sells part of a stack and uses a box, and each reply shows in the facade's
// caches, in the grid's cells and in the top bar; the horse tab lists what "checkHorse" stores.
#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/inventory/package_records.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_horse_package_prop.h"
#include "city/inventory/zev_package_content_list.h"
#include "city/inventory/zev_package_content_prop.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "loopback_testing.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class InventoryScreenTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "inventory-device",
            [](devserver::DevServerOptions& o) {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
    }

    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    /// Seconds of the virtual clock.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += Engine::DefaultStep)
            engine.Step(Engine::DefaultStep);
    }

    bool LoginAndSync(const std::string& account) { return ConnectAndLogin(account) && LoadMain(); }

    /// The top bar as the scene set-up makes it, from its template.
    ZevTopWindowContent* MakeTopBar()
    {
        bool cached = false;
        cache->CacheAssets(true, "top", nullptr, [&cached] { cached = true; }, {"topwindow"});
        if (!RunUntil([&cached] { return cached; }))
            return nullptr;
        GameObject* object = cache->CreateObject("topwindow");
        return object ? &object->AddComponent<ZevTopWindowContent>() : nullptr;
    }

    /// Opens the inventory as the home window of a new window manager.
    packageZevUIManager* OpenPackage()
    {
        root = &engine.CreateObject("root");
        controller = &root->AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_package");
        controller->RegisterEventHooks();
        if (!RunUntil([this] { return controller->currentWindow == "ui_win_package" && !controller->isShowingWindow; }))
            return nullptr;
        return dynamic_cast<packageZevUIManager*>(controller->uiManager.Get());
    }

    /// The count a grid cell shows for the item, or "-" when no cell holds it.
    static std::string Cell(const packageZevUIManager& window, const char* itemId)
    {
        for (const Handle<GameObject>& row : window.state->grid->ZevItems())
            if (const auto* cell = row ? row->GetComponent<ZevPackageContentProp>() : nullptr;
                cell && cell->val && cell->val->itemId.view() == itemId)
                return cell->countLabel ? cell->countLabel->text() : "?";
        return "-";
    }

    static void Select(packageZevUIManager& window, const char* itemId)
    {
        for (const auto& item : window.state->pageItems)
            if (item && item->itemId.view() == itemId)
                window.OnItemZevClick(item);
    }

    int32_t Held(const char* itemId) const
    {
        const Ref<ZevPackageItemInfo> item = ZevGetPackageItem(*wrapper, Text(itemId));
        return item ? item->count : 0;
    }

    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    GameObject* root = nullptr;
    UIController* controller = nullptr;
};

TEST_F(InventoryScreenTest, SellingAndUsingChangeTheCachesTheGridAndTheTopBar)
{
    ASSERT_TRUE(LoginAndSync("sun-quan"));
    ASSERT_EQ(Held("item_cailiao_1"), 20);
    ZevTopWindowContent* bar = MakeTopBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->silver);
    bar->UpdateValue();
    Run(1.5f);
    const int64_t silverBefore = wrapper->State().playerInfo->silver;
    EXPECT_EQ(bar->silver->text(), std::to_string(silverBefore));

    packageZevUIManager* window = OpenPackage();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Cell(*window, "item_cailiao_1"), "20");
    EXPECT_EQ(Cell(*window, "box_silver_1"), "3");

    // Selling five of twenty materials at 50 each keeps the stack selected with its new count.
    Select(*window, "item_cailiao_1");
    window->OnSellBtnZevClick(Variant());
    ZevPackageSellDetailProp* sell = window->state->sellDetail.Get();
    ASSERT_NE(sell, nullptr);
    ASSERT_TRUE(sell->gameObject().activeSelf());
    for (int i = 0; i < 15; ++i)
        sell->OnsellReduceZevClick();
    ASSERT_EQ(sell->Total(), 5);
    window->OnconfirmSellZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Held("item_cailiao_1") == 15; }));
    EXPECT_EQ(window->state->currentItem->itemId.view(), "item_cailiao_1");
    EXPECT_EQ(Cell(*window, "item_cailiao_1"), "15");
    EXPECT_FALSE(sell->gameObject().activeSelf());
    EXPECT_EQ(wrapper->State().playerInfo->silver, silverBefore + 250);
    // The received-items popup opens from its packed template over the screen.
    ASSERT_TRUE(RunUntil([&] { return window->state->receivedView && window->state->receivedView->activeSelf(); }));
    EXPECT_EQ(window->state->receivedView->transform().parent(), &window->transform());
    Run(1.5f);
    EXPECT_EQ(bar->silver->text(), std::to_string(silverBefore + 250));

    // Using one silver box spends it and brings its 100 silver.
    Select(*window, "box_silver_1");
    window->OnUseBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Held("box_silver_1") == 2; }));
    EXPECT_EQ(Cell(*window, "box_silver_1"), "2");
    Run(1.5f);
    EXPECT_EQ(bar->silver->text(), std::to_string(silverBefore + 350));

    // Selling the whole stack that is left takes it off the grid.
    Select(*window, "item_cailiao_1");
    window->OnSellBtnZevClick(Variant());
    window->OnconfirmSellZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Held("item_cailiao_1") == 0; }));
    EXPECT_EQ(Cell(*window, "item_cailiao_1"), "-");
    EXPECT_NE(window->state->currentItem->itemId.view(), "item_cailiao_1");
}

TEST_F(InventoryScreenTest, TheHorseTabListsTheStoredPiecesBeforeTheHorses)
{
    ASSERT_TRUE(LoginAndSync("zhou-yu"));
    packageZevUIManager* window = OpenPackage();
    ASSERT_NE(window, nullptr);
    window->pageTable->Check(7, false);
    ASSERT_TRUE(RunUntil([&] { return window->initedHorse; }));
    std::vector<std::string> rows;
    for (const auto& entry : window->state->horseEntries)
        if (entry && !entry->horseName.IsNullOrEmpty())
            rows.push_back(entry->horseName.str() + (entry->isHorse ? "" : "*"));
    EXPECT_EQ(rows, (std::vector<std::string>{"horse_red*", "horse_blue", "horse_green", "horse_green"}));
    EXPECT_TRUE(window->horsePackageContentList->gameObject().activeSelf());
    EXPECT_FALSE(window->state->grid->gameObject().activeSelf());
}
} // namespace
} // namespace zev
