// The goal tasks window from its shipped template: the opening day tab, the day's tasks in claim order, the
// progress and the total reward button, claims (done, early, refused), the offer purchase's request name, and a
// failed load discarded by the opening time-out.

#include "engine/ui/slider.h"
#include "events/events_testing.h"
#include "events/tasks/goaltask_zev_ui_manager.h"
#include "events/tasks/zev_goal_list.h"
#include "events/tasks/zev_goal_task_item_prop.h"
#include "events/tasks/zev_goal_task_list.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Builds a task that needs one step: status 0 leaves the count at 0 of 1, other statuses set it to
// 1 of 1. The reward is 20 gold, the amount the claim test expects to see.
Ref<ZevGoalTaskItem> Goal(int32_t day, const char* id, int32_t status)
{
    auto item = MakeRef<ZevGoalTaskItem>();
    item->day = day;
    item->taskId = Text(id);
    item->taskType = Text("login");
    item->needCount = 1;
    item->currentCount = status == 0 ? 0 : 1;
    item->status = status;
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text("gold");
    reward->count = 20;
    item->rewards.Add(reward);
    return item;
}

// Requests stay open until a test answers or fails them by name, so the test decides when a load
// or claim ends.
class GoalTaskWindowTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_win_goaltask", "ui_item_goal*", "ui_win_home*"});
    }

    // The total and the received flag come from the caller and are not counted from the tasks, so
    // a test has to pass a total that fits its statuses. The reward is 5 gold, which the window
    // multiplies by the total.
    static Ref<ZevGoalTaskResp> Resp(int32_t currentDay, std::vector<Ref<ZevGoalTaskItem>> tasks, int32_t total = 0,
                                     bool received = false)
    {
        auto resp = MakeRef<ZevGoalTaskResp>();
        resp->currentDay = currentDay;
        resp->total = total;
        resp->totalReceived = received;
        resp->expireTime = Text("2026-12-31");
        for (auto& t : tasks)
            resp->tasks.Add(t);
        auto reward = MakeRef<ZevRewardItem>();
        reward->itemName = Text("gold");
        reward->count = 5;
        resp->totalRewards.Add(reward);
        return resp;
    }

    // The load request has to be open before it can be answered, hence the wait. The check is an
    // EXPECT because the ASSERT macros need a function that returns void; the result may be null,
    // so callers assert it before use.
    goaltaskZevUIManager* Open(const Ref<ZevGoalTaskResp>& resp)
    {
        controller->ShowWindow(Current(), Text("ui_win_goaltask"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("InitGoalTask") != nullptr; }, DefaultFrameBound));
        server->Reply<ZevGoalTaskResp>("InitGoalTask", resp);
        Settle();
        return Window<goaltaskZevUIManager>("ui_win_goaltask");
    }

    // Reads the ids from the row components under the list and not from the response, so it checks
    // the filtering and sorting done by the window.
    static std::vector<std::string> ShownTaskIds(const goaltaskZevUIManager& w)
    {
        std::vector<std::string> ids;
        for (ZevGoalTaskItemProp* row :
             w.goalTaskList->gameObject().GetComponentsInChildren<ZevGoalTaskItemProp>(false))
            ids.push_back(row->val->taskId.str());
        return ids;
    }

    size_t SentCount(const std::string& url) const
    {
        size_t n = 0;
        for (const auto& s : server->sent)
            n += s->url.str() == url ? 1 : 0;
        return n;
    }
};

TEST_F(GoalTaskWindowTest, OpensOnTheCurrentDayOrDaySevenAndSortsThatDaysTasks)
{
    struct Case
    {
        int32_t currentDay, tab;
    };
    for (const Case c : {Case{3, 3}, Case{7, 7}, Case{9, 7}})
    {
        SCOPED_TRACE(c.currentDay);
        std::vector<Ref<ZevGoalTaskItem>> tasks;
        // Days 3 and 7 get the same five tasks in unsorted order, and only one day's five may
        // show. The expected order is status 1, then 0, then 3, with ties broken by id: t_d, then
        // t_b and t_e, then t_a and t_c.
        for (int32_t day : {3, 7})
            for (auto [id, status] : {std::pair{"t_c", 3}, std::pair{"t_b", 0}, std::pair{"t_a", 3},
                                      std::pair{"t_d", 1}, std::pair{"t_e", 0}})
                tasks.push_back(Goal(day, id, status));
        goaltaskZevUIManager* w = Open(Resp(c.currentDay, tasks));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->goalList->ZevCheckedValue(), c.tab);
        EXPECT_EQ(w->curDay, c.tab);
        EXPECT_EQ(ShownTaskIds(*w), (std::vector<std::string>{"t_d", "t_b", "t_e", "t_a", "t_c"}));
        EXPECT_EQ(w->expireTime->text(), "2026-12-31");
        // Closed before the next case, so that each case opens the window anew with its own
        // current day.
        w->OnclosebtnZevClick(Variant());
        Settle();
    }
}

TEST_F(GoalTaskWindowTest, ProgressRoundsHalvesToEvenAndStaysEmptyWithoutTasks)
{
    struct Case
    {
        int32_t total, tasks;
        float progress;
        const char* text;
    };
    // 5 of 40 is 12.5 percent and rounds down to the even 12; 7 of 40 is 17.5 and rounds up to the
    // even 18. Rounding halves up would pass the second case but give 13 in the first. No tasks at
    // all must give 0 and not a division by zero.
    for (const Case c :
         {Case{5, 40, 0.125f, "12%"}, Case{7, 40, 0.175f, "18%"}, Case{40, 40, 1.0f, "100%"}, Case{0, 0, 0.0f, "0%"}})
    {
        SCOPED_TRACE(c.text);
        const float p = goaltaskZevUIManager::Progress(c.total, c.tasks);
        EXPECT_FLOAT_EQ(p, c.progress);
        EXPECT_EQ(goaltaskZevUIManager::PercentText(p).str(), c.text);
    }
    std::vector<Ref<ZevGoalTaskItem>> tasks;
    // The 40 tasks spread over all seven days, so 18% can only come from the whole list and not
    // from the tasks of day 2.
    for (int32_t i = 0; i < 40; ++i)
        tasks.push_back(Goal(1 + i % 7, ("g" + std::to_string(i)).c_str(), i < 7 ? 3 : 0));
    goaltaskZevUIManager* w = Open(Resp(2, tasks, 7));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->precent->text(), "18%");
    EXPECT_FLOAT_EQ(w->progress->value(), 0.175f);
    EXPECT_EQ(w->totalReward->lbCount->text(), "x35"); // five per task done
}

TEST_F(GoalTaskWindowTest, TheTotalButtonOpensFromDaySevenOnceSomethingIsDoneUntilReceived)
{
    struct Case
    {
        int32_t day, total;
        bool received;
        const char* key;
        bool enabled;
    };
    // The first row fails on the day, the second on the total, and the last is already received;
    // only the third meets all three conditions.
    const Case cases[] = {
        {3, 4, false, "monthCard_lingqu", false},
        {7, 0, false, "monthCard_lingqu", false},
        {7, 4, false, "monthCard_lingqu", true},
        {8, 4, true, "goalstatus_3", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.total));
        goaltaskZevUIManager* w = Open(Resp(c.day, {Goal(1, "a", 3)}, c.total, c.received));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->totalDesp->text(), c.key);
        EXPECT_EQ(Enabled(w->box->GetComponent<ui::Button>()), c.enabled);
        alerts.clear();
        // The handler is called directly, so it runs even where the button is disabled. It asks
        // for confirmation from day 7 while nothing is received, which includes the second row
        // with its total of 0.
        w->OnBoxZevClick(Variant());
        EXPECT_EQ(alerts.size(), c.day >= 7 && !c.received ? 1u : 0u);
        w->OnclosebtnZevClick(Variant());
        Settle();
    }
}

TEST_F(GoalTaskWindowTest, TheTotalRewardIsClaimedAfterTheConfirmationAndShownPaused)
{
    goaltaskZevUIManager* w = Open(Resp(7, {Goal(1, "a", 3)}, 1));
    ASSERT_TRUE(w);
    w->OnBoxZevClick(Variant());
    ASSERT_TRUE(lastSure);
    // Runs the confirm action of the alert; only this sends the claim that is answered below.
    lastSure();
    auto reply = MakeRef<ZevRewardGoalTaskTotalResp>();
    reply->success = true;
    reply->totalReceived = true;
    reply->rewardItem = Reward("gold", 5);
    server->Reply<ZevRewardGoalTaskTotalResp>("RewardGoalTaskTotal", reply);
    Settle();
    ASSERT_EQ(received.size(), 1u);
    // The total reward is shown with the pause flag set, while a single task's reward is shown
    // without it.
    EXPECT_TRUE(received[0].isPause);
    EXPECT_EQ(w->totalDesp->text(), "goalstatus_3");
    EXPECT_FALSE(Enabled(w->box->GetComponent<ui::Button>()));
}

TEST_F(GoalTaskWindowTest, AClaimSendsOnlyForADayReachedAndAGrantedReplyUpdatesTheDay)
{
    goaltaskZevUIManager* w = Open(Resp(4, {Goal(4, "d4", 1), Goal(5, "d5", 1), Goal(4, "d4b", 0)}, 0));
    ASSERT_TRUE(w);
    // This task belongs to day 5 while the current day is 4. Its status of 1 is not enough, so a
    // toast appears and nothing is sent.
    w->onRewardZevClick(w->myResp->tasks[1]);
    EXPECT_EQ(toasts, (std::vector<std::string>{"goalstatus_4"}));
    EXPECT_EQ(SentCount("RewardGoalTask"), 0u);

    // A refused claim changes nothing.
    w->onRewardZevClick(w->myResp->tasks[0]);
    // success keeps its default here, which the window takes as a refusal. The task stays at
    // status 1 and can be claimed again below.
    auto refused = MakeRef<ZevRewardGoalTaskResp>();
    server->Reply<ZevRewardGoalTaskResp>("RewardGoalTask", refused);
    Settle();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(w->myResp->tasks[0]->status, 1);

    w->onRewardZevClick(w->myResp->tasks[0]);
    auto granted = MakeRef<ZevRewardGoalTaskResp>();
    granted->success = true;
    granted->total = 1;
    // The granted task comes back with status 3 and takes effect in the held response, so d4 drops
    // below the open d4b. A total of 1 out of 3 tasks gives the 33%.
    granted->item = Goal(4, "d4", 3);
    server->Reply<ZevRewardGoalTaskResp>("RewardGoalTask", granted);
    Settle();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].isPause);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 20}}));
    EXPECT_EQ(w->myResp->tasks[0]->status, 3);
    EXPECT_EQ(w->myResp->total, 1);
    EXPECT_EQ(ShownTaskIds(*w), (std::vector<std::string>{"d4b", "d4"}));
    EXPECT_EQ(w->precent->text(), "33%");
}

TEST_F(GoalTaskWindowTest, BuyingAnOfferSendsTheRequestNameWithItsTrailingBlank)
{
    auto resp = Resp(2, {Goal(2, "a", 0)});
    auto offer = MakeRef<ZevGoalTaskLimitBuyItem>();
    offer->day = 2;
    offer->taskId = Text("offer_1");
    offer->itemId = Text("gold");
    offer->count = 3;
    offer->price = 0;
    offer->maxTimes = 1;
    resp->onSaleItems.Add(offer);
    goaltaskZevUIManager* w = Open(resp);
    ASSERT_TRUE(w);
    w->ZevonClickItem(offer);
    // The blank at the end belongs to the request name, so the reply has to use it too. The
    // request is open right after the click, with no confirmation in between.
    ASSERT_TRUE(server->Open("RewardGoalTaskLimitTimeBuy "));
    auto reply = MakeRef<ZevRewardGoalTaskLimitTimeBuy>();
    reply->success = true;
    server->Reply<ZevRewardGoalTaskLimitTimeBuy>("RewardGoalTaskLimitTimeBuy ", reply);
    Settle();
    ASSERT_EQ(received.size(), 1u);
    // The reply carries only success, so the item and count shown come from the offer itself.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 3}}));
}

TEST_F(GoalTaskWindowTest, AFailedLoadLeavesTheOpeningToTheTimeOut)
{
    controller->initShowTimeout = 1;
    controller->ShowWindow(Current(), Text("ui_win_goaltask"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("InitGoalTask") != nullptr; }, DefaultFrameBound));
    server->Fail("InitGoalTask", "server error");
    // Waits for the controller to give up the opening, after which home must be current and no
    // goal window may be left.
    ASSERT_TRUE(engine.RunUntil([this] { return !controller->isShowingWindow; }, DefaultFrameBound));
    StepFrames(2);
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(Window<goaltaskZevUIManager>("ui_win_goaltask"));
}
} // namespace
} // namespace zev::testing
