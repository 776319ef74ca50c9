// The carnival against the development server over loopback: the hub lists the server's activities, an
// accumulation row is claimed once (its status kept in the server's store, the gold paid into the stored player
// and the red dot worked out again), and the script panel's sample script takes the decoded payload.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/store/database.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "events/carnival/jia_nian_hua_accumulation.h"
#include "events/carnival/jianianhua_lua_ui.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/carnival/task_activity_zev_ui_manager.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "scripting/app_data.h"
#include "scripting/descriptor_sets.h"
#include "scripting/lua_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Client::Library::LuaHelper;
using Client::Library::ProtoManager;

// Runs the real client against a development server in the same test. SetUp fixes the server's
// activities first, then loads tables, packs and script sources, then logs in and opens the city;
// the tests begin from there. Activities keep the order they are added in, so index 0 is "Lantern
// night", index 1 the riddles, and whatever a derived fixture puts in `more` follows from index 2.
class CarnivalLoopbackTest : public ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("carnival-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          // A known folder, so that Stored can open the same database file the
                          // server writes.
                          o.dataFolder = dataRoot.Root() / "server";
                          o.features.Of<devserver::CarnivalOptions>().activities =
                              devserver::CarnivalOfTitles({"Lantern night"});
                          devserver::CarnivalActivity riddles;
                          // The id and the type differ on purpose for the script panel's test: the
                          // hub files the panel under id 2, while the script is handed type 4.
                          riddles.activityID = 2;
                          riddles.activityType = 4;
                          riddles.title = "Lantern riddles";
                          o.features.Of<devserver::CarnivalOptions>().activities.push_back(riddles);
                          // Appended last, so the indexes of the first two activities are the same
                          // in every fixture.
                          o.features.Of<devserver::CarnivalOptions>().activities.insert(
                              o.features.Of<devserver::CarnivalOptions>().activities.end(), more.begin(), more.end());
                      });
        // The table root has to be switched before LoadTables reads from it, and UnloadAll drops
        // whatever an earlier test left loaded.
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        // Without an overwrite option the copy throws if a file is already there, so the
        // persistent folder must not hold these packs yet.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        // The scripts come from the packs; the schemas from the field tables, as the program makes them.
        saved = LuaHelper::sources();
        // Shared ownership keeps the map alive after SetUp returns, for as long as the loader that
        // captures it is installed.
        auto schemas = std::make_shared<std::map<std::string, std::string>>(DescriptorSetsFromTables());
        // An unknown schema name gives an empty byte vector, not an error.
        LuaHelper::sources().loadPb = [schemas](std::string_view name)
        {
            const auto it = schemas->find(std::string(name));
            return it == schemas->end() ? std::vector<uint8_t>{}
                                        : std::vector<uint8_t>(it->second.begin(), it->second.end());
        };
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        // Init is a routine that advances only while the engine is pumped. The script components
        // are created after it has finished, because their scripts come out of the packs. A failed
        // ASSERT here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
        engine.CreateObject("ProtoManager").AddComponent<ProtoManager>();
        // Lets each window open under the name it was asked for.
        UIController::checkWindowHook = [](const Text& name) { return name; };
        StateHooks::showFloat = [](const Text&, float, float) {};
        LocalPlayerData::SetCurrentUser("sun-quan");
        // LoadMain runs only if the login succeeded.
        ASSERT_TRUE(ConnectAndLogin("sun-quan") && LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
        OpenCity();
    }

    // Hooks, tables, carnival state and Lua sources are all static and outlive the fixture, so
    // each is reset here to keep one test from leaking into the next.
    void TearDown() override
    {
        StateHooks::Clear();
        DropTables();
        JiaNianHuaState::Clear();
        ModeLoopbackTest::TearDown();
        LuaHelper::sources() = saved;
    }

    /// One value of the server's database.
    int64_t Stored(const std::string& sql)
    {
        // Opens a connection of its own, so the value comes from the file and not from the
        // client's or the server's memory.
        auto db = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        EXPECT_TRUE(db) << (db ? "" : db.error().message);
        if (!db)
            return -1;
        // Only the first column of the first row is read. A failed query or an empty result gives
        // -1, which can't be mistaken for a COUNT of 0.
        auto rows = (*db)->Query(sql);
        return rows && !rows->empty() ? devserver::SqlInt((*rows)[0][0]) : -1;
    }

    ResManager* manager = nullptr;
    LuaHelper::Sources saved;
    std::vector<devserver::CarnivalActivity> more; // after the two activities every test has
};

/// With a daily task activity beside them, a task claimable and one not yet.
class CarnivalTaskLoopbackTest : public CarnivalLoopbackTest
{
protected:
    // Filled in the constructor because gtest builds the fixture before calling SetUp, which reads
    // `more` while configuring the server.
    CarnivalTaskLoopbackTest()
    {
        devserver::CarnivalActivity tasks;
        tasks.activityID = 3;
        tasks.activityType = 18;
        tasks.title = "Daily lanterns";
        // The first row is the claimable one and pays 20 gold. The second stays out of reach, so
        // it must not hold the red dot on once the first is claimed.
        tasks.rows = {{1, 1, 1, 20}, {2, 0, 3, 40}};
        more = {tasks};
    }
};

TEST_F(CarnivalTaskLoopbackTest, TheMainCitysButtonOpensTheHubAndItsClaimsAreStoredWithTheirGold)
{
    auto& main = engine.CreateObject("main").AddComponent<mainZevUIManager>();
    main.OnjianianhuaZevClick(Variant());
    jianianhuaZevUIManager* hub = nullptr;
    // The window is looked up anew on each pass, since it is missing until its load completes and
    // its panel appears later still.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            GameObject* window = engine.world().Find("ui_win_jianianhua");
            hub = window ? window->GetComponent<jianianhuaZevUIManager>() : nullptr;
            return hub && hub->leijichongzhiObj && !wrapper->isRequiring();
        }));
    ASSERT_EQ(hub->curLeftSingledata, JiaNianHuaState::totaldataresp->leftdata->leftsingledata[0]);
    const int64_t stored = wrapper->ZevPlayerInfo()->gold; // the stored player is written at his first change
    // Both the accumulation row and the first task are claimable: the two records carry the red dot.
    EXPECT_TRUE(wrapper->PlayerFields().ZevJiaNianHuaHint);

    auto* goals = hub->leijichongzhiObj->GetComponent<leijichongzhiZevUIManager>();
    ASSERT_TRUE(goals);
    const Ref<FirstSingleActivity> row = JiaNianHuaState::leijichongzhiItems->FindFirstSingleActivity(1);
    goals->OnGetBtnClick(row);
    // The claim updates this same row object, so its status can be polled; waiting for the wrapper
    // to go idle as well lets the requests in flight finish before the checks.
    ASSERT_TRUE(RunUntil([&] { return row->ReceivedStatus == 2 && !wrapper->isRequiring(); }));
    // The key is activity id, colon, row id: "1:1" here, and "3:1" for the first task of activity
    // 3 below.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'GetNewAccPayGift' AND key = '1:1'"), 1);
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), stored + 30);
    // IsGet marks one activity, while the hint covers the whole carnival: the first goes out here
    // and the second stays lit.
    EXPECT_FALSE(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[0]->IsGet);
    EXPECT_TRUE(wrapper->PlayerFields().ZevJiaNianHuaHint) << "the task is still claimable";

    hub->OnJiaNianHuaItemZevClick(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[2]);
    TaskActivityZevUIManager* tasks = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            tasks = hub->taskObj ? hub->taskObj->GetComponent<TaskActivityZevUIManager>() : nullptr;
            return tasks && JiaNianHuaState::taskItems && !wrapper->isRequiring();
        }));
    const Ref<FifthSingleActivity> task = JiaNianHuaState::taskItems->FindFifthSingleActivity(1, 0);
    ASSERT_TRUE(task);
    tasks->OnGetBtnClick(task);
    ASSERT_TRUE(RunUntil([&] { return task->ReceivedStatus == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'GetDailyTaskGift' AND key = '3:1'"), 1);
    // The claims add up: 30 from the accumulation row and 20 from the task, 50 above the starting
    // gold. The next check wants the client's copy to agree with the store.
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), stored + 30 + 20);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, stored + 30 + 20);
    EXPECT_FALSE(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[2]->IsGet);
    EXPECT_FALSE(wrapper->PlayerFields().ZevJiaNianHuaHint);
}

TEST_F(CarnivalLoopbackTest, TheHubOpensWithTheServersActivitiesAndAClaimPaysOnceAndClearsTheRedDot)
{
    ASSERT_TRUE(OpenOver("ui_win_jianianhua"));
    auto* hub = Top<jianianhuaZevUIManager>();
    ASSERT_NE(hub, nullptr);
    leijichongzhiZevUIManager* panel = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            panel = hub->leijichongzhiObj ? hub->leijichongzhiObj->GetComponent<leijichongzhiZevUIManager>() : nullptr;
            return panel != nullptr;
        }));
    // This reference keeps the first list alive across the refresh further down.
    const Ref<FirstActivity> record = JiaNianHuaState::leijichongzhiItems;
    ASSERT_TRUE(record);
    ASSERT_EQ(record->firstsinglelist.Count(), 2u);
    EXPECT_EQ(record->firstsinglelist[0]->giftID, 1); // the claimable row first
    EXPECT_TRUE(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[0]->IsGet);
    EXPECT_TRUE(wrapper->PlayerFields().ZevJiaNianHuaHint);

    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    const Ref<FirstSingleActivity> row = record->FindFirstSingleActivity(1);
    panel->OnGetBtnClick(row);
    ASSERT_TRUE(RunUntil([&] { return row->ReceivedStatus == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 30);
    EXPECT_FALSE(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[0]->IsGet);
    EXPECT_FALSE(wrapper->PlayerFields().ZevJiaNianHuaHint);

    // The stored claim holds for a fresh list, and a second claim pays nothing.
    jianianhuaZevUIManager::UpdateDuiHuan();
    ASSERT_TRUE(RunUntil([&] { return JiaNianHuaState::leijichongzhiItems != nullptr && !wrapper->isRequiring(); }));
    // Looked up again from the current response, because `record` and `row` were taken before the
    // refresh.
    const Ref<FirstActivity> fresh = JiaNianHuaState::totaldataresp->rightdata->FindFirstActivity(1);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->FindFirstSingleActivity(1)->ReceivedStatus, 2);
    panel->OnGetBtnClick(fresh->FindFirstSingleActivity(1));
    // The status is already 2 and can't signal anything, so idleness is all there is to wait for.
    // Gold must stay at +30, not reach +60.
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 30);
}

TEST_F(CarnivalLoopbackTest, TheScriptPanelsSampleScriptTakesTheDecodedPayload)
{
    ASSERT_TRUE(OpenOver("ui_win_jianianhua"));
    auto* hub = Top<jianianhuaZevUIManager>();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(RunUntil([&] { return hub->leijichongzhiObj && !wrapper->isRequiring(); }));
    hub->OnJiaNianHuaItemZevClick(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[1]);
    JiaNianHuaLuaUI* panel = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // Panels are keyed by activity id, so the riddles are found under 2 and not under
            // their index 1 or type 4. The entry may be absent or null while the panel loads.
            const auto it = hub->luaUIObjs.find(2);
            panel = it != hub->luaUIObjs.end() && it->second ? it->second->GetComponent<JiaNianHuaLuaUI>() : nullptr;
            return panel && !wrapper->isRequiring();
        }));
    EXPECT_TRUE(panel->hasLuaScript);
    EXPECT_EQ(panel->curActivityType, 4);
    const auto* labels = panel->gameObject().GetComponent<UILabelContainer>();
    ASSERT_TRUE(labels && !labels->labels.empty() && labels->labels[0]);
    // Polled, since the script may fill the label some frames after the panel exists. The 4 is the
    // activityType set in SetUp, so the text shows that the server's value reached the script.
    ASSERT_TRUE(RunUntil([&] { return labels->labels[0]->text() == "activity 4"; }));
}
} // namespace
} // namespace zev::testing
