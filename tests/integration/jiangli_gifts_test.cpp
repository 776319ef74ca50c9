// The condition packs and gift codes against the development server over loopback: a condition pack's tier paid
// through the payment road (the SDK's pay, pay type 4), claimed once with its items stored, the VIP level-up asked
// for once the rewards' popup closes; a gift code redeemed from the reward centre and refused the second time.
#include "api/shop/store_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/store/database.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/input.h"
#include "events/gifts/condition_gift_zev_ui_manager.h"
#include "events/jiangli/giftcode_zev_ui_manager.h"
#include "events/jiangli/jiangli_zev_ui_manager.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Pays, claims and redeems rewards through the client's own windows, then checks them in the
// client's state, in the recorded SDK calls and, for the condition tier, in the server's database.
// SetUp brings up settings, tables, resources and a logged-in player before the city opens, so
// both tests start with a window change. The bridge recorder keeps the SDK calls, and the test
// takes the order's serial from there to mark it paid on the server. Both tests then repeat the
// same action and expect a refusal that leaves the gold as it was.
class JiangLiGiftsTest : public ModeLoopbackTest
{
protected:
    // The order matters: the config file is written before Settings::Reload, the sample table root
    // is chosen before LoadTables, and the packs are copied into the persistent folder before
    // ResManager runs its Init. The city opens only once no request is running, so a test's first
    // wait is not ended or held up by login traffic.
    void SetUp() override
    {
        StartLoopback("jiangli-gifts-device",
                      [this](devserver::DevServerOptions& o) { o.dataFolder = dataRoot.Root() / "server"; });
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
        // Float texts land in this list, which the gift code test compares with the exact text key
        // it expects.
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("lu-su");
        ASSERT_TRUE(ConnectAndLogin("lu-su") && SampleState(R"({"payType": 4})") && LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
        OpenCity();
    }

    // The showFloat hook captures this fixture, so the hooks are cleared while the fixture still
    // exists. The recorded SDK calls live outside it and would otherwise still be there for the
    // next test.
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
        // Each query opens the server's file on a connection of its own. The result is -1 when the
        // open or the query fails or no row comes back, so a missing item row reads as -1, while a
        // COUNT(*) over nothing still gives 0.
        auto db = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        EXPECT_TRUE(db) << (db ? "" : db.error().message);
        if (!db)
            return -1;
        auto rows = (*db)->Query(sql);
        return rows && !rows->empty() ? devserver::SqlInt((*rows)[0][0]) : -1;
    }

    // Reads the client's copy of the player, so a change shows here once the client has applied
    // the server's answer, not when the server stores it.
    int32_t Gold() const { return wrapper->State().playerInfo->gold; }
    int32_t Vip() const { return wrapper->State().playerInfo->VipLevel; }

    ResManager* manager = nullptr;
    GenSDKHelper* sdk = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(JiangLiGiftsTest, AConditionTierPaidThroughThePaymentRoadIsClaimedOnceAndAsksForTheVipLevelUp)
{
    ASSERT_EQ(wrapper->PlayerFields().conditionGiftRespsCache.Count(), 1u); // the server's pack came with the main data
    controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                           Text("ui_win_conditiongift"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_conditiongift"));
    auto* window = Top<ConditionGiftZevUIManager>();
    ASSERT_TRUE(window && window->curTabItem);
    // This Ref keeps the tier alive for the second claim at the end, whatever curTabItem points to
    // by then. The wait after the payment reads curTabItem afresh for the same reason.
    const Ref<ZevConditionGiftTab> tier = window->curTabItem;
    EXPECT_EQ(tier->tradeId, 101);
    EXPECT_EQ(tier->status, 0);
    const int32_t vipBefore = Vip();
    const int32_t goldBefore = Gold();

    window->OnPayBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !BridgeRecorder::CallsOf("pay").empty() && !wrapper->isRequiring(); }));
    // Argument 7 of the recorded pay call is the order's serial, by which the server finds the
    // order to mark as paid.
    const std::string serial = BridgeRecorder::CallsOf("pay")[0].args[7].AsString();
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    engine.SetFocus(false); // back from the SDK's screens
    ASSERT_TRUE(
        RunUntil([&] { return window->curTabItem && window->curTabItem->status == 2 && !wrapper->isRequiring(); }));
    EXPECT_FALSE(wrapper->PlayerFields().allConditionTradeDic.at(101));
    EXPECT_EQ(Gold(), goldBefore + 100 + 50); // the recharge's gold, then the tier's
    EXPECT_GT(Vip(), vipBefore);
    EXPECT_EQ(
        Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'getConditionalReward' AND key = 'condition_101'"), 1);
    EXPECT_EQ(Stored("SELECT count FROM player_items WHERE item_id = 'item_cailiao_1'"), 20 + 5); // on the starting 20

    // The rewards' popup, up once its template is loaded; closing it asks for the VIP level-up over the window.
    ASSERT_TRUE(RunUntil([&] { return window->viewObj != nullptr; }));
    auto* view = window->viewObj->GetComponent<ZevReceivedItemView>();
    ASSERT_TRUE(view);
    view->OnCloseBtnZevClick(Handle<GameObject>(view->gameObject()));
    EXPECT_TRUE(Idle("ui_win_viplevelup", 60));

    // A second claim of the same tier is refused by the server and changes nothing.
    const int32_t goldAfter = Gold();
    // This turns true only when the callback brings a response whose success is false; a null
    // response or a callback that never comes leaves it false and fails the test.
    bool refused = false;
    ZevBuyConditionGift(
        *wrapper, tier, [&](const Ref<ConditionalRewardResp>& r) { refused = r && !r->success; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    engine.RunFrames(5);
    EXPECT_TRUE(refused);
    EXPECT_EQ(Gold(), goldAfter);
    // Still 20 + 5 = 25; a second grant of the tier would make it 30.
    EXPECT_EQ(Stored("SELECT count FROM player_items WHERE item_id = 'item_cailiao_1'"), 25);
}

TEST_F(JiangLiGiftsTest, AGiftCodeIsRedeemedOnceAndRefusedWithItsToastTheSecondTime)
{
    testing::SetPlayerField(*wrapper, &FacadePlayerFields::ZevShowGiftCode, true);
    controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                           Text("ui_win_jiangli"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_jiangli"));
    auto* centre = Top<jiangliZevUIManager>();
    ASSERT_TRUE(centre);
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    // Item 7 is the entry that brings up giftCodeObj, which the wait below looks for.
    centre->ZevOnJiangLiItemZevClick(7);
    giftcodeZevUIManager* panel = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // The panel's object may appear some frames after the click, so each pass looks it up
            // again and accepts it only once its input is set, because SetValue is called through
            // that pointer next.
            panel = centre->giftCodeObj ? centre->giftCodeObj->GetComponent<giftcodeZevUIManager>() : nullptr;
            return panel && panel->input;
        }));
    const int32_t before = Gold();
    // The blanks around the code check the trimming: the give call below carries
    // GiftCode_WELCOME100 without them.
    panel->input->SetValue(" WELCOME100 ");
    panel->OnGiftCodeBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Gold() == before + 100 && !wrapper->isRequiring(); }));
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_FALSE(gives.empty());
    EXPECT_EQ(gives.back().args[6].AsString(), "GiftCode_WELCOME100");

    // Emptied so that the comparison sees the second attempt alone; the list must then hold
    // exactly one entry, so an additional toast fails the test too.
    toasts.clear();
    panel->OnGiftCodeBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty() && !wrapper->isRequiring(); }));
    EXPECT_EQ(toasts, (std::vector<std::string>{"giftcode_3"}));
    EXPECT_EQ(Gold(), before + 100);
}
} // namespace
} // namespace zev::testing
