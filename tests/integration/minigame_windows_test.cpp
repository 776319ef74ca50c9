// The snowman, dice-board and free-power windows against the development server: a donation to the snowman and a
// reached chest, ten throws of the dice with their board and popup, and the free power claimed from the speech
// bubble, each checked on the window and in the server's store.
#include "api/events/events_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/database.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/sprite.h"
#include "events/donation/snowman_reward_prop.h"
#include "events/donation/snowman_zev_ui_manager.h"
#include "events/minigames/big_millionaire_zev_ui_manager.h"
#include "events/minigames/freepower_zev_ui_manager.h"
#include "mode_loopback_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/carnival.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
// Prepares real resource packs and a server whose store lies in a folder the tests know, so a test
// can compare what a window shows with what the server saved. Confirmations are answered in code,
// because no one is there to press their buttons.
class MinigameWindowsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        // The server's store goes under the test's own data root. Stored opens its database by the
        // same path, so the two must change together.
        StartLoopback(
            "minigame-windows-device",
            [this](devserver::DevServerOptions& o) { o.dataFolder = dataRoot.Root() / "server"; },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 900}, {"wujiang_zhangfei", 12, 1, 0, 1, 800}},
                              [](devserver::PlayerState& state) { state.gold = 1000; });
            });
        // The packs must be in place before the resource manager's Init runs. No overwrite option
        // is given, so a file that already exists in the persistent folder makes the copy throw.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init is a routine that advances with the engine's frames, so the test steps frames until
        // it reports done, and only then loads the mapping.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The path is relative, so the test has to run from the folder that holds res. If the file
        // can't be opened, the mapping passed on is an empty string.
        std::ifstream file("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << file.rdbuf();
        manager->LoadAssetMapping(mapping.str());
        UIController::checkWindowHook = [](const Text& name) { return name; };
        // The confirmation is answered with its sure button.
        AlertHooks::showAlertView = [](const Text&, const Text&, const Text&, std::function<void()>, const Text&,
                                       std::function<void()> onSure, bool, bool, bool, std::function<void()>)
        {
            // The callback may be empty. It runs inside the alert call itself, so the confirmed
            // action goes on without a frame passing.
            if (onSure)
                onSure();
        };
        // Each step runs only if the one before it succeeded, since the grant needs a logged-in
        // player and the main data is to be loaded with the grant already in it.
        ASSERT_TRUE(ConnectAndLogin("lu-su") && Grant() && LoadMain());
        OpenCity();
    }
    void TearDown() override
    {
        // The hook is global and would keep confirming alerts in later tests of the same process.
        // The base teardown clears the window hook but not this one.
        AlertHooks::showAlertView = nullptr;
        ModeLoopbackTest::TearDown();
    }

    // Returns the first column of the first row as an integer, read from the database file rather
    // than through the game's own requests. A failed open, a failed query or an empty result marks
    // the test failed and returns -1, so a missing row can't pass for a stored 0.
    int64_t Stored(const std::string& sql)
    {
        auto db = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        EXPECT_TRUE(db) << (db ? "" : db.error().message);
        if (!db)
            return -1;
        auto rows = (*db)->Query(sql);
        EXPECT_TRUE(rows && !rows->empty()) << sql << (rows ? "" : " " + rows.error().message);
        return rows && !rows->empty() ? devserver::SqlInt((*rows)[0][0]) : -1;
    }

    ResManager* manager = nullptr;
};
} // namespace

TEST_F(MinigameWindowsLoopbackTest, ADonationToTheSnowmanRaisesItsTotalAndAReachedChestPaysOnce)
{
    // This one object is handed to the window and watched afterwards: the waits below see the
    // donation and the claim only because the window's replies update it in place.
    Ref<SnowmanInitResp> state;
    wrapper->ZevHttpRequest<ServerAccept, SnowmanInitResp>(
        Text(Requests::SnowManInit.name), MakeRef<ServerAccept>(), [&](const Ref<SnowmanInitResp>& r) { state = r; },
        nullptr);
    ASSERT_TRUE(RunUntil([&] { return state != nullptr; }));
    ASSERT_TRUE(state->timesup);
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(state));
    ASSERT_TRUE(OpenOver("ui_win_Snowman", pars));
    auto* window = Top<SnowmanZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_GT(window->matList.Count(), 0u) << "the starting materials";

    window->OnBulidSonwmanZevClick(Variant());
    // Waits for the new total and also for the wrapper to have no request running, so the store is
    // read after the exchange is over.
    ASSERT_TRUE(RunUntil([&] { return state->curCount > 0 && !wrapper->isRequiring(); }));
    EXPECT_EQ(window->matList.Count(), 0u) << "nothing left to hand in";
    // The queries name no player and Stored takes only the first row, so they rely on this test's
    // player being the sole donor.
    EXPECT_EQ(Stored("SELECT total FROM donation_totals WHERE event = 'Snowman'"), state->curCount);
    EXPECT_EQ(Stored("SELECT total FROM donation_donors WHERE event = 'Snowman'"), state->myBuildCount);
    ASSERT_EQ(state->rewards.Count(), 4u);
    // A chest's status is 1 once its threshold is reached and 2 after it has been claimed.
    ASSERT_EQ(state->rewards[0]->status, 1);
    EXPECT_EQ(window->Stage(), 1u) << "one threshold passed of four";

    // Taken before the click so that only the chest's pay is measured: a balance of 1000 has to
    // become 1020 both in the window's data and in the store.
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    window->targetReward[0]->DoClick();
    ASSERT_TRUE(RunUntil([&] { return state->rewards[0]->status == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 20);
    // COUNT gives a row even when nothing was claimed, so a missing claim shows up as 0 against 1,
    // and a doubled one as 2.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'RewardSnowMan' AND key = '1'"), 1);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), gold + 20);
    EXPECT_EQ(window->targetReward[0]->icon->spriteName, "ui_com_baoxiang3_3");
}

TEST_F(MinigameWindowsLoopbackTest, TenThrowsOfTheDiceMoveTheBoardAndPayTheLandedItems)
{
    ASSERT_TRUE(OpenOver("ui_win_bigMillionaire"));
    auto* window = Top<bigMillionaireZevUIManager>();
    ASSERT_TRUE(window);
    // The board's data comes with a reply after the window is open, so curResp can still be null
    // in the first frames.
    ASSERT_TRUE(RunUntil([&] { return window->curResp && window->curResp->items.Count() == 15; }));
    ASSERT_GE(bigMillionaireZevUIManager::ThrowsLeft(*window->curResp), 10);
    // The baseline comes from the store before any throw, to be compared with the player's silver
    // after all ten.
    const int64_t silver = Stored("SELECT silver FROM player_state");

    window->OnthrowTenBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return window->curResp->diceCount == 10 && !wrapper->isRequiring(); }));
    EXPECT_EQ(Stored("SELECT throws FROM player_boards WHERE board = 'dice'"), 10);
    // The landing place isn't fixed by the test. It only has to be the same in the store and in
    // the window.
    EXPECT_EQ(Stored("SELECT pos FROM player_boards WHERE board = 'dice'"), window->curResp->pos);
    ASSERT_TRUE(RunUntil([&] { return window->viewObj && window->viewObj->activeInHierarchy(); }))
        << "the collected items come up";
    EXPECT_TRUE(window->stretch->activeSelf()) << "input waits for the popup";
    EXPECT_EQ(Stored("SELECT silver FROM player_state"), wrapper->ZevPlayerInfo()->silver);
    // This holds only if at least one of the ten landings pays silver.
    EXPECT_GT(wrapper->ZevPlayerInfo()->silver, silver) << "landings on silver paid it";
}

TEST_F(MinigameWindowsLoopbackTest, TheFreePowerIsClaimedFromTheBubbleAndFreesTheInput)
{
    // The wait after the claim watches this same object. Despite its name, timesup is true while
    // the power can still be claimed and turns false once it has been.
    const Ref<ZevFreePowerResp> freePower = ZevFreePowerInit(*wrapper);
    ASSERT_TRUE(freePower);
    ASSERT_TRUE(freePower->timesup);
    ASSERT_EQ(freePower->freePowerType, 2);
    ASSERT_TRUE(OpenOver("ui_win_freepower"));
    auto* window = Top<freepowerZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_GT(window->wujiangs.Count(), 0u);
    const int64_t power = Stored("SELECT power FROM player_stamina");

    window->OnSleepBtnZevClick(Variant()); // the bubble's sleep button
    ASSERT_TRUE(RunUntil([&] { return !freePower->timesup && !wrapper->isRequiring(); }));
    EXPECT_TRUE(window->successPanel->activeSelf());
    EXPECT_FALSE(window->showDialog);
    EXPECT_GT(Stored("SELECT power FROM player_stamina"), power);
    // The blocker outlasts the reply, so it needs a wait of its own after the success panel has
    // been checked.
    ASSERT_TRUE(RunUntil([&] { return !window->stretch->activeSelf(); })) << "the blocker goes once it played out";
    EXPECT_TRUE(window->powerObj->activeSelf());
}
} // namespace zev
