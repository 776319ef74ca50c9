// The shop's purchases against the development server over loopback: gold bought through the shop's payment
// start with the SDK's pay (pay type 4), credited to gold and VIP in the server's database; a store receipt
// left from an earlier run resent at the next login and dropped once the server lists it; a store purchase
// paid from the stored gold.
#include "api/shop/payment_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/store/database.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/zev_orders.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "shop/pay/zev_pay_start.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
// Buys through the client's facade and compares the player state the client holds with the rows in
// the server's SQLite file. Each test calls Enter first, which starts the server, logs in, grants
// 1000 gold, loads the main data and keeps the gold as the base for later sums. The test then
// starts a payment, a receipt check or a store purchase, runs the loop until the reply or the
// recorded SDK call is there, and reads the server's side through Stored. The server's payment
// platform service is called directly where money has to be confirmed from outside.
class ShopPurchaseTest : public LoopbackTest
{
protected:
    // The payConfig text is pasted into the JSON before its closing brace, so a non-empty value
    // must begin with its own comma. beforeMain runs after the login and the grant but before the
    // main data loads, so what it saves is already there for the loop's first check.
    void Enter(int32_t payType, const std::string& payConfig, const std::function<void()>& beforeMain = {})
    {
        StartLoopback(
            "shop-device", [this](devserver::DevServerOptions& o) { o.dataFolder = dataRoot.Root() / "server"; },
            [](devserver::DevServer& s) { RegisterGrant(s, {}, [](devserver::PlayerState& p) { p.gold = 1000; }); });
        const auto config = dataRoot.Root() / "packaged" / "config" / "localconfig.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when Settings reloads it.
        std::ofstream(config) << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/")" << payConfig << "}";
        Settings::Reload();
        // With the recorder emptied, index 0 of the "pay" calls is this test's own payment and not
        // one recorded before.
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("shopper");
        ASSERT_TRUE(ConnectAndLogin("shopper"));
        ASSERT_TRUE(SampleState(R"({"payType": )" + std::to_string(payType) + "}"));
        ASSERT_TRUE(Grant());
        if (beforeMain)
            beforeMain();
        ASSERT_TRUE(LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); })); // the loop's first check
        // Read once the wrapper is idle, so anything the first check changes counts as base and
        // not as purchase.
        goldBefore = wrapper->State().playerInfo->gold;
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
        // The queries name no account and rely on the test's one player: the first column of the
        // first row is the answer. A failure also returns -1, which matches none of the expected
        // values.
        return rows && !rows->empty() ? devserver::SqlInt((*rows)[0][0]) : -1;
    }

    Ref<ZevGiftItem> Product(int32_t id, const char* itemId, float price, int32_t gold)
    {
        auto item = MakeRef<ZevGiftItem>();
        item->id = id;
        item->itemId = Text(itemId);
        item->price = price;
        item->count = gold;
        return item;
    }

    GenSDKHelper* sdk = nullptr;
    int32_t goldBefore = 0;
    Ref<ZevCheckOrderResp> paid;
};

TEST_F(ShopPurchaseTest, GoldBoughtThroughTheShopsPaymentStartIsCreditedWithItsVipLevel)
{
    Enter(4, "");
    ZevStartPayment(*wrapper, Product(2, "gold_300", 30, 300), [this](const Ref<ZevCheckOrderResp>& r) { paid = r; });
    // The recorded call carries the order's serial, so the test waits for it and for the wrapper
    // to fall idle before going on.
    ASSERT_TRUE(RunUntil([&] { return !BridgeRecorder::CallsOf("pay").empty() && !wrapper->isRequiring(); }));
    const std::string serial = BridgeRecorder::CallsOf("pay")[0].args[7].AsString();
    EXPECT_EQ(BridgeRecorder::CallsOf("pay")[0].args[11].AsString(), "30"); // the price as a general decimal
    // Marked paid before the focus changes, so the check that follows the return from the SDK
    // finds the order settled.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    engine.SetFocus(false); // back from the SDK's screens
    ASSERT_TRUE(RunUntil([&] { return paid != nullptr; }));
    EXPECT_TRUE(paid->success);
    EXPECT_EQ(paid->oldLevel, 0);
    EXPECT_EQ(wrapper->State().playerInfo->VipLevel, 3); // the level-up window's condition
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore + 300);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), goldBefore + 300);
    // The points follow the 300 gold and not the price of 30.
    EXPECT_EQ(Stored("SELECT points FROM player_vip"), 300);
}

TEST_F(ShopPurchaseTest, AnOrderTheServerDoesNotKnowIsNeverSigned)
{
    Enter(4, "");
    ZevStartPayment(*wrapper, Product(99, "gold_none", 1, 1), [this](const Ref<ZevCheckOrderResp>& r) { paid = r; });
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    // A few more frames after the last request give a late SDK call the chance to show up before
    // its absence is checked.
    engine.RunFrames(5);
    EXPECT_TRUE(BridgeRecorder::CallsOf("pay").empty());
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_orders"), 0);
}

TEST_F(ShopPurchaseTest, AReceiptLeftFromAnEarlierRunIsResentAndDroppedOnceListed)
{
    Enter(0, R"(, "isStandardClientPay": true, "checkOrderUrl": "checkReceiptOrder")",
          []
          {
              ZevOrders orders;
              orders.addOrder(Text(""), Text("receipt-earlier"));
              ZevOrders::save(orders);
          });
    // The login's check offered it; the server does not know it yet, so it stays.
    ASSERT_EQ(ZevOrders::loadOrders().allOrders.size(), 1u);
    // Accepted with product 1, the receipt is worth 60 gold, so 1000 becomes 1060 below.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->AcceptReceipt("receipt-earlier", 1));
    bool checked = false;
    ZevCheckOrder(*wrapper, [&](const Ref<ZevCheckOrderResp>&) { checked = true; });
    ASSERT_TRUE(RunUntil([&] { return checked; }));
    // Loaded from storage again, so this proves that the removal was saved.
    EXPECT_TRUE(ZevOrders::loadOrders().allOrders.empty());
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore + 60);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), goldBefore + 60);
}

TEST_F(ShopPurchaseTest, AGoldStorePurchaseIsPaidFromTheStoredGold)
{
    Enter(4, "");
    Ref<StoreResp> offer;
    ZevInitStore(*wrapper, Text("yuanbao"), [&](const Ref<StoreResp>& r) { offer = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return offer != nullptr; }));
    ASSERT_FALSE(offer->items.IsNullOrEmpty());
    const Ref<StoreItem> good = offer->items[0];
    // Zero means success, so -1 has to stand for a reply that has not come yet.
    int32_t status = -1;
    ZevbuyStoreItem(*wrapper, good->id, good->count, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status >= 0; }));
    ASSERT_EQ(goldBefore, 1000);
    EXPECT_EQ(status, 0);
    // The price is per piece: at a price of 50 and a count of 2, 900 of the 1000 would remain.
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore - good->price * good->count);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), goldBefore - good->price * good->count);
}
} // namespace
} // namespace zev::testing
