/*
 * Drives the sign-in, daily task, goal and gift handlers by request name and checks both their
 * replies and the state they leave behind. Every test starts from the player SetUp opens, sends
 * requests through Ask, Answer or Refused, and reads results back through later requests,
 * AddTaskMainData, DailyTaskSide or PlayerStore on the same database. Requests within a test build
 * on the rows earlier ones wrote, so their order matters: typically a reward is taken once and
 * then asked for again to see the refusal.
 */
#include "devserver/events/task_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/signin.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class TaskHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("zhou");
        RegisterTaskHandlers(table);
        // The direct store calls and MainData pass the same "zone1" literal, so requests and
        // checks have to agree on it.
        session.zone = "zone1";
    }
    // Builds the main data from a default PlayerState, so whatever depends on the player's level
    // or gold sees the defaults and not the stored values. A failure is recorded by EXPECT_TRUE
    // but ext is still returned, which is why callers assert its references before following them.
    ZevMainPBRespExt MainData()
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddTaskMainData(*database, session.accountId.value_or(0), "zone1", PlayerState{}, ext));
        return ext;
    }
    // Wraps an id in accStr, the field that carries the task id of "clickReward" and the chest id
    // of "getVitalityBoxreWard".
    static ServerAccept Id(const char* id)
    {
        ServerAccept req;
        req.accStr = Text(id);
        return req;
    }
};

TEST_F(TaskHandlersTest, OnlyTheMonthsNextDayIsSignedAndTheTotalPaysAtSeven)
{
    SignReq sign;
    // Each row is one request against the state the rows before it left: day 2 is refused while
    // day 1 is unsigned, day 1 is signed once, and then day 2 becomes the next day. The total is
    // the count after the request and is filled in on refusals too.
    const struct
    {
        int32_t day;
        bool success;
        int32_t total;
    } cases[] = {{2, false, 0}, {1, true, 1}, {1, false, 1}, {2, true, 2}};
    for (const auto& c : cases)
    {
        sign.day = c.day;
        const auto reply = Ask<SignResp>("SignToday", sign);
        EXPECT_EQ(reply.success, c.success) << c.day;
        EXPECT_EQ(reply.monthSignTotal, c.total);
    }
    EXPECT_FALSE(Ask<GetTotalSignRewardResp>("GetTotalSignReward", ServerAccept{}).success);
    // Two days are signed so far, so the loop goes on from 3. Skipping a number would be refused,
    // and day 7 brings the total to what the reward needs.
    for (int32_t day = 3; day <= 7; ++day)
    {
        sign.day = day;
        EXPECT_TRUE(Ask<SignResp>("SignToday", sign).success);
    }
    const auto total = Ask<GetTotalSignRewardResp>("GetTotalSignReward", ServerAccept{});
    EXPECT_TRUE(total.success);
    ASSERT_TRUE(total.totalSignReward);
    // Status 2 is what a taken reward shows; the sample test below sees 0 while days are still
    // short.
    EXPECT_EQ(total.totalSignReward->status, 2);
    EXPECT_FALSE(Ask<GetTotalSignRewardResp>("GetTotalSignReward", ServerAccept{}).success);
    const auto ext = MainData();
    ASSERT_TRUE(ext.signInitResp);
    EXPECT_EQ(ext.signInitResp->monthSignTotal, 7);
    // The list starts at index 0 for day 1, so index 7 is day 8, the next one open.
    EXPECT_EQ(ext.signInitResp->signRewards[7]->signStatus, ESignStatus::CAN_SIGN);
}

TEST_F(TaskHandlersTest, SampleSignedDaysPayNothingKeepTheDaysSignedAndLeaveTheNextDayToSign)
{
    const int64_t account = session.accountId.value_or(0);
    SignReq sign;
    sign.day = 1;
    ASSERT_TRUE(Ask<SignResp>("SignToday", sign).success);
    // Read after day 1 was signed, so that day's own pay is already in the baseline and only the
    // sample days could change the figure.
    const int64_t goldBefore = PlayerStore(*database).Load(account, "zone1")->gold;
    // The 6 includes day 1, so just days 2 to 6 are added here.
    const auto six = SignDaysBefore(*database, account, "zone1", 6);
    ASSERT_TRUE(six);
    EXPECT_EQ(*six, "6 days of the month signed") << "the first day, signed already, stays";
    EXPECT_EQ(PlayerStore(*database).Load(account, "zone1")->gold, goldBefore);
    auto ext = MainData();
    ASSERT_TRUE(ext.signInitResp && ext.signInitResp->totalSignReward);
    EXPECT_EQ(ext.signInitResp->totalSignReward->status, 0) << "seven days are needed";
    EXPECT_EQ(ext.signInitResp->signRewards[6]->signStatus, ESignStatus::CAN_SIGN);
    // Signing day 7 through the normal request reaches seven, which shows that sample days count
    // towards the total reward like signed ones.
    sign.day = 7;
    EXPECT_TRUE(Ask<SignResp>("SignToday", sign).success);
    EXPECT_TRUE(Ask<GetTotalSignRewardResp>("GetTotalSignReward", ServerAccept{}).success);
}

TEST_F(TaskHandlersTest, ATaskRewardAddsItsVitalityOpensAChestAndAnswersTheTasksInTheEnvelope)
{
    // Answer is used instead of Ask because the side data is needed along with the message.
    const HandlerReply answer = Answer("clickReward", Serialize(Id("dailytask_login")));
    ASSERT_FALSE(answer.IsError());
    DailyTaskResp reply;
    ASSERT_TRUE(ParseInto(reply, answer.message));
    EXPECT_TRUE(reply.success);
    EXPECT_EQ(reply.activityPower, 20);
    ASSERT_EQ(reply.dailyTaskVitalityBoxes.Count(), 4u); // the window's four chests
    EXPECT_EQ(reply.dailyTaskVitalityBoxes[0]->status, EDailyTaskBoxType::CAN_RECEIVE);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(reply.dailyTaskVitalityBoxes[i]->status, EDailyTaskBoxType::CAN_NOT_RECEIVE) << i;
    EXPECT_EQ(reply.dailyTaskVitalityBoxes[3]->vitality, 70) << "the last chest is reached by every daily task";
    ZevObjPackage<ServerAccept> envelope;
    ASSERT_TRUE(ParseInto(envelope, answer.side));
    EXPECT_TRUE(envelope.finishTask);
    // The task is looked up by id, so the check does not depend on the order of the list.
    bool marked = false;
    for (const auto& task : envelope.taskContents)
        if (task->taskId.str() == "dailytask_login")
            marked = task->clickReward;
    EXPECT_TRUE(marked);

    EXPECT_FALSE(Ask<DailyTaskResp>("clickReward", Id("dailytask_login")).success);  // taken
    EXPECT_FALSE(Ask<DailyTaskResp>("clickReward", Id("dailytask_battle")).success); // not finished
    // An unknown task id is answered with an error code, while a known task that cannot pay gets
    // an ordinary reply with success false.
    EXPECT_NE(Refused("clickReward", Id("no_task")), 0);

    EXPECT_FALSE(Ask<ZevDailyTaskVitalityRewardResp>("getVitalityBoxreWard", Id("box_2")).success);
    const auto chest = Ask<ZevDailyTaskVitalityRewardResp>("getVitalityBoxreWard", Id("box_1"));
    EXPECT_TRUE(chest.success);
    EXPECT_EQ(chest.dailyTaskVitalityBoxes[0]->status, EDailyTaskBoxType::RECEIVED);
    EXPECT_FALSE(Ask<ZevDailyTaskVitalityRewardResp>("getVitalityBoxreWard", Id("box_1")).success);
    ASSERT_TRUE(chest.playerInfo);
    EXPECT_EQ(chest.playerInfo->gold, 30); // the task's 10 and the chest's 20

    const auto ext = MainData();
    ASSERT_TRUE(ext.boxInfo);
    // Opening the chest did not spend the vitality: it is still the 20 the task gave.
    EXPECT_EQ(ext.boxInfo->curVitality, 20);
    auto side = DailyTaskSide(*database, session.accountId.value_or(0), "zone1");
    ASSERT_TRUE(side);
    EXPECT_EQ(side->taskContents.Count(), 3u);
}

TEST_F(TaskHandlersTest, GoalLevelLoginAndAccumulatedGiftsPayWhatIsReachedOnce)
{
    ZevRewardGoalTaskReq goal;
    goal.taskId = Text("goal_login");
    const auto first = Ask<ZevRewardGoalTaskResp>("RewardGoalTask", goal);
    EXPECT_TRUE(first.success);
    ASSERT_TRUE(first.item);
    EXPECT_EQ(first.item->status, ZevEGoalTaskStatus::Received);
    EXPECT_EQ(first.total, 1);
    EXPECT_FALSE(Ask<ZevRewardGoalTaskResp>("RewardGoalTask", goal).success);
    goal.taskId = Text("goal_level"); // level 1 of 10
    EXPECT_FALSE(Ask<ZevRewardGoalTaskResp>("RewardGoalTask", goal).success);
    // One goal taken is not enough; the total reward waits for the others.
    EXPECT_FALSE(Ask<ZevRewardGoalTaskTotalResp>("RewardGoalTaskTotal", ServerAccept{}).success);
    EXPECT_FALSE(Ask<ZevGoalTaskResp>("InitGoalTask", ServerAccept{}).totalReceived);

    ZevRewardLevelGiftReq level;
    level.Level = 10;
    EXPECT_FALSE(Ask<ZevRewardLevelGiftResp>("RewardLevelGift", level).success);
    ZevRewardLoginGiftReq login;
    login.day = 1;
    const auto day1 = Ask<ZevRewardLoginGiftResp>("RewardLoginGift", login);
    EXPECT_TRUE(day1.success);
    ASSERT_TRUE(day1.item);
    EXPECT_EQ(day1.item->status, 2);
    EXPECT_FALSE(Ask<ZevRewardLoginGiftResp>("RewardLoginGift", login).success);
    // Taking day 1 does not open day 2, which the player has not reached on his first login day.
    login.day = 2;
    EXPECT_FALSE(Ask<ZevRewardLoginGiftResp>("RewardLoginGift", login).success);

    ZevLeiJiLoginGiftReq acc;
    acc.type = 0;
    acc.id = 1;
    EXPECT_TRUE(Ask<LeiJiLoginGiftRewardResp>("getAccLoginGift", acc).success);
    EXPECT_FALSE(Ask<LeiJiLoginGiftRewardResp>("getAccLoginGift", acc).success);
    acc.id = 2; // three days of one
    EXPECT_FALSE(Ask<LeiJiLoginGiftRewardResp>("getAccLoginGift", acc).success);
    const auto ext = MainData();
    ASSERT_TRUE(ext.leiJiLoginGiftResp && ext.loginGiftResp);
    // The gift asked for with type 0 and id 1 appears as the first item of the first tab.
    EXPECT_EQ(ext.leiJiLoginGiftResp->tabs[0]->leiJiItems[0]->status, 2);
    EXPECT_EQ(ext.loginGiftResp->items[0]->status, 2);
    EXPECT_TRUE(ext.showGoalTask);
}
TEST_F(TaskHandlersTest, TheSampleEndOfTheGoalWeekLeavesOnlyItsTotalRewardToTakeOnce)
{
    const auto before = Ask<ZevGoalTaskResp>("InitGoalTask", ServerAccept{});
    EXPECT_EQ(before.currentDay, 1);
    ASSERT_TRUE(EndGoalWeek(*database, session.accountId.value_or(0), "zone1"));
    ASSERT_TRUE(EndGoalWeek(*database, session.accountId.value_or(0), "zone1")) << "a second time changes nothing";
    const auto ended = Ask<ZevGoalTaskResp>("InitGoalTask", ServerAccept{});
    EXPECT_EQ(ended.currentDay, 7);
    // The total counts goals whose reward was taken, so at the end of the week it equals the
    // number of tasks.
    EXPECT_EQ(ended.total, static_cast<int32_t>(ended.tasks.Count()));
    for (const auto& task : ended.tasks)
        EXPECT_EQ(task->status, ZevEGoalTaskStatus::Received) << task->taskId.str();
    // Taking every single goal does not take the total reward, which is tracked on its own.
    EXPECT_FALSE(ended.totalReceived);
    ZevRewardGoalTaskReq goal;
    goal.taskId = Text("goal_login");
    EXPECT_FALSE(Ask<ZevRewardGoalTaskResp>("RewardGoalTask", goal).success) << "taken with the week";
    const auto total = Ask<ZevRewardGoalTaskTotalResp>("RewardGoalTaskTotal", ServerAccept{});
    EXPECT_TRUE(total.success);
    ASSERT_TRUE(total.rewardItem);
    EXPECT_FALSE(Ask<ZevRewardGoalTaskTotalResp>("RewardGoalTaskTotal", ServerAccept{}).success);
    EXPECT_TRUE(Ask<ZevGoalTaskResp>("InitGoalTask", ServerAccept{}).totalReceived);
}

TEST_F(TaskHandlersTest, AGoalOfferSellsUpToItsLimitFromItsDayForItsPriceIntoTheStock)
{
    PlayerStore players(*database);
    PlayerState start;
    if (auto loaded = players.Load(*session.accountId, "zone1"))
        start = *loaded;
    // At 40 gold each, 100 pays for both units of the offer: 100 to 60 to 20.
    start.gold = 100;
    ASSERT_TRUE(players.Save(*session.accountId, "zone1", start));
    const auto state = Ask<ZevGoalTaskResp>("InitGoalTask", ServerAccept{});
    ASSERT_EQ(state.onSaleItems.Count(), 2u);
    // Despite its name canBuyTimes counts the units already bought: it starts at 0 and reaches
    // maxTimes when the offer is sold out.
    EXPECT_EQ(state.onSaleItems[0]->canBuyTimes, 0);
    EXPECT_EQ(state.onSaleItems[0]->maxTimes, 2);
    ZevBuyOnSaleItemReq buy;
    buy.taskId = Text("goal_sale_1");
    const std::string name(Requests::RewardGoalTaskLimitTimeBuy.name);
    ASSERT_EQ(name.back(), ' '); // the client sends the name with its trailing blank
    // The stack is the least stock expected after the purchase, 5 units for each one bought. The
    // refused third row keeps the count at 2 and returns no item.
    const struct
    {
        bool success;
        int32_t bought;
        int32_t stack;
    } cases[] = {{true, 1, 5}, {true, 2, 10}, {false, 2, 0}};
    // A value of -1 marks the first pass, which is checked against a fixed 60. Later passes
    // compare with the previous reply: 60 - 40 = 20, then 20 - 0 = 20 for the refusal.
    int32_t gold = -1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bought);
        const auto reply = Ask<ZevRewardGoalTaskLimitTimeBuy>(name, buy);
        EXPECT_EQ(reply.success, c.success);
        ASSERT_TRUE(reply.item);
        EXPECT_EQ(reply.item->canBuyTimes, c.bought);
        ASSERT_TRUE(reply.playerInfo);
        if (gold >= 0)
            EXPECT_EQ(reply.playerInfo->gold, gold - (c.success ? 40 : 0));
        else
            EXPECT_EQ(reply.playerInfo->gold, 60);
        gold = reply.playerInfo->gold;
        ASSERT_EQ(reply.items.Count(), c.success ? 1u : 0u);
        if (c.success)
        {
            EXPECT_EQ(reply.items[0]->itemId.str(), "item_tili_1");
            // Compared as a minimum, so units the player already held do not break the check.
            EXPECT_GE(reply.items[0]->count, c.stack);
        }
    }
    // Not before its day; an unknown offer is a bad request.
    buy.taskId = Text("goal_sale_2");
    EXPECT_FALSE(Ask<ZevRewardGoalTaskLimitTimeBuy>(name, buy).success);
    buy.taskId = Text("goal_sale_9");
    EXPECT_TRUE(Answer(name, Serialize(buy)).IsError());
    // The refused and failed requests since the second purchase left the count of the first offer
    // alone.
    EXPECT_EQ(Ask<ZevGoalTaskResp>("InitGoalTask", ServerAccept{}).onSaleItems[0]->canBuyTimes, 2);
}

} // namespace
} // namespace zev::devserver
