// Pay type 3 against the development server over loopback: the order goes through the pay-way window, the chosen
// way's web order ("upOrderTopayfu") opens its page, the closed page brings the "checkBFBOrder" check that raises
// the player's gold.
#include "api/shop/payment_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "boot/pay_way_zev_ui_manager.h"
#include "boot/zev_hunterer.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "gamedata/prefs/local_player_data.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
// Holds a logged-in player of pay type 3 with the main city open, because this pay type asks for
// the way to pay in a window. `Enter` prepares the client, `Buy` places the order, and `PayWay`
// finds the window that this brings up.
class PayWayLoopbackTest : public LoopbackTest
{
protected:
    // The UI delegates are static, so they are cleared here after the base class has taken down
    // its part; otherwise handlers bound by one test would still be there for the next.
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    // Starts the server and client in dependent steps: packs before the resource manager, settings
    // before the SDK helper, login and pay type before the main data, and the main data before the
    // city window.
    void Enter()
    {
        StartLoopback("payway-device");
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        const auto config = dataRoot.Root() / "packaged" / "config" / "localconfig.json";
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before `Settings::Reload` reads it.
        std::ofstream(config) << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        auto* manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([manager] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("waybuyer");
        ASSERT_TRUE(ConnectAndLogin("waybuyer"));
        // Has to come before `LoadMain`, since the main data carries the pay type to the client.
        ASSERT_TRUE(SampleState(R"({"payType": 3})"));
        ASSERT_TRUE(LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        mainZevUIManager::RegisterHooks();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
        // Read after the main data has been loaded and no request is pending, so it is the balance
        // that the purchase adds to.
        goldBefore = wrapper->State().playerInfo->gold;
    }

    // Creates the order, then starts the payment from within the reply, since the serial number is
    // not known earlier. Returns that serial, or an empty text if no reply came in time.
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
                // The check's result can arrive long after `Buy` has returned, so it goes into a
                // member through `this` and not into a local variable.
                ZevPay(*wrapper, item, reply->serialNum, [this](const Ref<ZevCheckOrderResp>& r) { paid = r; });
            },
            nullptr);
        // `EXPECT_TRUE` is used because the fatal assertions cannot be used in a function that
        // returns a value; the test checks the serial for itself.
        EXPECT_TRUE(RunUntil([&] { return !serial.empty() && !wrapper->isRequiring(); }));
        return serial;
    }

    // Gives null both before the window exists and after it has been hidden, so the same call
    // serves to wait for its opening and to check its closing.
    PayWayZevUIManager* PayWay() const
    {
        GameObject* object = controller->FindChild("ui_win_PayWay");
        return object && object->activeInHierarchy() ? object->GetComponent<PayWayZevUIManager>() : nullptr;
    }

    GenSDKHelper* sdk = nullptr;
    UIController* controller = nullptr;
    int32_t goldBefore = 0;
    Ref<ZevCheckOrderResp> paid;
};

TEST_F(PayWayLoopbackTest, TheChosenWaysWebOrderOpensItsPageAndTheCheckRaisesTheGold)
{
    Enter();
    const std::string serial = Buy();
    ASSERT_FALSE(serial.empty());
    // Waits for the end of the opening as well, so that the clicks below reach a window that is
    // ready.
    ASSERT_TRUE(RunUntil([this] { return PayWay() != nullptr && !controller->isShowingWindow; }));
    PayWayZevUIManager* window = PayWay();
    EXPECT_EQ(window->values.order.str(), serial);
    EXPECT_TRUE(BridgeRecorder::CallsOf("pay").empty()) << "pay type 3 does not use the SDK's pay";
    window->OnWeChatZevClick(Variant());
    // Counted after the choice and before the confirmation; the wait then ends on a page opened by
    // the confirmation, whatever the list held before.
    const std::size_t pages = Application::openedURLs().size();
    window->OnConfirmBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Application::openedURLs().size() > pages; }));
    EXPECT_EQ(PayWay(), nullptr) << "the window closed before the order";
    EXPECT_TRUE(sdk->isInSubmit);
    EXPECT_TRUE(sdk->isInWebSubmit);
    EXPECT_EQ(Prefs::GetString(PayWayZevUIManager::LastTypeKey), "0");
    // The server must know the order as paid before the page closes, because closing it is what
    // sends the check.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    ZevHunterer::closeHunter(); // the page is closed
    ASSERT_TRUE(RunUntil([&] { return paid != nullptr; }));
    EXPECT_TRUE(paid->success);
    // The product was ordered with a count of 60, so a balance of 100 would have to become 160.
    EXPECT_EQ(wrapper->State().playerInfo->gold, goldBefore + 60);
    EXPECT_FALSE(sdk->isInWebSubmit);
    EXPECT_EQ(sdk->checkOrderUrl(), "checkBFBOrder");
}
} // namespace
} // namespace zev::testing
