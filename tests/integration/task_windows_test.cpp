// The daily tasks and goal tasks windows against the development server: a daily task claimed from the window,
// then the vitality box it opened, each checked on the window and in the server's store; the daily window's hint
// condition asked by the guide; a goal task claimed from the goal window; the new-role and online gifts claimed
// once their waits have run on the virtual clock.
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "devserver/server/dev_server.h"
#include "devserver/setup/game_setup.h"
#include "devserver/store/database.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/gifts/create_role_reward_zev_ui_manager.h"
#include "events/gifts/onlinegift_zev_ui_manager.h"
#include "events/tasks/daily_task_zev_ui_manager.h"
#include "events/tasks/goaltask_zev_ui_manager.h"
#include "gamedata/state/event_caches.h"
#include "guide/zev_new_guide_controller.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
// Opens the task and gift windows on a loopback server whose data folder the fixture chooses, so a
// claim can be checked on the window and again by SQL in the server's database. The server's time
// is a shared number that stands still until a test starts FollowClock, which moves it along with
// the engine's virtual time. The claim tests wait until the result shows and the wrapper has no
// request running, and only then read the stored rows.
constexpr int64_t ServerStartMs = 1'700'000'000'000;
// The first waits are kept far below the 60,000 ms given to the second gifts. A countdown above
// 50,000 after a claim can therefore only belong to the second gift.
constexpr int64_t CreateRoleWaitMs = 3000;
constexpr int64_t OnlineWaitMs = 2000;

// Keeps the server's clock on the engine's virtual time.
Routine FollowClock(std::shared_ptr<std::atomic<int64_t>> serverMs)
{
    // Time is counted from the routine's own start, so the server continues from its fixed start
    // value however late the routine begins. After 1.5 seconds it stores 1,700,000,001,500.
    const double start = Time::realTimeAsDouble();
    for (;;)
    {
        // The loop has no end of its own; yielding here each frame is what lets the engine go on.
        co_await NextFrame();
        serverMs->store(ServerStartMs + static_cast<int64_t>((Time::realTimeAsDouble() - start) * 1000.0));
    }
}

class TaskWindowsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "task-windows-device",
            [this, clock = serverMs](devserver::DevServerOptions& o)
            {
                // A fixed folder lets Stored open the same database that the server writes.
                o.dataFolder = dataRoot.Root() / "server";
                o.features.Of<devserver::GiftChainOptions>().createRoleWaitsMs = {CreateRoleWaitMs, 60'000};
                o.features.Of<devserver::GiftChainOptions>().onlineWaitsMs = {OnlineWaitMs, 60'000};
                // The lambda owns a share of the number, so it stays valid for as long as the
                // server keeps the clock. Being atomic, it can be read on another thread than the
                // one that stores it.
                o.clock = [clock] { return clock->load(); };
            },
            [](devserver::DevServer&) {});
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The path is relative, so the test must run from the folder that holds res.
        std::ifstream file("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << file.rdbuf();
        manager->LoadAssetMapping(mapping.str());
        UIController::checkWindowHook = [](const Text& name) { return name; };
        // The recorder is static. Clearing it keeps an earlier test's calls out of the exact count
        // the daily task test makes.
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        ASSERT_TRUE(ConnectAndLogin("sun-quan") && LoadMain());
        OpenCity();
    }

    // Gives the first column of the first row as a number. A database that does not open or a
    // query without rows records a test failure and returns -1. EXPECT is used because ASSERT
    // cannot leave a function that returns a value.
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

    // Searches the cache anew on each call and skips empty entries; null means the task is not
    // there. Waiting conditions call it again instead of keeping a reference, so they also work
    // when a reply replaces the record.
    Ref<ZevTaskContent> Task(const char* id) const
    {
        for (const auto& task : wrapper->State().taskCache->taskContents)
            if (task && task->taskId.str() == id)
                return task;
        return nullptr;
    }

    ResManager* manager = nullptr;
    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(ServerStartMs);
};
} // namespace

TEST_F(TaskWindowsLoopbackTest, ADailyTaskThenItsVitalityBoxAreClaimedFromTheWindow)
{
    ASSERT_TRUE(OpenOver("ui_win_dailyTask"));
    auto* window = Top<dailyTaskZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->myBoxInfo);
    EXPECT_EQ(window->activityPower->text(), "0");
    const Ref<ZevTaskContent> login = Task("dailytask_login");
    ASSERT_TRUE(login);
    // Copied before the claim, since the player info is read again afterwards.
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;

    window->onLingjiangZevClick(login);
    ASSERT_TRUE(RunUntil([&] { return Task("dailytask_login") && Task("dailytask_login")->clickReward; }));
    // The reward flag can show before the request has finished, so the wrapper is waited for as
    // well before the next click.
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    EXPECT_EQ(window->activityPower->text(), "20");
    EXPECT_EQ(Stored("SELECT taken FROM player_tasks WHERE task_id = 'dailytask_login'"), 1);
    EXPECT_GT(wrapper->ZevPlayerInfo()->gold, goldBefore);
    // A single claim must be reported over the bridge once, not repeated.
    EXPECT_EQ(BridgeRecorder::CallsOf("task").size(), 1u);
    const Ref<ZevDailyTaskVitalityBox> box = window->myBoxInfo->dailyTaskVitalityBoxes[0];
    ASSERT_TRUE(box);
    // Status 1 is a box that can be claimed; it turns to 3 once the claim has gone through.
    EXPECT_EQ(box->status, 1);
    EXPECT_FLOAT_EQ(window->progress->fillAmount(), 0.25f); // on the first box's mark

    window->OnDailyTaskBoxRewardZevClick(box);
    ASSERT_TRUE(RunUntil([&] { return box->status == 3 && !wrapper->isRequiring(); }));
    // The box is read again through the window's list, which shows that the list still holds the
    // updated state and not just the reference kept here.
    EXPECT_EQ(window->myBoxInfo->dailyTaskVitalityBoxes[0]->status, 3);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'getVitalityBoxreWard' AND key = 'box_1'"), 1);
    EXPECT_TRUE(window->viewObj); // the received-items popup came up
}

TEST_F(TaskWindowsLoopbackTest, TheGoalWindowOpensOnTheServersDayAndClaimsADoneTask)
{
    ASSERT_TRUE(OpenOver("ui_win_goaltask"));
    auto* window = Top<goaltaskZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->myResp);
    EXPECT_EQ(window->curDay, window->myResp->currentDay);
    Ref<ZevGoalTaskItem> done;
    for (const auto& t : window->myResp->tasks)
        if (t->status == 1 && t->day <= window->myResp->currentDay)
            done = t;
    ASSERT_TRUE(done);
    // The total is copied, because the claim is recognised by this number going up by one.
    const int32_t totalBefore = window->myResp->total;

    window->onRewardZevClick(done);
    ASSERT_TRUE(RunUntil([&] { return window->myResp->total == totalBefore + 1 && !wrapper->isRequiring(); }));
    EXPECT_EQ(done->status, 3);
    // The claim is stored under the task's id, so the count shows that this very task was
    // recorded, and once only.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_claims WHERE kind = 'RewardGoalTask' AND key = '" + done->taskId.str() +
                     "'"),
              1);
}

TEST_F(TaskWindowsLoopbackTest, TheGuideAsksTheDailyWindowsHintWhichTurnsTrueASecondAfterItsFirstBind)
{
    auto& guide = engine.CreateObject("NewGuide").AddComponent<ZevNewGuideController>();
    ASSERT_TRUE(OpenOver("ui_win_dailyTask"));
    auto* window = Top<dailyTaskZevUIManager>();
    ASSERT_TRUE(window);
    // The guide puts its conditions to the window it has been given, so this comes before the
    // first Invoke.
    guide.ChangeWindow(window);
    // The sender is left empty; this condition is answered without one.
    const Handle<GameObject> sender;
    const Text condition("ShowHint");
    // The first answer must be false. Otherwise the wait below would succeed at once and show
    // nothing about the delay.
    EXPECT_FALSE(guide.Invoke(sender, condition));
    ASSERT_TRUE(RunUntil([&] { return guide.Invoke(sender, condition); }, 45));
    EXPECT_TRUE(window->showHint);
}

TEST_F(TaskWindowsLoopbackTest, TheNewRoleGiftIsClaimedOnceItsWaitHasRunAndTheNextWaitBegins)
{
    ASSERT_TRUE(OpenOver("ui_win_CreateRoleReward"));
    auto* window = Top<CreateRoleRewardZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->myResp);
    EXPECT_EQ(window->myResp->nextTime, CreateRoleWaitMs);
    // A missing button object or component counts as closed, so the wait for an open button would
    // time out instead of reading through null.
    auto claimOpen = [&]
    {
        const auto* button = window->lingquBtn ? window->lingquBtn->GetComponent<ui::Button>() : nullptr;
        return button && button->isEnabled();
    };
    EXPECT_FALSE(claimOpen());
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;

    // The facade's clock lowers the wait, the server's clock follows the same virtual time.
    wrapper->StartRoutine("serverClock", FollowClock(serverMs));
    ASSERT_TRUE(RunUntil(claimOpen, 30 * 5));
    // The open button only reflects the client's countdown. The server judges by its own clock,
    // which must have reached 1,700,000,003,000 before the click, or the claim could come too
    // early.
    ASSERT_TRUE(RunUntil([&] { return serverMs->load() >= ServerStartMs + CreateRoleWaitMs; }, 30 * 2));
    window->OnLingquBtnZevClick(Variant());
    // The exact sum ties the payment to the first gift, and the idle wrapper means the reply has
    // been dealt with.
    ASSERT_TRUE(RunUntil([&] { return wrapper->ZevPlayerInfo()->gold == gold + 100 && !wrapper->isRequiring(); }));
    EXPECT_EQ(Stored("SELECT taken FROM player_gift_chains WHERE chain = 'GetCreateRoleGift'"), 1);
    EXPECT_GT(window->myResp->nextTime, 50'000) << "the second gift waits its own minute";
    EXPECT_FALSE(window->myResp->allRecieved);
    // The button must close again, since the window now counts down to the second gift.
    EXPECT_FALSE(claimOpen());
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(window->viewObj); })); // the received-items popup came up
}

TEST_F(TaskWindowsLoopbackTest, TheOnlineGiftIsClaimedOnceItsWaitHasRunAndTheNextOneWaitsItsOwn)
{
    ASSERT_TRUE(OpenOver("ui_win_onlinegift"));
    auto* window = Top<onlinegiftZevUIManager>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->myResp);
    // Still the full wait, because the countdown has not begun to run when the window opens.
    EXPECT_EQ(window->myResp->nextTime, OnlineWaitMs);
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    window->OnLingquBtnZevClick(Variant()); // too early: a toast, nothing sent
    // The check follows the click directly with no frame in between, so a request sent by that
    // click would still be running.
    EXPECT_FALSE(wrapper->isRequiring());

    wrapper->StartRoutine("serverClock", FollowClock(serverMs));
    // Here the countdown itself is watched instead of the button, and it may step past zero, hence
    // the comparison with zero or less.
    ASSERT_TRUE(RunUntil([&] { return window->myResp->nextTime <= 0; }, 30 * 4));
    // As with the new-role gift, the server's clock has to get there too, here to
    // 1,700,000,002,000.
    ASSERT_TRUE(RunUntil([&] { return serverMs->load() >= ServerStartMs + OnlineWaitMs; }, 30 * 2));
    window->OnLingquBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return wrapper->ZevPlayerInfo()->gold == gold + 20 && !wrapper->isRequiring(); }));
    EXPECT_EQ(Stored("SELECT taken FROM player_gift_chains WHERE chain = 'GetOnlineGift'"), 1);
    EXPECT_GT(window->myResp->nextTime, 50'000) << "the second gift waits its own minute";
    EXPECT_FALSE(window->myResp->allRecieved);
    // Stops the test if the list is not a single item, so the index below stays in range. The list
    // already describes the next gift: 40, against the 20 gold just paid.
    ASSERT_EQ(window->myResp->rewarItemList.Count(), 1u);
    EXPECT_EQ(window->myResp->rewarItemList[0]->count, 40) << "the second gift pays twice the first";
}
} // namespace zev
