// The event hosts' panels against the development server over loopback: the monthly sign-in signs the day (its
// status and the stored sign in SQLite), the carnival's zone flash sale buys a pack once, and the tomorrow gift
// is claimed once its delay has run on the virtual clock that both sides follow.
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/setup/game_setup.h"
#include "devserver/store/database.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/carnival/qianggou_zev_ui_manager.h"
#include "events/gifts/dailyconsumejl_zev_ui_manager.h"
#include "events/gifts/spendgold_zev_ui_manager.h"
#include "events/gifts/tomorrow_gift_zev_ui_manager.h"
#include "events/sign/sign_zev_ui_manager.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/ui_controller.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::testing
{
namespace
{
// Given to the server as the gift's delay and used again by the gift test to work out when the
// claim falls due, so both follow a change here.
constexpr int64_t TomorrowDelayMs = 10'000;
// A fixed start keeps the server's time independent of the day on which the test runs.
constexpr int64_t ServerStartMs = 1'700'000'000'000;

// Keeps the server's clock on the engine's virtual time.
Routine FollowClock(std::shared_ptr<std::atomic<int64_t>> serverMs)
{
    // Time is measured from the routine's own start, so the server moves on from ServerStartMs
    // however long the setup took.
    const double start = Time::realTimeAsDouble();
    for (;;)
    {
        // The loop has no end of its own; this wait hands control back to the engine once per
        // pass, without which the frame would never finish.
        co_await NextFrame();
        // Computed from the start each time rather than added up, so rounding does not accumulate:
        // 2.5 s after the start gives 1,700,000,002,500.
        serverMs->store(ServerStartMs + static_cast<int64_t>((Time::realTimeAsDouble() - start) * 1000.0));
    }
}

// Runs the real windows over sample tables and copied resource packs, with one player, lu-xun, on
// the server. Tests act through a window's click handlers, wait until the reply has changed the
// client's records, and then use Stored to compare them with the server's database. The server's
// clock stands still unless a test starts FollowClock.
class EventPanelsLoopbackTest : public ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "event-panels-device",
            [clock = serverMs, this](devserver::DevServerOptions& o)
            {
                // Stored opens the database under this same folder, so the two paths must be kept
                // in step.
                o.dataFolder = dataRoot.Root() / "server";
                devserver::CarnivalActivity sale;
                sale.activityID = 1;
                sale.activityType = 17;
                sale.title = "Zone flash sale";
                // One offer: 30 gold buys 500 silver, the amounts the flash sale test expects to
                // see change hands.
                sale.offers = {{1, 30, 500}};
                o.features.Of<devserver::CarnivalOptions>().activities = {sale};
                o.features.Of<devserver::TomorrowGiftOptions>().delayMs = TomorrowDelayMs;
                o.clock = [clock] { return clock->load(); };
            },
            [](devserver::DevServer& s)
            { RegisterGrant(s, devserver::SampleStarterGenerals(), [](devserver::PlayerState& p) { p.gold = 200; }); });
        zev::testing::UseSampleTableRoot();
        // The tables are static and may still be loaded from another root, so they are dropped
        // before the sample ones are read.
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        // Must come before the resource manager's Init. Without an overwrite option the copy
        // throws if a file is already there, so the persistent folder has to start without these
        // packs.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init is a routine that needs frames to finish, so it is started here and waited for
        // below.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // Lets each window open under the name it was asked for.
        UIController::checkWindowHook = [](const Text& name) { return name; };
        // Swallows floating messages, which these tests do not look at.
        StateHooks::showFloat = [](const Text&, float, float) {};
        LocalPlayerData::SetCurrentUser("lu-xun");
        // The order matters and && keeps it: the grant needs the login, and the main data is
        // loaded last so that it carries the granted gold.
        ASSERT_TRUE(ConnectAndLogin("lu-xun") && Grant() && LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
        OpenCity();
    }

    void TearDown() override
    {
        StateHooks::Clear();
        // Some tests install a hook that refers to a local variable of theirs, so it must not stay
        // behind.
        AlertHooks::showAlertView = nullptr;
        DropTables();
        // The carnival's state is static too; left alone, the next test would start with this
        // one's offers.
        JiaNianHuaState::Clear();
        ModeLoopbackTest::TearDown();
    }

    // Opens the server's SQLite file anew for each call and returns the first column of the first
    // row. It shows what was really saved, not what the client believes. A failed open or an empty
    // result marks the test failed and returns -1.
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

    ResManager* manager = nullptr;
    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(ServerStartMs);
};

TEST_F(EventPanelsLoopbackTest, TheSignInWindowSignsTheDayAndTheServerKeepsIt)
{
    ASSERT_TRUE(OpenOver("ui_win_sign"));
    auto* window = Top<signZevUIManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->signInitResp);
    // Window and cache hold the same object, not two equal ones, so a change made by the reply
    // shows in both.
    EXPECT_EQ(window->signInitResp, wrapper->State().signCache->signInitResp);
    const Ref<SignReward> day = window->signInitResp->signRewards[0];
    ASSERT_EQ(day->signStatus, ESignStatus::CAN_SIGN);
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    window->OnSignBtnZevClick(day);
    // The reply updates this very record, so the reference taken before the click can be watched.
    ASSERT_TRUE(RunUntil([&] { return day->signStatus == ESignStatus::SIGNED && !wrapper->isRequiring(); }));
    EXPECT_GT(wrapper->ZevPlayerInfo()->gold, gold);
    EXPECT_EQ(window->signInitResp->monthSignTotal, 1);
    EXPECT_TRUE(window->rewardPanel->gameObject().activeSelf());
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_signs WHERE day = 1"), 1);
    // No player is named in the query because the fixture logs in just one account.
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), wrapper->ZevPlayerInfo()->gold);

    // The next day is not signable yet: nothing goes out.
    window->OnSignBtnZevClick(window->signInitResp->signRewards[2]);
    // Checked without running a frame in between, so a request sent by the click would still be
    // pending.
    EXPECT_FALSE(wrapper->isRequiring());
}

TEST_F(EventPanelsLoopbackTest, TheZoneFlashSaleBuysAPackOnceInTheCarnival)
{
    ASSERT_TRUE(OpenOver("ui_win_jianianhua"));
    auto* hub = Top<jianianhuaZevUIManager>();
    ASSERT_NE(hub, nullptr);
    qianggouZevUIManager* panel = nullptr;
    // The sale panel is attached to the hub some frames after the window opens, so it is looked up
    // afresh on each pass, until its own request is done as well.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            panel = hub->qianggouObj ? hub->qianggouObj->GetComponent<qianggouZevUIManager>() : nullptr;
            return panel != nullptr && !wrapper->isRequiring();
        }));
    const Ref<FourthActivity> record = JiaNianHuaState::qianggouItems;
    ASSERT_TRUE(record);
    ASSERT_EQ(record->fourthsinglelist.Count(), 1u);
    const Ref<FourthSingleActivity> offer = record->fourthsinglelist[0];
    // Here isBuy means the pack can still be bought; it turns false with the purchase.
    EXPECT_TRUE(offer->isBuy);
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    const int64_t silver = wrapper->ZevPlayerInfo()->silver;
    ASSERT_GE(gold, 30);
    std::function<void()> sure;
    // Keeps the alert's confirm action in the local variable, so the test can look at the state
    // between the click and the confirmation.
    AlertHooks::showAlertView = [&sure](const Text&, const Text&, const Text&, std::function<void()>, const Text&,
                                        std::function<void()> onSure, bool, bool, bool, std::function<void()>)
    { sure = std::move(onSure); };
    panel->OnGetBtnZevClick(offer);
    ASSERT_TRUE(sure);
    // The click alone must not spend anything: the request goes out only with the confirmation.
    EXPECT_FALSE(wrapper->isRequiring());
    sure();
    ASSERT_TRUE(RunUntil([&] { return !offer->isBuy && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold - 30);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silver + 500);
    EXPECT_EQ(offer->cishu.str(), "1/1");
    EXPECT_TRUE(JiaNianHuaState::isSocket);
    // The stored claim is what marks the pack as bought on the server.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'GetLimitTimeZoneAccGift'"), 1);
}

TEST_F(EventPanelsLoopbackTest, TheTomorrowGiftIsClaimedOnceItsDelayHasRun)
{
    const Ref<ZevConditionGiftResp> gift = ZevGetTomarrowGift(*wrapper);
    ASSERT_TRUE(gift);
    EXPECT_GT(gift->delayTime, 0);
    auto pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(gift));
    ASSERT_TRUE(OpenOver("ui_win_TomorrowGift", pars));
    auto* window = Top<TomorrowGiftZevUIManager>();
    ASSERT_NE(window, nullptr);
    // Reads the button again on every call and counts a missing one as closed, so it can serve as
    // a wait condition.
    auto claimOpen = [&]
    {
        const auto* button = window->btnGetFirstPay ? window->btnGetFirstPay->GetComponent<ui::Button>() : nullptr;
        return button && button->isEnabled();
    };
    // The clocks have not run for ten seconds yet, so the claim must still be shut.
    EXPECT_FALSE(claimOpen());
    EXPECT_EQ(window->wuJiangName.str(), "wujiang_zhaoyun");

    // The facade's own clock lowers the delay; the server's follows the same virtual time.
    wrapper->StartRoutine("serverClock", FollowClock(serverMs));
    ASSERT_TRUE(RunUntil(claimOpen, 30 * 15));
    // The server's delay began at the main sync, a little after the client's clock did.
    ASSERT_TRUE(RunUntil([&] { return serverMs->load() >= ServerStartMs + TomorrowDelayMs; }, 30 * 15));
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    window->OnReceiveZevClick(Variant());
    // Status 2 marks the gift as claimed.
    ASSERT_TRUE(RunUntil([&] { return window->items && window->items->status == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 50);
    EXPECT_EQ(Stored("SELECT claimed FROM player_tomorrow_gifts"), 1);
}
TEST_F(EventPanelsLoopbackTest, GoldSpentInTheFlashSaleCountsTodayAndUnlocksTheDailySpendStep)
{
    ASSERT_TRUE(OpenOver("ui_win_jianianhua"));
    auto* hub = Top<jianianhuaZevUIManager>();
    ASSERT_NE(hub, nullptr);
    qianggouZevUIManager* sale = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            sale = hub->qianggouObj ? hub->qianggouObj->GetComponent<qianggouZevUIManager>() : nullptr;
            return sale != nullptr && !wrapper->isRequiring();
        }));
    ASSERT_TRUE(JiaNianHuaState::qianggouItems && JiaNianHuaState::qianggouItems->fourthsinglelist.Count() == 1u);
    const Ref<FourthSingleActivity> offer = JiaNianHuaState::qianggouItems->fourthsinglelist[0];
    // Starting from zero makes the 30 expected below the price of this one purchase.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->todaySpendGold, 0);
    std::function<void()> sure;
    AlertHooks::showAlertView = [&sure](const Text&, const Text&, const Text&, std::function<void()>, const Text&,
                                        std::function<void()> onSure, bool, bool, bool, std::function<void()>)
    { sure = std::move(onSure); };
    sale->OnGetBtnZevClick(offer);
    ASSERT_TRUE(sure);
    sure();
    ASSERT_TRUE(RunUntil([&] { return !offer->isBuy && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->todaySpendGold, 30) << "the purchase's reply carries the day's spending";
    EXPECT_EQ(Stored("SELECT spent FROM player_spend_days"), 30);

    // The daily-spend frame shows the week's spend-gold panel: its first step (20 gold) is reached.
    ASSERT_TRUE(OpenOver("ui_win_dailyconsumejl"));
    auto* frame = Top<dailyconsumejlZevUIManager>();
    ASSERT_NE(frame, nullptr);
    spendgoldZevUIManager* panel = nullptr;
    // Waits for the panel and then for its own reply, since myResp is null until that arrives.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            panel = frame->panelObj ? frame->panelObj->GetComponent<spendgoldZevUIManager>() : nullptr;
            return panel != nullptr && panel->myResp != nullptr;
        }));
    ASSERT_EQ(panel->myResp->huoDongGifts.Count(), 2u);
    const Ref<ZevHuoDongGift> reached = panel->myResp->huoDongGifts[0];
    const Ref<ZevHuoDongGift> beyond = panel->myResp->huoDongGifts[1];
    EXPECT_EQ(reached->count, 20) << "its row shows the count up to the step's need";
    EXPECT_EQ(reached->ReceivedStatus, 1);
    // The second step needs more than has been spent, so its row shows the full 30 and its status
    // stays 0, where the reached step has 1.
    EXPECT_EQ(beyond->count, 30);
    EXPECT_EQ(beyond->ReceivedStatus, 0);
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    panel->OnGetBtnZevClick(reached);
    // Reads the step through myResp again instead of using reached, so the wait also holds if the
    // reply puts a new record in its place.
    ASSERT_TRUE(RunUntil([&] { return panel->myResp->huoDongGifts[0]->ReceivedStatus == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 10);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'GetSpendGoldGift'"), 1);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->todaySpendGold, 30) << "a gain spends nothing";
}
} // namespace
} // namespace zev::testing
