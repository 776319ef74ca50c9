// The roulette and the straw-boat donation windows against the development server: a free spin runs its light and
// shows its win, the spin counted in the server's store; a donation hands in the held materials after the
// confirmation and a reached box pays once, both checked on the window and in the store.
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/database.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/sprite.h"
#include "events/donation/cao_chuan_jie_jian_reward_prop.h"
#include "events/donation/cao_chuan_jie_jian_zev_ui_manager.h"
#include "events/minigames/roulette_zev_ui_manager.h"
#include "events/minigames/zev_roulette_item_prop.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/carnival.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/ui_controller.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
// Nine hours into a server day: the day's free spin and the cells' renewal are hours away.
constexpr int64_t ServerNow = 20000LL * 24 * 3600 * 1000 + 9LL * 3600 * 1000;

// The fixture puts a live development server behind a client with packs, tables and city loaded,
// so a test can click a window's handler and then check both the window's fields and, through
// Stored, the rows the server wrote.
class EventWindowsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "event-windows-device",
            [this](devserver::DevServerOptions& o)
            {
                // The server's files go under the test's own data root; Stored opens the database
                // there by path, so the two folder names must stay the same.
                o.dataFolder = dataRoot.Root() / "server";
                // The clock returns the same instant on each call, so server time stands still
                // however many frames a test runs.
                o.clock = [] { return ServerNow; };
            },
            [](devserver::DevServer&) {});
        // The shipped tables, which the reward popups' cells read.
        zev::testing::UseSampleTableRoot();
        // The tables are dropped and loaded again only after the sample root is in place, so that
        // LoadTables reads from that root.
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        // The copy does not ask for overwriting, so it throws if a pack file is already in the
        // persistent folder; it relies on a fresh data root.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init is a routine that advances with the engine's frames, so the asset mapping waits
        // until the manager reports itself ready.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The path is relative: the test has to run from the folder that holds res.
        std::ifstream file("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << file.rdbuf();
        manager->LoadAssetMapping(mapping.str());
        UIController::checkWindowHook = [](const Text& name) { return name; };
        // The confirmation is answered with its sure button.
        AlertHooks::showAlertView = [](const Text&, const Text&, const Text&, std::function<void()>, const Text&,
                                       std::function<void()> onSure, bool, bool, bool, std::function<void()>)
        {
            // The answer is given inside the call that asks, so no frame passes between a click
            // and its confirmation. The check matters because calling an empty std::function
            // throws.
            if (onSure)
                onSure();
        };
        ASSERT_TRUE(ConnectAndLogin("zhou-yu") && LoadMain());
        OpenCity();
    }
    void TearDown() override
    {
        // The hook is static and would outlive this fixture, so it is emptied before the base
        // class takes the session down.
        AlertHooks::showAlertView = nullptr;
        testing::DropTables();
        ModeLoopbackTest::TearDown();
    }

    // Reads the first column of the first row over a separate connection to the server's database
    // file. A failed open, a failed query or an empty result records a test failure and gives -1,
    // which cannot match the counts the tests expect. The SQL must therefore yield at least one
    // row.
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

TEST_F(EventWindowsLoopbackTest, AFreeSpinRunsTheLightShowsTheWinAndIsCounted)
{
    ASSERT_TRUE(wrapper->ZevShowRouletteActivity());
    ASSERT_TRUE(OpenOver("ui_win_roulette"));
    auto* window = Top<rouletteZevUIManager>();
    ASSERT_TRUE(window);
    // The window is on screen before its state has arrived; IsFree is asked only once the reply is
    // there.
    ASSERT_TRUE(RunUntil([&] { return window->myResp != nullptr; }));
    ASSERT_TRUE(window->IsFree()) << "the first spin is free";
    // Taken before the spin because the win itself may be gold, which is why the later check
    // accepts an equal or larger amount.
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;

    window->OnRouletteBtnZevClick(Variant());
    // The popup comes only after the light has run, hence the larger limit than in the other
    // waits.
    ASSERT_TRUE(RunUntil([&] { return window->viewObj != nullptr; }, 900)) << "the win's popup";
    EXPECT_EQ(window->myResp->rouletteCount, 1);
    EXPECT_EQ(Stored("SELECT throws FROM player_boards WHERE board = 'roulette'"), 1);
    EXPECT_GE(wrapper->ZevPlayerInfo()->gold, gold) << "a free spin costs nothing";
    EXPECT_FALSE(window->IsFree());
    int lit = 0;
    // Entries may be null and are skipped. Exactly one cell has to remain selected once the light
    // has stopped.
    for (const auto& cell : window->items)
        lit += cell && cell->isSelected ? 1 : 0;
    EXPECT_EQ(lit, 1);
}

TEST_F(EventWindowsLoopbackTest, ADonationHandsInTheMaterialsAndAReachedBoxPaysOnce)
{
    Ref<CaoChuanJieJianInitResp> state;
    wrapper->ZevHttpRequest<ServerAccept, CaoChuanJieJianInitResp>(
        Text(Requests::ArrowByGrasShipInit.name), MakeRef<ServerAccept>(),
        [&](const Ref<CaoChuanJieJianInitResp>& r) { state = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return state != nullptr; }));
    ASSERT_TRUE(state->timesup);
    UIManager::Pars pars = UIManager::Pars::New();
    // The window gets this very object and not a copy, so the checks on state below see what the
    // window's own requests change.
    pars.Add(Variant::Shared(state));
    ASSERT_TRUE(OpenOver("ui_win_CaoChuanJieJian", pars));
    auto* window = Top<CaoChuanJieJianZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_GT(window->matList.Count(), 0u) << "the starting materials";

    window->OnBulidSonwmanZevClick(Variant());
    // The count alone is not enough: waiting until no request is running lets the reply be handled
    // fully before the store is read and the box is clicked.
    ASSERT_TRUE(RunUntil([&] { return state->curCount > 0 && !wrapper->isRequiring(); }));
    EXPECT_EQ(state->curCount, 200);
    EXPECT_EQ(state->myBuildCount, 200);
    EXPECT_EQ(window->matList.Count(), 0u) << "nothing left to hand in";
    // This player is the only donor on a fresh server, so the event's total and the donor's own
    // total are both 200.
    EXPECT_EQ(Stored("SELECT total FROM donation_totals WHERE event = 'CaoChuanJieJian'"), 200);
    EXPECT_EQ(Stored("SELECT total FROM donation_donors WHERE event = 'CaoChuanJieJian'"), 200);
    ASSERT_EQ(state->rewards.Count(), 4u);
    // Status 1 is a box that is reached but not yet claimed; the claim below turns it into 2.
    EXPECT_EQ(state->rewards[0]->status, 1);
    // The expected fill is 0.375: one full quarter of the bar, plus 100/200, or half, of the next
    // quarter.
    EXPECT_FLOAT_EQ(window->progress->fillAmount(), 0.25f + 0.25f * 100 / 200);

    // Read after the donation, so the difference of 20 comes from the box alone.
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    window->targetReward[0]->DoClick();
    ASSERT_TRUE(RunUntil([&] { return state->rewards[0]->status == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 20);
    // The claim is stored under key '1' for the box at index 0; a count of 1 shows it was recorded
    // once.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'arrowByGrasShipActivityReward' AND key = '1'"),
              1);
    // The popup comes up once its template is loaded, a few frames after the reply.
    EXPECT_TRUE(RunUntil([&] { return window->viewObj != nullptr; })) << "the box's rewards came up";
    EXPECT_EQ(window->targetReward[0]->icon->spriteName, "ui_com_baoxiang3_3");
}
} // namespace zev
