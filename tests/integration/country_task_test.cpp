// The country tasks and fight boxes from the war map against the development server over loopback: two won
// battles raise the country's and the player's vitality, the country task window claims its chests while the
// facade's task hint follows the replies' envelopes, the daily tasks window pays a finished task, and the fight
// box window opens the boxes those battle ends granted.
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/msg_center.h"
#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/country_vitality_box_reward_prop.h"
#include "generals/recruit/zev_vitality_box_reward_prop.h"
#include "loopback_testing.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_fight_reward_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "nationwar/tasks/country_daily_task_zev_ui_manager.h"
#include "nationwar/tasks/country_task_zev_ui_manager.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using MapWindow = countrywar::CountryWarZevUIManager;

// Runs the client's windows and the development server in one process. SetUp prepares resources,
// tables and the message center, but leaves controller null. The test creates the controller after
// login, so Idle, Top and Back may be used only from then on. Control then goes down a stack of
// windows: the war map stays below while a task or box window is opened on it, used and closed
// again. Handlers are called directly, and since replies arrive over later frames, a result is
// read only after RunUntil has seen it.
class CountryTaskLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "country-task-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                // The lambda holds its own copy of the shared pointer, so the server can read the
                // time for as long as it keeps the function, whatever happens to the fixture's
                // member.
                o.clock = [clock = clock] { return clock->load(); };
            });
        // The packs have to be in place before the resource manager initializes. No overwrite
        // option is given, so the copy throws if one of the files already exists in the persistent
        // folder.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init is a routine that advances with the frames RunUntil runs. If it never finishes, the
        // assertion ends SetUp and googletest skips the test body, but TearDown still runs.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The root is switched first and the tables dropped next, so that LoadTables reads the
        // sample tables instead of keeping ones loaded from another root.
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        CountryWarCityTableHelper::InitTable();
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    void TearDown() override
    {
        // The tables and the UI delegate are reached through static calls and don't belong to the
        // fixture, so they are cleared by hand to keep them from reaching the next test.
        CountryWarCityTableHelper::ClearAll();
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    // Both conditions count: the name alone could already match while the controller is still busy
    // showing the window. Returns false when the frames run out, so callers assert on it.
    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    // Null when no window is open or when the open one has another type. The pointer is borrowed
    // from the controller, so fetch it again after a window change.
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    // Closes the current window, which must exist, and succeeds only if the window named by below
    // becomes current and settles.
    bool Back(const char* below)
    {
        controller->ReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        return Idle(below);
    }

    // Reports a won battle for city 2 without fighting one. There is no error callback, so a
    // failed request shows up as a timeout of the wait.
    void WinBattle()
    {
        auto end = MakeRef<CountryWarBattleEndReq>();
        end->attackReq = MakeRef<CountryWarAttackReq>();
        end->attackReq->targetCityId = 2;
        end->isWin = true;
        bool done = false;
        CountryWarBattleEnd(
            *wrapper, end, [&](const Ref<CountryWarBattleEndResp>&) { done = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    // Server time stands still at this value, because the test never advances it.
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(9'000'000);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};
} // namespace

TEST_F(CountryTaskLoopbackTest, ChestsAndADailyTaskAreClaimedAndTheGrantedFightBoxesOpenFromTheWarMap)
{
    ASSERT_TRUE(ConnectAndLogin("cao-cao") && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    mainZevUIManager::RegisterHooks();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_CountryWar"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_CountryWar"));
    MapWindow* map = Top<MapWindow>();
    ASSERT_NE(map, nullptr);
    // Two wins are needed for the numbers below: they reach the chests claimed here and leave a
    // box count of 2.
    WinBattle();
    WinBattle();

    // The country task: the country's first chest and both own chests are reached.
    map->OnCountryTaskZevClick({});
    ASSERT_TRUE(Idle("ui_win_CountryTask"));
    auto* task = Top<CountryTaskZevUIManager>();
    ASSERT_NE(task, nullptr);
    // The hint is 2 while chests wait to be claimed. For a single chest, 1 means claimable, 2 not
    // reached yet and 0 claimed.
    EXPECT_EQ(wrapper->PlayerFields().ZevCountryTaskStatus, 2);
    ASSERT_EQ(task->rewards.size(), 3u);
    ASSERT_EQ(task->singleRewards.size(), 2u);
    EXPECT_EQ(task->rewards[0]->myVal->status, 1);
    EXPECT_EQ(task->rewards[1]->myVal->status, 2);
    // Read before the first claim, so the later check covers the gold of all three claims
    // together.
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;
    task->OnCountryTaskBoxRewardZevClick(task->rewards[0]->myVal);
    ASSERT_TRUE(RunUntil([&] { return task->rewards[0]->myVal->status == 0; }));
    for (size_t i = 0; i < 2; ++i)
    {
        // The chests are claimed one after the other, each waiting for the status that its own
        // reply brings.
        task->OnSingleTaskBoxRewardZevClick(task->singleRewards[i]->myVal);
        ASSERT_TRUE(RunUntil([&] { return task->singleRewards[i]->myVal->status == 0; })) << i;
    }
    // The country's second chest was not reached and is still unclaimed, so the hint returns to 0
    // without every chest being taken.
    EXPECT_EQ(wrapper->PlayerFields().ZevCountryTaskStatus, 0) << "no chest is claimable any more";
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore + 10); // the second own chest's gold
    ASSERT_TRUE(Back("ui_win_CountryWar"));

    // The daily tasks: the fights' and wins' tasks are finished.
    map->OnCountryDailyTaskZevClick({});
    ASSERT_TRUE(Idle("ui_win_CountryDailyTask"));
    auto* daily = Top<CountryDailyTaskZevUIManager>();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(wrapper->PlayerFields().ZevCountryDailyTaskHit);
    ASSERT_TRUE(daily->initDailyTask);
    // Found by id, so the order of the server's task list doesn't matter. The reference stays null
    // if the task is missing, which the assertion after the loop catches.
    Ref<ZevTaskContent> fights;
    for (const auto& t : daily->initDailyTask->tasks)
        if (t->taskId.str() == "cwdaily_fight")
            fights = t;
    ASSERT_TRUE(fights);
    // A new baseline, since the chests above have already changed the gold.
    const int32_t goldBeforeTask = wrapper->ZevPlayerInfo()->gold;
    daily->onLingjiangZevClick(fights);
    // The task's reward raises the vitality to 30. With that, the first of the three daily chests
    // turns claimable, status 1.
    ASSERT_TRUE(RunUntil([&] { return daily->initDailyTask->myBoxInfo->curVitality == 30; }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBeforeTask + 10);
    ASSERT_EQ(daily->rewards.size(), 3u);
    EXPECT_EQ(daily->rewards[0]->myVal->status, 1);
    ASSERT_TRUE(Back("ui_win_CountryWar"));

    // The fight boxes the two battle ends granted open with one request.
    map->OnFightRewardBtnZevClick({});
    ASSERT_TRUE(Idle("ui_win_CountryWarFightReward"));
    auto* boxes = Top<CountryWarFightRewardZevUIManager>();
    ASSERT_NE(boxes, nullptr);
    // Boxes of the same kind share one entry: two wins give one item with count 2, not two items.
    ASSERT_EQ(boxes->m_RewardItems.Count(), 1u);
    EXPECT_EQ(boxes->m_RewardItems[0]->count, 2);
    boxes->OnOpenBtnZevClick({});
    ASSERT_TRUE(RunUntil([&] { return boxes->m_RewardItems.Count() == 0; }));
    const Ref<ZevPackageItemInfo> opened =
        wrapper->State().wuJCache->ZevFindPackageItem(Text(std::string(devserver::FightBoxRewardId)));
    ASSERT_TRUE(opened);
    // A lower bound: the two boxes must add up to at least two of the reward item.
    EXPECT_GE(opened->count, 2);
}
} // namespace zev
