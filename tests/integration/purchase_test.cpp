// Real-money purchases against the development server over loopback: the SDK's pay completed by the focus,
// the game's own web order completed by the closed page, a store receipt, each confirmed by an order check
// that raises the player's gold; and quit telling the server.
#include "api/shop/payment_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_hunterer.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "engine/bridge/bridge_inbox.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/platform/application.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/zev_orders.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
// Runs purchases without any window. The tests choose the payment path through the pay type and
// the extra settings given to `Enter`, and share the same order and the same final check on `paid`
// and the gold.
class PurchaseLoopbackTest : public LoopbackTest
{
protected:
    /// Logs in with the host's payment answers from this configuration, the server's main data naming the pay type,
    /// and syncs.
    void Enter(int32_t payType, const std::string& payConfig)
    {
        StartLoopback("purchase-device");
        const auto config = dataRoot.Root() / "packaged" / "config" / "localconfig.json";
        // `payConfig` is pasted in before the closing brace, so it has to be empty or begin with a
        // comma: `, "a": 1` extends the object with one more key. The temporary stream is closed
        // at the end of the statement, ahead of the reload.
        std::ofstream(config) << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/")" << payConfig << "}";
        Settings::Reload();
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        // The object's name matters: messages posted to the bridge inbox are addressed to `sdk`.
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("buyer");
        ASSERT_TRUE(ConnectAndLogin("buyer"));
        // The number is placed into the JSON text, so 4 gives `{"payType": 4}`. It is set before
        // `LoadMain`, which brings it to the client.
        ASSERT_TRUE(SampleState(R"({"payType": )" + std::to_string(payType) + "}"));
        ASSERT_TRUE(LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); })); // the loop's first check
        goldBefore = wrapper->State().playerInfo->gold;
    }

    /// Orders product 1 and hands it to the bridge; the order's serial number.
    std::string Buy()
    {
        auto req = MakeRef<ZevCreateOrderReq>();
        req->productId = 1;
        std::string serial;
        ZevCreateOnlyOrder(
            *wrapper, req,
            [&](const Ref<ZevCreateOrderResp>& reply)
            {
                auto item = MakeRef<ZevGiftItem>();
                item->id = 1;
                item->itemId = Text("gold_60");
                item->price = 6;
                item->count = 60;
                serial = reply->serialNum.str();
                // Runs inside the order's reply, when the serial first exists. The inner callback
                // keeps its result in a member because it fires after this method has returned.
                ZevPay(*wrapper, item, reply->serialNum, [this](const Ref<ZevCheckOrderResp>& r) { paid = r; });
            },
            nullptr);
        // Waiting for the serial alone would not do: the payment started in the reply may still
        // have a request open. On a timeout the test is marked as failed and the serial may be
        // empty.
        EXPECT_TRUE(RunUntil([&] { return !serial.empty() && !wrapper->isRequiring(); }));
        return serial;
    }

    GenSDKHelper* sdk = nullptr;
    int32_t goldBefore = 0;
    // Stays null until a check has been answered, which is what the tests wait for.
    Ref<ZevCheckOrderResp> paid;
};

// The SDK path: the bridge receives the pay call, the server marks the order as paid, and the
// change of focus triggers the check.
TEST_F(PurchaseLoopbackTest, TheSdksPayIsCompletedByTheFocusAndConfirmedUnderTheUnionCheck)
{
    Enter(4, "");
    const std::string serial = Buy();
    ASSERT_FALSE(serial.empty());
    ASSERT_EQ(BridgeRecorder::CallsOf("pay").size(), 1u);
    // The serial travels as the eighth argument of the bridge call, and it has to be the one the
    // server issued, since the check looks for that order.
    EXPECT_EQ(BridgeRecorder::CallsOf("pay")[0].args[7].AsString(), serial);
    // Done ahead of the focus change, so that the check it triggers already finds a paid order.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    engine.SetFocus(false); // the player comes back from the SDK's screens
    ASSERT_TRUE(RunUntil([&] { return paid != nullptr; }));
    EXPECT_TRUE(paid->success);
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore + 60);
    EXPECT_FALSE(sdk->isInSubmit);
}

// The web path: the configured address is opened with the order's data in its query, and the
// closed page takes the place of the focus change as the trigger.
TEST_F(PurchaseLoopbackTest, TheOwnWebOrderOpensItsAddressAndTheClosedPageBringsTheCheck)
{
    Enter(2, R"(, "selfWebOrderUrl": "https://pay.test/order", "selfAppId": "app 1")");
    const std::string serial = Buy();
    ASSERT_FALSE(Application::openedURLs().empty());
    // The address carries the item's text id `gold_60` and not the number 1 used for the order.
    // The space in `app 1` is percent-encoded, which gives `app%201`.
    EXPECT_EQ(Application::openedURLs().back(),
              "https://pay.test/order?cmd=createOrder&productId=gold_60&serverId=" + wrapper->ZevServerDbName().str() +
                  "&playerId=" + wrapper->State().playerInfo->playerId.str() + "&appId=app%201");
    // Paid before the page is closed, because closing it starts the check.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    ZevHunterer::closeHunter(); // the page is closed
    ASSERT_TRUE(RunUntil([&] { return paid != nullptr; }));
    EXPECT_TRUE(paid->success);
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore + 60);
    EXPECT_FALSE(sdk->isInWebSubmit);
}

// The receipt path: the store's answer comes in through the bridge inbox, and the receipt itself
// identifies the purchase, so the serial returned by `Buy` is not used.
TEST_F(PurchaseLoopbackTest, AStoreReceiptIsKeptUntilTheReceiptCheckConfirmsIt)
{
    Enter(0, R"(, "isStandardClientPay": true, "checkOrderUrl": "checkReceiptOrder")");
    Buy();
    ASSERT_EQ(BridgeRecorder::CallsOf("pay").size(), 1u);
    // The server has to accept this receipt before the same text is posted to the client, which
    // sends it on for checking.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->AcceptReceipt("receipt-1", 1));
    BridgeInbox::Post("sdk", GenSDKHelper::SubmitCallback, "receipt-1");
    ASSERT_TRUE(RunUntil([&] { return paid != nullptr; }));
    EXPECT_TRUE(paid->success);
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore + 60);
    // After the confirmation the list of locally kept orders has to be empty again, so that this
    // receipt is not submitted a second time.
    EXPECT_TRUE(ZevOrders::loadOrders().allOrders.empty());
}

TEST_F(PurchaseLoopbackTest, QuitTellsTheServerThenFinishes)
{
    Enter(4, "");
    sdk->DoGameQuit(Variant(""));
    // The wait is limited to 100 frames and ends with the recorded `finish` call; the engine must
    // then report that it has quit.
    ASSERT_TRUE(RunUntil([&] { return !BridgeRecorder::CallsOf("finish").empty(); }, 100));
    EXPECT_TRUE(engine.HasQuit());
}
} // namespace
} // namespace zev::testing
