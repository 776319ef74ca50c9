/*
 * Binds hand-made tasks, goals and goods to the rows and tabs of the event windows and checks what
 * their widgets show. Daily, Goal and the Case tables supply the input; RowOf yields a row for a
 * template name, and SetZevValue binds the value to it. Rows and goods that depend on the event
 * day need ZevCurrentDay set before the bind, either directly or through the list that owns them.
 */
#include "events/events_testing.h"
#include "events/tasks/zev_daily_task_content_prop.h"
#include "events/tasks/zev_goal_item_prop.h"
#include "events/tasks/zev_goal_task_item_prop.h"
#include "events/tasks/zev_goal_task_item_reward_prop.h"
#include "events/tasks/zev_goal_task_list.h"
#include "events/tasks/zev_goal_task_on_sale_item_prop.h"
#include "events/tasks/zev_goal_task_on_sale_list.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
using testing::Enabled;
using testing::Shown;

// Adds nothing to EventsTest; it gives these tests their own suite name.
class TaskRowsTest : public testing::EventsTest
{
};

// Builds a daily task with one reward, 20 of money_gold. The id must exist in the DailyTask table,
// since the row takes its title, description and target window from there.
Ref<ZevTaskContent> Daily(const char* id, int32_t cur, int32_t total)
{
    auto task = MakeRef<ZevTaskContent>();
    task->taskId = Text(id);
    task->curTime = cur;
    task->totalTime = total;
    auto reward = MakeRef<ZevTaskContent::ZevReward>();
    reward->id = Text("money_gold");
    reward->count = 20;
    task->rewards.Add(reward);
    return task;
}

// Progress, go and claim depend on two things: whether cur has reached the total of 5, and whether
// the table names a window for the id. Progress 2 of 5 shows the counter and the go button; 5 of 5
// hides both and shows the claim mark.
TEST_F(TaskRowsTest, DailyRowShowsProgressGoOrClaim)
{
    struct Case
    {
        const char* id;
        int32_t cur;
        bool progress, go, claim;
    };
    const Case cases[] = {
        {"task_chapter_1", 2, true, true, false},   // going on, with a target window
        {"task_login_1", 0, true, false, false},    // going on, nowhere to go
        {"task_chapter_1", 5, false, false, true},  // done: the claim mark
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.cur));
        auto& row = RowOf<ZevDailyTaskContentProp>("ui_win_dailyTask_content");
        row.SetZevValue(Daily(c.id, c.cur, 5));
        EXPECT_EQ(Shown(row.time.Get()), c.progress);
        EXPECT_EQ(Shown(row.gotoObj.Get()), c.go);
        EXPECT_EQ(Shown(row.gotoLb.Get()), c.go);
        EXPECT_EQ(Shown(row.lingjiangObj.Get()), c.claim);
        if (c.progress)
        {
            EXPECT_EQ(row.time->text(), "[ffe5d2][ff3917]" + std::to_string(c.cur) + "[-]/5[-]");
        }
    }
    auto& row = RowOf<ZevDailyTaskContentProp>("ui_win_dailyTask_content");
    auto task = Daily("task_chapter_1", 0, 3);
    // The same reward added twice makes the count 2, which selects the two-reward format of the
    // label.
    task->rewards.Add(task->rewards[0]);
    row.SetZevValue(task);
    EXPECT_EQ(row.title->text(), "[ffe5d2]通关关卡[-]");
    EXPECT_EQ(row.desc->text(), "[ffe5d2]通关3次关卡[-]");
    // The gold's title is cut from the label up to the first space, so the check holds for
    // whatever title the drop has, as long as that title has no space in it.
    const std::string gold = row.rewards->text().substr(0, row.rewards->text().find(' '));
    EXPECT_EQ(row.rewards->text(), gold + " x20  " + gold + " x20");
    EXPECT_FALSE(Shown(row.activityPower.Get()));
    // The label was hidden at 0 points; binding the changed task again must bring it back, with
    // the number joined directly to the localized text.
    task->activityPower = 10;
    row.SetZevValue(task);
    EXPECT_TRUE(Shown(row.activityPower.Get()));
    EXPECT_EQ(row.activityPower->text(), "activityPower10");
}

// Builds a goal with 1 of 3 done and a target value of 12. The two numbers differ so that a title
// shows which one it was formatted with: val for the tower, needCount for the login goal.
Ref<ZevGoalTaskItem> Goal(int32_t day, int32_t status, const char* type = "tongtianta")
{
    auto task = MakeRef<ZevGoalTaskItem>();
    task->day = day;
    task->status = status;
    task->taskType = Text(type);
    task->needCount = 3;
    task->currentCount = 1;
    task->val = 12;
    return task;
}

// A red dot needs a claimable task (status 1) of the tab's own day, that day reached, and a
// current day below 10. The finished mark needs status 3 on the day's tasks and ignores the
// current day.
TEST_F(TaskRowsTest, GoalDayTabsShowRedDotAndFinishedMark)
{
    struct Case
    {
        int32_t tabDay, currentDay;
        int32_t status1, status2;
        bool dot, finished;
    };
    const Case cases[] = {
        {2, 2, 1, 0, true, false},  // reached, claimable
        {3, 2, 1, 0, false, false}, // a later day
        {2, 10, 1, 0, false, false}, // the event is over
        {2, 9, 3, 3, false, true},  // all done
        {5, 5, 0, 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tabDay * 100 + c.currentDay);
        auto resp = MakeRef<ZevGoalTaskResp>();
        resp->currentDay = c.currentDay;
        resp->tasks.Add(Goal(c.tabDay, c.status1));
        resp->tasks.Add(Goal(c.tabDay, c.status2));
        // This task is claimable, so it would light the dot in the row with current day 9 and
        // clear its finished mark if the day filter failed.
        resp->tasks.Add(Goal(c.tabDay + 1, 1)); // another day's task never counts
        auto& tab = RowOf<ZevGoalItemProp>("ui_item_goal");
        // The day has to be bound first: ZevLoadHint compares each task's day with the bound
        // value.
        tab.SetZevValue(c.tabDay);
        EXPECT_EQ(tab.title->text(), "goaltitle_" + std::to_string(c.tabDay));
        EXPECT_EQ(tab.ZevLoadHint(resp), c.dot);
        EXPECT_EQ(Shown(tab.hint.Get()), c.dot);
        EXPECT_EQ(Shown(tab.finished.Get()), c.finished);
    }
    auto& empty = RowOf<ZevGoalItemProp>("ui_item_goal");
    empty.SetZevValue(7);
    EXPECT_FALSE(empty.ZevLoadHint(MakeRef<ZevGoalTaskResp>()));
    EXPECT_TRUE(Shown(empty.finished.Get())); // a day without tasks counts as finished
}

// Day 10 closes the row whatever the task's day: status 3 keeps its finished text, status 1 turns
// to Expired. Day 9 is the last on which a reward can be claimed. A task of a later day has an
// enabled button without icon or text, and the login goal has no window to go to, so its button is
// disabled. Status 4 ends in the same branch as 3.
TEST_F(TaskRowsTest, GoalTaskRowFollowsTheEventDay)
{
    struct Case
    {
        int32_t currentDay, taskDay, status;
        const char* type;
        bool enabled;
        const char* icon;
        const char* state;
        const char* go;
    };
    const Case cases[] = {
        {10, 1, 1, "tongtianta", false, "", "Expired", ""},
        {10, 1, 3, "tongtianta", false, "", "goalstatus_3", ""},
        {9, 1, 1, "tongtianta", true, "ui_yj_lingjiangli", "", ""},
        {3, 5, 0, "tongtianta", true, "", "", ""},
        {3, 2, 0, "tongtianta", true, "ui_com_qianwang", "", "goto"},
        {3, 2, 0, "login", false, "", "", ""},
        {3, 2, 4, "tongtianta", false, "", "goalstatus_3", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.currentDay) + "/" + std::to_string(c.taskDay) + "/" + std::to_string(c.status));
        auto& row = RowOf<ZevGoalTaskItemProp>("ui_item_goaltask");
        // Set before the bind, because the bind reads it to choose the button and state text.
        row.ZevCurrentDay = c.currentDay;
        row.SetZevValue(Goal(c.taskDay, c.status, c.type));
        EXPECT_EQ(Enabled(row.btn.Get()), c.enabled);
        EXPECT_EQ(row.btnIcon->spriteName, c.icon);
        EXPECT_EQ(row.exception->text(), c.state);
        EXPECT_EQ(row.GotoLB->text(), c.go);
        EXPECT_EQ(row.count->text(), "[ff3917]1[-][ffe5d2]/3[-]");
    }
    auto& row = RowOf<ZevGoalTaskItemProp>("ui_item_goaltask");
    row.SetZevValue(Goal(1, 0, "tongtianta"));
    EXPECT_EQ(row.title->text(), "通天塔到达12层"); // the tower's title takes the target value
    auto login = Goal(1, 0, "login");
    login->rewards.Add(Reward("money_gold", 5));
    row.SetZevValue(login);
    EXPECT_EQ(row.title->text(), "登录3天");
    ASSERT_NE(row.cells[0].Get(), nullptr);
    EXPECT_EQ(row.cells[0]->labelCount->text(), "x5");
    EXPECT_EQ(row.cells[0]->itemName, "money_gold");
}

// Binding through a list must pass on the day before the row is filled. Had the day come later,
// the goal row would have been bound with another day and would not read Expired.
TEST_F(TaskRowsTest, GoalListsHandTheirDayToTheRows)
{
    auto& row = RowOf<ZevGoalTaskItemProp>("ui_item_goaltask");
    GameObject& host = engine.CreateObject("list");
    auto& list = host.AddComponent<ZevGoalTaskList>();
    list.ZevCurrentDay = 10;
    list.ZevBindValue(Goal(1, 1), row.gameObject());
    EXPECT_EQ(row.ZevCurrentDay, 10);
    EXPECT_EQ(row.exception->text(), "Expired");

    auto& goods = RowOf<ZevGoalTaskOnSaleItemProp>("ui_item_goalTaskOnSale");
    auto& sale = host.AddComponent<ZevGoalTaskOnSaleList>();
    sale.ZevCurrentDay = 4;
    auto item = MakeRef<ZevGoalTaskLimitBuyItem>();
    item->day = 4;
    item->itemId = Text("money_silver");
    item->count = 100;
    item->price = 50;
    item->maxTimes = 2;
    // One of two purchases is used up, so the button stays enabled on the goods' own day, 4.
    item->canBuyTimes = 1;
    item->discount = 8;
    sale.ZevBindValue(item, goods.gameObject());
    EXPECT_EQ(goods.ZevCurrentDay, 4);
    EXPECT_TRUE(Enabled(goods.buyBtn.Get()));
    EXPECT_EQ(goods.totalPrice->text(), "50");
    EXPECT_EQ(goods.times->text(), "goaltime_timescount");
}

// Goods open on their day, stay open through day 9, and close on day 10 or once the bought count
// reaches the maximum.
TEST_F(TaskRowsTest, GoodsCanBeBoughtOnlyOnTheirDaysWhileTimesRemain)
{
    struct Case
    {
        int32_t currentDay, day, bought, max;
        bool enabled;
    };
    // In order: open with one purchase left, a day too early, event over, last open day, and sold
    // out at 2 of 2.
    const Case cases[] = {
        {4, 4, 1, 2, true}, {3, 4, 0, 2, false}, {10, 4, 0, 2, false}, {9, 4, 0, 2, true}, {5, 4, 2, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.currentDay * 100 + c.bought);
        auto& goods = RowOf<ZevGoalTaskOnSaleItemProp>("ui_item_goalTaskOnSale");
        goods.ZevCurrentDay = c.currentDay;
        auto item = MakeRef<ZevGoalTaskLimitBuyItem>();
        item->day = c.day;
        item->itemId = Text("money_gold");
        item->count = 1;
        item->canBuyTimes = c.bought;
        item->maxTimes = c.max;
        goods.SetZevValue(item);
        EXPECT_EQ(Enabled(goods.buyBtn.Get()), c.enabled);
    }
}
} // namespace
} // namespace zev
