// The reward centre's month card against the development server over loopback: bought from its panel through
// the recharge window (the SDK's pay, pay type 4), claimed once, refused for the rest of the server day, and
// claimed again the next server day on the server's clock.
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "events/jiangli/jiangli_zev_ui_manager.h"
#include "events/jiangli/monthcard_zev_ui_manager.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "shop/pay/zev_pay_item_list.h"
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
// Takes one month card through purchase, claim, refused claim and next-day claim on a server whose
// time the test moves by hand. The server asks the fixture's clock for the time, so adding
// milliseconds to it passes hours or changes the day. OpenCentre opens the reward centre and
// returns the month card panel; the test then presses the panel's button, which buys or claims
// depending on the card's state. The steps share one account, so each relies on the one before.
// Day is 24 * 3600 * 1000 = 86,400,000 milliseconds.
constexpr int64_t Day = 24LL * 3600 * 1000;

class JiangLiMonthCardTest : public ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("jiangli-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          o.dataFolder = dataRoot.Root() / "server";
                          // The value is loaded again at each call, so a change to the clock takes
                          // effect in the running server without a restart.
                          o.clock = [this] { return now.load(); };
                      });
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
        // Emptied before the SDK host is installed and the player logs in, because the test takes
        // the pay call at index 0 as its own purchase.
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("yuan-shao");
        ASSERT_TRUE(ConnectAndLogin("yuan-shao") && SampleState(R"({"payType": 4})") && LoadMain());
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

    // Returns null when the centre does not come up. Otherwise it looks the panel up again on each
    // pass until its card data is there and no request is running; a timeout returns what the last
    // pass found, so callers check for null before using it.
    monthcardZevUIManager* OpenCentre()
    {
        controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                               Text("ui_win_jiangli"), UIManager::Pars::New(), false, nullptr);
        if (!Idle("ui_win_jiangli"))
            return nullptr;
        auto* centre = Top<jiangliZevUIManager>();
        monthcardZevUIManager* panel = nullptr;
        RunUntil(
            [&]
            {
                panel = centre && centre->monthCardObj ? centre->monthCardObj->GetComponent<monthcardZevUIManager>()
                                                       : nullptr;
                return panel && panel->monthCardResp && !wrapper->isRequiring();
            });
        return panel;
    }

    int32_t Gold() const { return wrapper->State().playerInfo->gold; }

    // Starts at 09:00 of day 20000, counted in whole days of the clock, which leaves 15 hours
    // before the day changes. It is atomic so that the server can read it while the test adds to
    // it, whatever thread the read comes from.
    std::atomic<int64_t> now{20000 * Day + 9 * 3600 * 1000};
    ResManager* manager = nullptr;
    GenSDKHelper* sdk = nullptr;
};

TEST_F(JiangLiMonthCardTest, AMonthCardBoughtFromItsPanelIsClaimedOnceAServerDay)
{
    monthcardZevUIManager* panel = OpenCentre();
    ASSERT_TRUE(panel);
    // A player without a card has -1 remaining days, and the button then carries the buy text.
    EXPECT_EQ(panel->monthCardResp->remainDays, -1);
    EXPECT_EQ(panel->lbBtn->text(), "monthCard_buy");

    // Buying: the panel's button opens the recharge window, whose month card entry pays through the SDK.
    panel->OnLingquBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_pay"));
    auto* pay = Top<payZevUIManager>();
    ASSERT_TRUE(pay);
    // The click waits until the recharge list holds at least one entry, since the window can be
    // idle before its data has arrived.
    ASSERT_TRUE(RunUntil([&] { return pay->payList && pay->payList->dataValues.Count() > 0; }));
    pay->ClickMonthCard();
    ASSERT_TRUE(RunUntil([&] { return !BridgeRecorder::CallsOf("pay").empty() && !wrapper->isRequiring(); }));
    const std::string serial = BridgeRecorder::CallsOf("pay")[0].args[7].AsString();
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    engine.SetFocus(false); // back from the SDK's screens
    ASSERT_TRUE(RunUntil([&] { return wrapper->State().payCache->monthCard->remainDays == 30; }));
    // The purchase raised the VIP level: its popup opens over the recharge window first.
    if (Idle("ui_win_viplevelup", 60))
    {
        controller->ReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_pay"));
    }
    // With or without the level-up popup, the recharge window is on top here, so one more step
    // back leads to the reward centre.
    controller->ReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_jiangli"));
    // The panel pointer from before the purchase is used again, which relies on the centre staying
    // alive below the recharge window.
    ASSERT_TRUE(RunUntil([&] { return panel->lbBtn->text() == "monthCard_lingqu"; }));
    EXPECT_EQ(panel->remainDay->text(), "30/30");

    // Claiming today's reward.
    const int32_t before = Gold();
    panel->OnLingquBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return panel->monthCardResp->received && !wrapper->isRequiring(); }));
    EXPECT_EQ(Gold(), before + 100);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_FALSE(gives.empty());
    EXPECT_EQ(gives.back().args[6].AsString(), "MonthCard");

    // Later the same server day the server refuses a second claim.
    now += 10 * 3600 * 1000;
    panel->OnLingquBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    engine.RunFrames(5);
    EXPECT_EQ(Gold(), before + 100);

    // The next server day a new reward centre finds the reward open again.
    now += 6 * 3600 * 1000;
    controller->ReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_main"));
    // The old panel belonged to the centre that was just left, so the pointer is replaced before
    // it is used again.
    panel = OpenCentre();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->monthCardResp->received);
    EXPECT_EQ(panel->remainDay->text(), "29/30");
    panel->OnLingquBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return panel->monthCardResp->received && !wrapper->isRequiring(); }));
    // Two accepted claims of 100 each; the refused one in between added nothing.
    EXPECT_EQ(Gold(), before + 200);
}
} // namespace
} // namespace zev::testing
