// The recharge and store windows against the development server over loopback: gold bought from "ui_win_pay"
// through the SDK's pay (pay type 4), credited with its VIP level in the server's database and the level-up
// window asked for; the store's exchange stacks sold from "ui_win_store" and a good bought with the balances read
// back from the database; a sold-out good put on sale again at the server's refresh hour, which the window reloads
// by itself when the countdown the main data brought runs out.
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/database.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "shop/pay/zev_pay_item_list.h"
#include "shop/store/store_zev_ui_manager.h"
#include "shop/store/zev_store_detail_prop.h"
#include "ui/ui_controller.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
constexpr int64_t HourMs = 3600LL * 1000;
constexpr int64_t Day = 20000 * 24 * HourMs;

class ShopWindowsTest : public ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "shop-windows-device",
            [this](devserver::DevServerOptions& o)
            {
                o.dataFolder = dataRoot.Root() / "server";
                o.clock = [this] { return now.load(); };
            },
            [](devserver::DevServer& s) { RegisterGrant(s, {}, [](devserver::PlayerState& p) { p.gold = 1000; }); });
        const auto config = dataRoot.Root() / "packaged" / "config" / "localconfig.json";
        std::ofstream(config) << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIController::checkWindowHook = [](const Text& name) { return name; };
        StateHooks::showFloat = [](const Text&, float, float) {};
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("liu-bei");
        ASSERT_TRUE(ConnectAndLogin("liu-bei") && Grant() && SampleState(R"({"payType": 4})") && LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
        OpenCity();
    }

    void TearDown() override
    {
        StateHooks::Clear();
        DropTables();
        BridgeRecorder::Clear();
        ModeLoopbackTest::TearDown();
    }

    /// One value of the server's database.
    int64_t Stored(const std::string& sql)
    {
        auto db = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        EXPECT_TRUE(db) << (db ? "" : db.error().message);
        if (!db)
            return -1;
        auto rows = (*db)->Query(sql);
        EXPECT_TRUE(rows && !rows->empty()) << sql;
        return rows && !rows->empty() ? devserver::SqlInt((*rows)[0][0]) : -1;
    }

    storeZevUIManager* OpenStore()
    {
        auto pars = UIManager::Pars::New();
        pars.Add(Variant("yuanbao"));
        if (!OpenOver("ui_win_store", pars))
            return nullptr;
        auto* store = Top<storeZevUIManager>();
        if (!store || !RunUntil([&] { return store->storeResp && !wrapper->isRequiring(); }))
            return nullptr;
        return store;
    }

    /// Buys the good through the detail panel; the reply's status.
    void Buy(storeZevUIManager& store, const Ref<StoreItem>& good)
    {
        store.ClickOnItem(good);
        ASSERT_TRUE(store.detail->gameObject().activeSelf());
        store.OnconfirmBuyBtnZevClick(Variant());
        ASSERT_TRUE(RunUntil([&] { return !store.detail->gameObject().activeSelf() && !wrapper->isRequiring(); }));
    }

    // Twenty seconds before the first refresh hour of the server's day.
    std::atomic<int64_t> now{Day + 9 * HourMs - 20000};
    ResManager* manager = nullptr;
    GenSDKHelper* sdk = nullptr;
};

TEST_F(ShopWindowsTest, GoldBoughtInTheRechargeWindowRaisesTheVipLevelAndAsksForTheLevelUpWindow)
{
    ASSERT_TRUE(OpenOver("ui_win_pay"));
    auto* pay = Top<payZevUIManager>();
    ASSERT_TRUE(pay);
    ASSERT_TRUE(RunUntil([&] { return pay->payList && pay->payList->dataValues.Count() > 0; }));
    Ref<ZevGiftItem> gold;
    for (const Ref<ZevGiftItem>& item : pay->payList->dataValues)
        if (item->itemId == Text("gold_300"))
            gold = item;
    ASSERT_TRUE(gold);
    pay->ClickOnItem(gold);
    ASSERT_TRUE(RunUntil([&] { return !BridgeRecorder::CallsOf("pay").empty() && !wrapper->isRequiring(); }));
    const std::string serial = BridgeRecorder::CallsOf("pay")[0].args[7].AsString();
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    engine.SetFocus(false); // back from the SDK's screens

    ASSERT_TRUE(Idle("ui_win_viplevelup"));
    const int32_t level = devserver::VipLevelOf(300);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(wrapper->State().playerInfo->VipLevel, level);
    EXPECT_EQ(wrapper->State().playerInfo->nextVipNeedMoney, devserver::VipRules::PayMoney[level + 1]);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), 1000 + 300);
    EXPECT_EQ(Stored("SELECT points FROM player_vip"), 300);

    // The next login's main data carries the stored level and the rule record's rows.
    ASSERT_TRUE(LoadMain());
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->State().playerInfo->VipLevel, level);
    EXPECT_EQ(wrapper->State().sysInfo->maxVipLevel, devserver::VipRules::MaxLevel);
}

TEST_F(ShopWindowsTest, TheStoreSellsTheExchangeStacksAndBuysAGoodWithTheBalancesKeptByTheServer)
{
    storeZevUIManager* store = OpenStore();
    ASSERT_TRUE(store);
    // The starting stock's exchange stacks open the sell panel by themselves: 3 x 500 and 2 x 1200 silver.
    ASSERT_EQ(store->sellItems.Count(), 2u);
    EXPECT_TRUE(store->sellPanel->gameObject().activeSelf());
    EXPECT_EQ(store->sellTotalLabel->text(), "3900");
    const int64_t silver = Stored("SELECT silver FROM player_state");
    store->OnSellBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return store->sellItems.Count() == 0 && !wrapper->isRequiring(); }));
    EXPECT_FALSE(store->sellPanel->gameObject().activeSelf());
    EXPECT_EQ(Stored("SELECT silver FROM player_state"), silver + 3900);
    EXPECT_EQ(wrapper->State().playerInfo->silver, silver + 3900);
    EXPECT_EQ(Stored("SELECT SUM(count) FROM player_items WHERE item_id LIKE 'item_xiaohao_huanqian%'"), 0);

    const Ref<StoreItem> good = store->storeResp->items[0];
    const int64_t cost = int64_t{good->price} * good->count;
    Buy(*store, good);
    EXPECT_TRUE(good->isBought);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), 1000 - cost);
    EXPECT_EQ(wrapper->State().playerInfo->gold, 1000 - cost);
}

TEST_F(ShopWindowsTest, ASoldOutGoodIsOnSaleAgainWhenTheRefreshHourComesAndTheWindowReloadsByItself)
{
    storeZevUIManager* store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->nextRefreshLabel->text(), "today09:00");
    const Ref<StoreItem> good = store->storeResp->items[0];
    Buy(*store, good);
    ASSERT_TRUE(store->storeResp->items[0]->isBought);

    now += 21000; // the server's refresh hour has passed; the client's countdown runs out on its own clock
    ASSERT_TRUE(RunUntil([&] { return !store->storeResp->items[0]->isBought && !wrapper->isRequiring(); }, 900));
    EXPECT_EQ(store->nextRefreshLabel->text(), "today12:00");
}
} // namespace
} // namespace zev::testing
