// The daily tasks window from its shipped template and the shipped "DailyTask" table: the two pages from the
// task cache and their red dots, the vitality bar, claims (level-up message, SDK reports, refused replies), the
// box claim, the go-to navigation and the guide's hint condition on the virtual clock.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/bridge/java_bridge.h"
#include "engine/type_registry.h"
#include "events/events_testing.h"
#include "events/tasks/daily_task_zev_ui_manager.h"
#include "events/tasks/zev_daily_task_content_list.h"
#include "gamedata/state/event_caches.h"
#include "generals/recruit/zev_vitality_box_reward_prop.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Builds a task that always carries one reward of 20 gold, the pair the claim test expects back in
// the received items. A task with cur equal to total and claimed left false counts as finished and
// unclaimed, which is what lights a dot.
Ref<ZevTaskContent> Task(const char* id, int32_t type, int32_t cur, int32_t total, bool claimed = false)
{
    auto task = MakeRef<ZevTaskContent>();
    task->taskId = Text(id);
    task->taskType = type;
    task->curTime = cur;
    task->totalTime = total;
    task->clickReward = claimed;
    task->activityPower = 10;
    auto reward = MakeRef<ZevTaskContent::ZevReward>();
    reward->id = Text("gold");
    reward->count = 20;
    task->rewards.Add(reward);
    return task;
}

// Each pair is a box's threshold and its status; in these tests 1 is claimable, 2 is not reached
// yet and 3 is already claimed. The gold count equals the threshold, so a received reward tells
// which box paid it: 20 gold can only come from the box at 20.
Ref<ZevInitTaskVitalityBox> Boxes(int32_t vitality, std::vector<std::pair<int32_t, int32_t>> thresholdsAndStatus)
{
    auto info = MakeRef<ZevInitTaskVitalityBox>();
    info->curVitality = vitality;
    int32_t k = 0;
    for (auto [threshold, status] : thresholdsAndStatus)
    {
        auto box = MakeRef<ZevDailyTaskVitalityBox>();
        // The counter is raised before use, so the ids run from box_1 upwards.
        box->boxId = Text("box_" + std::to_string(++k));
        box->vitality = threshold;
        box->status = status;
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text("gold");
        item->count = threshold;
        box->items.Add(item);
        info->dailyTaskVitalityBoxes.Add(box);
    }
    return info;
}

class DailyTaskWindowTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        manager->LoadAssetMapping(ShippedMapping());
        // The content template is let through before the recording line and so never shows up in
        // requested. That lets the go-to test compare requested with exactly one window name. The
        // daily window and the home windows are recorded and allowed; other names are recorded but
        // answered with an empty text.
        UIController::checkWindowHook = [this](const Text& name)
        {
            if (name.str() == "ui_win_dailyTask_content")
                return name;
            requested.push_back(name.str());
            return name.str() == "ui_win_dailyTask" || name.str().starts_with("ui_win_home") ? name : Text("");
        };
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        Player().gold = 100;
        // With 30 points only the first box is claimable. The page test reads this back as the
        // label "30" and a fill of 0.375, and the box test uses the first box as claimable and the
        // second as out of reach.
        testing::SetPlayerField(*facade, &FacadePlayerFields::dailyTaskBoxCache,
                                Boxes(30, {{20, 1}, {40, 2}, {80, 2}, {120, 2}}));
    }

    // The page test counts on a later call replacing the earlier list: its last rows hold no
    // task_chapter_1, although the cases before it cached one.
    void Cache(std::vector<Ref<ZevTaskContent>> tasks)
    {
        auto contents = List<Ref<ZevTaskContent>>::New();
        for (auto& t : tasks)
            contents.Add(t);
        facade->State().taskCache->ZevAddTaskContents(contents); // as a reply's envelope brings them
    }

    // The window reads the caches while it opens, so Cache has to run first. Settle lets the
    // opening finish before the window is looked up, and callers assert the result before they use
    // it.
    dailyTaskZevUIManager* Open()
    {
        controller->ShowWindow(Current(), Text("ui_win_dailyTask"), UIManager::Pars::New(), false, nullptr);
        Settle();
        return Window<dailyTaskZevUIManager>("ui_win_dailyTask");
    }

    // Keeps the list's own order, so a comparison checks the sorting as well as the choice of
    // tasks.
    static std::vector<std::string> Rows(const ZevDailyTaskContentList& list)
    {
        std::vector<std::string> ids;
        for (const Ref<ZevTaskContent>& task : list.dataValues)
            ids.push_back(task->taskId.str());
        return ids;
    }

    // Answers the claim that is waiting under "clickReward", so onLingjiangZevClick must come
    // first. The reply hands back the box list already cached, which keeps the vitality boxes out
    // of what the claim test checks.
    void AnswerClaim(bool success, bool levelup)
    {
        auto reply = MakeRef<DailyTaskResp>();
        reply->success = success;
        reply->levelup = levelup;
        reply->dailyTaskVitalityBoxes = facade->PlayerFields().dailyTaskBoxCache->dailyTaskVitalityBoxes;
        server->Reply<DailyTaskResp>("clickReward", reply);
        Settle();
    }
};

struct LevelUps : Behaviour
{
    int32_t heard = 0;
    void On(const Variant&) { ++heard; }
};

TEST_F(DailyTaskWindowTest, TheBarPutsEachThresholdOnAQuarterMark)
{
    struct Case
    {
        const char* what;
        int32_t vitality;
        std::vector<std::pair<int32_t, int32_t>> boxes;
        float fill;
    };
    // With 30 points the first mark is passed and half of the step from 20 to 40 is done, so 0.25
    // + 0.5 × 0.25 = 0.375. With 60 it is 0.5 + 20/40 × 0.25 = 0.625. In the equal case the step
    // from 40 to 40 has no width, so the bar rests on 0.5 instead of dividing by zero.
    const Case cases[] = {
        {"first reached", 30, {{20, 1}, {40, 2}, {80, 2}, {120, 2}}, 0.375f},
        {"none reached", 10, {{20, 2}, {40, 2}, {80, 2}, {120, 2}}, 0.125f},
        {"claimed counts as reached", 60, {{20, 3}, {40, 3}, {80, 2}, {120, 2}}, 0.625f},
        {"all reached", 130, {{20, 3}, {40, 1}, {80, 1}, {120, 1}}, 1.0f},
        {"equal thresholds", 40, {{20, 3}, {40, 1}, {40, 2}, {120, 2}}, 0.5f},
        {"zero first threshold", 0, {{0, 2}, {40, 2}, {80, 2}, {120, 2}}, 0.0f},
        {"no boxes", 50, {}, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(dailyTaskZevUIManager::BarFill(Boxes(c.vitality, c.boxes)), c.fill);
    }
}

TEST_F(DailyTaskWindowTest, PagesListTheirKindsAndDotsLightForFinishedUnclaimedTasks)
{
    struct Case
    {
        const char* what;
        std::vector<Ref<ZevTaskContent>> tasks;
        bool dailyDot, mainDot;
    };
    // Type 1 lights the daily dot and type 2 the main dot. A finished task of type 3 lights
    // neither, although the rows further down show that the main page does list that type.
    const Case cases[] = {
        {"daily finished", {Task("task_chapter_1", 1, 5, 5), Task("task_login_1", 0, 0, 1)}, true, false},
        {"main finished", {Task("task_chapter_1", 1, 2, 5), Task("task_login_1", 2, 1, 1)}, false, true},
        {"type 3 lights nothing", {Task("task_login_1", 3, 1, 1)}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Cache(c.tasks);
        dailyTaskZevUIManager* w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(w->dailyTaskHint.Get()), c.dailyDot);
        EXPECT_EQ(Shown(w->oneTaskHint.Get()), c.mainDot);
        // Closing the window makes the next turn open it again and read the newly cached tasks.
        w->OncloseZevClick(Variant());
        Settle();
    }
    // On both pages the unfinished task is cached ahead of the finished one, so the expected rows,
    // finished first, prove that the lists sort. Types 0 and 3 both land on the main page.
    Cache({Task("dailytask_recruit", 0, 0, 1), Task("dailytask_battle", 1, 1, 5), Task("task_liezhuan_1", 3, 1, 1),
           Task("dailytask_login", 1, 1, 1)});
    dailyTaskZevUIManager* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->curType, 1);
    EXPECT_EQ(Rows(*w->dailyTaskList), (std::vector<std::string>{"dailytask_login", "dailytask_battle"}));
    w->pageTable->Check(2, false);
    Settle();
    EXPECT_EQ(w->curType, 2);
    EXPECT_EQ(Rows(*w->mainTaskList), (std::vector<std::string>{"task_liezhuan_1", "dailytask_recruit"}));
    EXPECT_FALSE(w->dailyTaskList->gameObject().transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(w->activityPower->text(), "30");
    EXPECT_FLOAT_EQ(w->progress->fillAmount(), 0.375f);
}

TEST_F(DailyTaskWindowTest, EveryLevelUpClaimBroadcastsOnceAndReportsTheTaskRefusalsReportNothing)
{
    Cache({Task("task_chapter_1", 2, 5, 5), Task("task_login_1", 1, 1, 1)});
    dailyTaskZevUIManager* w = Open();
    ASSERT_TRUE(w);
    auto& listener = engine.CreateObject("listener").AddComponent<LevelUps>();
    MsgCenter::instance()->Subscribe(MsgDef::Notify_Player_LevelUp, MsgAction(listener, &LevelUps::On));

    // The refused reply still says levelup, which proves that success is checked first: no reward
    // view, no broadcast and no report may follow.
    w->onLingjiangZevClick(facade->State().taskCache->taskContents[1]);
    AnswerClaim(false, true);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(listener.heard, 0);
    EXPECT_TRUE(BridgeRecorder::CallsOf("task").empty());

    // The same task is claimed twice, each time with a level-up, so a broadcast sent only for the
    // first claim would fail the count of 2.
    for (int32_t claim = 0; claim < 2; ++claim)
    {
        w->onLingjiangZevClick(facade->State().taskCache->taskContents[0]);
        AnswerClaim(true, true);
    }
    EXPECT_EQ(listener.heard, 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].isPause);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 20}}));
    const auto tasks = BridgeRecorder::CallsOf("task");
    ASSERT_EQ(tasks.size(), 2u);
    std::string args;
    // Each argument is followed by a comma, so the search below matches whole arguments: ",2,"
    // cannot be found inside 12 or 20.
    for (const Variant& a : tasks[0].args)
        args += a.ToString() + ",";
    // Report type 2 for a type-2 task, the "sort" and "title" cells of its row, state 2.
    EXPECT_NE(args.find(",2,3,通关关卡,2,"), std::string::npos) << args;
}

TEST_F(DailyTaskWindowTest, AClaimableBoxIsClaimedAndShownPaused)
{
    Cache({});
    dailyTaskZevUIManager* w = Open();
    ASSERT_TRUE(w);
    // The list holds references to the cached boxes, so the status read after the reply shows the
    // change made to the cached box itself.
    const auto boxes = facade->PlayerFields().dailyTaskBoxCache->dailyTaskVitalityBoxes;
    w->OnDailyTaskBoxRewardZevClick(boxes[1]); // below its threshold
    EXPECT_FALSE(server->Open("getVitalityBoxreWard"));
    w->OnDailyTaskBoxRewardZevClick(boxes[0]);
    auto reply = MakeRef<ZevDailyTaskVitalityRewardResp>();
    reply->success = true;
    server->Reply<ZevDailyTaskVitalityRewardResp>("getVitalityBoxreWard", reply);
    Settle();
    EXPECT_EQ(boxes[0]->status, 3);
    ASSERT_EQ(received.size(), 1u);
    // The box reward is shown paused, while the task claims in the test above expect isPause to be
    // false.
    EXPECT_TRUE(received[0].isPause);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 20}}));
}

TEST_F(DailyTaskWindowTest, GoToOpensTheTableWindowWithItsTrimmedParameters)
{
    struct Case
    {
        const char* id;
        const char* window; // empty: nothing opens
    };
    const Case cases[] = {
        {"task_login_1", ""},
        {"task_chapter_1", "ui_win_pve"},
        {"task_liezhuan_1", "ui_win_liezhuan"},
        {"dailytask_battle", "ui_win_pve"},
    };
    Cache({});
    dailyTaskZevUIManager* w = Open();
    ASSERT_TRUE(w);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Drops the names recorded while the window opened and in earlier cases, so each case sees
        // just its own request.
        requested.clear();
        w->onGotoZevClick(Task(c.id, 1, 0, 1));
        Settle();
        if (*c.window)
            EXPECT_EQ(requested, (std::vector<std::string>{c.window}));
        else
            EXPECT_TRUE(requested.empty());
    }
}

TEST_F(DailyTaskWindowTest, TheGuideHintTurnsTrueOneSecondAfterTheFirstBind)
{
    Cache({Task("task_login_1", 1, 1, 1)});
    dailyTaskZevUIManager* w = Open();
    ASSERT_TRUE(w);
    const TypeInfo* type = TypeRegistry::FindType("dailyTaskZevUIManager");
    ASSERT_TRUE(type);
    const HandlerInfo* hint = type->FindHandler("ShowHint", Case::Exact);
    ASSERT_TRUE(hint) << "the guide only asks registered handlers";
    const Variant arg;
    // Asks through the registered handler as the guide would, not through the C++ method, so a
    // wrong name or signature in the registration fails here too.
    auto ask = [&] { return hint->call(*w, std::span<const Variant>(&arg, 1)).AsBool(); };
    EXPECT_FALSE(ask());
    // The frame bound turns a hint that never comes into a failed assertion instead of an endless
    // wait.
    ASSERT_TRUE(engine.RunUntil(ask, DefaultFrameBound));
    EXPECT_TRUE(w->showHint);
}
} // namespace
} // namespace zev::testing
