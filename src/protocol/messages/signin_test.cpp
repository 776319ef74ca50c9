/*
 * Checks the sign-in, login gift, daily task, goal task, free power and guide messages in two
 * ways. The first three tests pass one table of expected fields, SigninCatalogue, to shared
 * helpers that compare field tables, round-trip through the codec and check against Protobuf. The
 * remaining tests build small messages by hand and pin down how lookups, CopyFrom and the Update
 * methods behave, above all whether a receiver's records are updated in place, cloned or shared
 * with the source. Much of this is decided by comparing Ref identity, so a test can fail although
 * the contents are equal. Each test builds its own messages, so the tests can run in any order.
 */
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/signin.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as the catalogue lists them: tag, name, kind, list, optional,
// list left absent by the constructor, record made by the constructor.
// clang-format off
const ExpectedMessage SigninCatalogue[] = {
    {"SignInitResp", {
        {1, "monthSignTotal", WireKind::Int32, false, false, false, false},
        {2, "month", WireKind::Int32, false, false, false, false},
        {3, "signRewards", WireKind::Message, true, false, false, false},
        {4, "totalSignReward", WireKind::Message, false, false, false, false}}},
    {"SignReward", {
        {1, "day", WireKind::Int32, false, false, false, false},
        {2, "vipLevel", WireKind::Int32, false, false, false, false},
        {3, "signStatus", WireKind::Int32, false, false, false, false},
        {4, "rewardItem", WireKind::Message, false, false, false, true}}},
    {"SignReq", {
        {1, "day", WireKind::Int32, false, false, false, false}}},
    {"SignResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "signStatus", WireKind::Int32, false, false, false, false},
        {3, "monthSignTotal", WireKind::Int32, false, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "info", WireKind::Message, false, false, false, false},
        {6, "packageItem", WireKind::Message, false, false, false, false},
        {7, "totalSignReward", WireKind::Message, false, false, false, false}}},
    {"GetTotalSignRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "totalSignReward", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevLoginGiftResp", {
        {1, "items", WireKind::Message, true, false, false, false},
        {2, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevLoginGiftItem", {
        {1, "day", WireKind::Int32, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"ZevRewardLoginGiftReq", {
        {1, "day", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardLoginGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "infos", WireKind::Message, true, false, false, false},
        {6, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevLeiJiLoginGiftResp", {
        {1, "tabs", WireKind::Message, true, false, false, false}}},
    {"ZevLeiJiLoginTab", {
        {1, "tabType", WireKind::Int32, false, false, false, false},
        {2, "title", WireKind::Text, false, false, false, false},
        {3, "desc", WireKind::Text, false, false, false, false},
        {4, "tabTitle", WireKind::Text, false, false, false, false},
        {5, "leiJiItems", WireKind::Message, true, false, false, false},
        {6, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevLeiJiLoginGiftItem", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "id", WireKind::Int32, false, false, false, false},
        {3, "curDays", WireKind::Int32, false, false, false, false},
        {4, "totalDays", WireKind::Int32, false, false, false, false},
        {5, "loginDesc", WireKind::Text, false, false, false, false},
        {6, "rewardItems", WireKind::Message, true, false, false, false},
        {7, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevLeiJiLoginGiftReq", {
        {1, "type", WireKind::Int32, false, false, false, false},
        {2, "id", WireKind::Int32, false, false, false, false}}},
    {"LeiJiLoginGiftRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, true, false},
        {4, "packageItems", WireKind::Message, true, false, true, false},
        {5, "vipLevelGiftResp", WireKind::Message, false, false, false, false}}},
    {"ZevOnlineGiftResp", {
        {1, "allRecieved", WireKind::Bool, false, false, false, false},
        {2, "nextTime", WireKind::Int64, false, false, false, false},
        {3, "rewarItemList", WireKind::Message, true, false, false, false}}},
    {"ZevGetOnlineGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "infos", WireKind::Message, true, false, false, false}}},
    {"ZevLevelGiftResp", {
        {1, "items", WireKind::Message, true, false, false, false},
        {2, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"GetCreateRoleRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "wujiangInfo", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevGiftCodeReq", {
        {1, "code", WireKind::Text, false, false, false, false}}},
    {"ZevGiftCodeResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"DailyTaskInfo", {
        {1, "tasks", WireKind::Message, true, true, false, false}}},
    {"DailyTaskResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "levelup", WireKind::Bool, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "activityPower", WireKind::Int32, false, false, false, false},
        {7, "dailyTaskVitalityBoxes", WireKind::Message, true, false, false, false}}},
    {"ZevInitTaskVitalityBox", {
        {1, "dailyTaskVitalityBoxes", WireKind::Message, true, false, false, false},
        {2, "curVitality", WireKind::Int32, false, false, false, false}}},
    {"ZevDailyTaskVitalityRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "dailyTaskVitalityBoxes", WireKind::Message, true, false, false, false}}},
    {"ZevGoalTaskResp", {
        {1, "tasks", WireKind::Message, true, false, false, false},
        {2, "currentDay", WireKind::Int32, false, false, false, false},
        {3, "totalDay", WireKind::Int32, false, false, false, false},
        {4, "expireTime", WireKind::Text, false, false, false, false},
        {5, "todayExpireTime", WireKind::Int64, false, false, false, false},
        {6, "total", WireKind::Int32, false, false, false, false},
        {7, "totalReceived", WireKind::Bool, false, false, false, false},
        {8, "totalRewards", WireKind::Message, true, false, false, false},
        {9, "onSaleItems", WireKind::Message, true, false, false, false},
        {10, "isGoalTaskGet", WireKind::Bool, false, false, false, false}}},
    {"ZevGoalTaskItem", {
        {1, "day", WireKind::Int32, false, false, false, false},
        {2, "taskId", WireKind::Text, false, false, false, false},
        {3, "taskType", WireKind::Text, false, false, false, false},
        {4, "needCount", WireKind::Int32, false, false, false, false},
        {5, "currentCount", WireKind::Int32, false, false, false, false},
        {6, "status", WireKind::Int32, false, false, false, false},
        {7, "rewards", WireKind::Message, true, true, false, false},
        {8, "val", WireKind::Int32, false, true, false, false}}},
    {"ZevGoalTaskLimitBuyItem", {
        {1, "day", WireKind::Int32, false, false, false, false},
        {2, "itemId", WireKind::Text, false, false, false, false},
        {3, "count", WireKind::Int32, false, false, false, false},
        {4, "price", WireKind::Int32, false, false, false, false},
        {5, "canBuyTimes", WireKind::Int32, false, false, false, false},
        {6, "discount", WireKind::Int32, false, false, false, false},
        {7, "taskId", WireKind::Text, false, false, false, false},
        {8, "status", WireKind::Int32, false, false, false, false},
        {9, "maxTimes", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGoalTaskReq", {
        {1, "taskId", WireKind::Text, false, false, false, false}}},
    {"ZevRewardGoalTaskResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "fightSoulItems", WireKind::Message, true, false, false, false},
        {6, "item", WireKind::Message, false, false, false, false},
        {7, "total", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGoalTaskTotalResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "totalReceived", WireKind::Bool, false, false, false, false},
        {6, "rewardItem", WireKind::Message, false, false, false, false},
        {7, "isCloseInterFace", WireKind::Bool, false, false, false, false}}},
    {"ZevBuyOnSaleItemReq", {
        {1, "taskId", WireKind::Text, false, false, false, false}}},
    {"ZevRewardGoalTaskLimitTimeBuy", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "items", WireKind::Message, true, false, false, false},
        {5, "item", WireKind::Message, false, false, false, false}}},
    {"ZevFreePowerResp", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "timesup", WireKind::Bool, false, false, false, false},
        {3, "times", WireKind::Message, true, false, false, false},
        {4, "freePowerType", WireKind::Int32, false, false, false, false}}},
    {"ZevFreePowerTime", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "received", WireKind::Bool, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "freePowerType", WireKind::Int32, false, false, false, false}}},
    {"ZevGetFreePowerReq", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "wuJiangName", WireKind::Text, false, false, false, false},
        {3, "clickCount", WireKind::Int32, false, false, false, false}}},
    {"ZevGetFreePowerResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "addPower", WireKind::Int32, false, false, false, false},
        {3, "freePowerResp", WireKind::Message, false, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevGuideListPB", {
        {1, "guides", WireKind::Message, true, false, false, false}}},
    {"GuidePB", {
        {1, "index", WireKind::Int32, false, false, false, false},
        {2, "unlockLevel", WireKind::Int32, false, false, false, false},
        {3, "unlockLevelId", WireKind::Int32, false, false, false, false},
        {4, "finished", WireKind::Bool, false, false, false, false},
        {5, "steps", WireKind::Message, true, false, false, false}}},
    {"GuideItemPB", {
        {1, "step", WireKind::Int32, false, false, false, false},
        {2, "finished", WireKind::Bool, false, false, false, false}}},
    {"ZevDailyTaskVitalityBox", {
        {1, "boxId", WireKind::Text, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "items", WireKind::Message, true, false, false, false},
        {4, "vitality", WireKind::Int32, false, false, false, false}}},
    {"SkipGuideReq", {
        {1, "guide", WireKind::Message, false, false, false, false},
        {2, "skipStep", WireKind::Int32, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "levelId", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(SignInAndTaskMessagesTest, FieldTablesMatchTheCatalogue)
{
    // A change to a member's tag, name, kind or initializer has to be made in the catalogue row
    // too. The last two flags follow the initializers in the header: SignReward.rewardItem is the
    // one row marked as made by the constructor, because it starts from MakeRef, and infos and
    // packageItems of LeiJiLoginGiftRewardResp are the two lists marked as left absent, because
    // they have no List::New().
    testing::CheckFieldTables(SigninCatalogue);
}

TEST(SignInAndTaskMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // Uses the same rows as the field table check, so a class added to the catalogue is covered
    // here without a test of its own.
    testing::CheckRoundTrips(SigninCatalogue);
}

TEST(SignInAndTaskMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // A round trip through one codec would not notice a mistake that its reader and writer share.
    // Holding the bytes against Protobuf as an independent implementation does.
    testing::CheckAgainstProtobuf(SigninCatalogue);
}

// Builds one calendar entry for the sign-in tests. vipLevel stays 0, and rewardItem is already a
// fresh record of its own because SignReward's initializer makes one, so callers can write to it
// straight away.
Ref<SignReward> Day(int32_t day, int32_t signStatus)
{
    auto r = MakeRef<SignReward>();
    r->day = day;
    r->signStatus = signStatus;
    return r;
}

// The choice depends on both monthSignTotal and the signStatus of the entries, so the test varies
// the status while the total stays fixed, then looks at a month in which nothing is signed.
TEST(SignInAndTaskMessagesTest, TodaySignRewardPicksTheDayToSign)
{
    SignInitResp sign;
    // Five days are signed, so day 6 is the next one. Its entry can be signed and is therefore
    // preferred to the entry of day 5.
    sign.monthSignTotal = 5;
    sign.signRewards.Add(Day(5, ESignStatus::SIGNED));
    sign.signRewards.Add(Day(6, ESignStatus::CAN_SIGN));
    EXPECT_EQ(sign.TodaySignReward(), sign.signRewards[1]);

    // monthSignTotal deliberately stays 5 here. With day 6 no longer open to signing, the result
    // falls back to the entry whose day equals the total, which is day 5 at index 0.
    sign.signRewards[1]->signStatus = ESignStatus::SIGNED; // today signed: the last signed day
    EXPECT_EQ(sign.TodaySignReward(), sign.signRewards[0]);

    SignInitResp fresh;
    // With a total of 0 the next day is 1, but its entry cannot be signed, and no entry has day 0
    // to fall back on. The result is null, so callers have to be ready for that.
    fresh.signRewards.Add(Day(1, ESignStatus::CANNOT_SIGN));
    EXPECT_EQ(fresh.TodaySignReward(), nullptr);
    // The fallback goes by the day number and does not ask for a SIGNED status: day 0 equals the
    // total of 0, so this entry is returned although it is marked CANNOT_SIGN.
    fresh.signRewards.Add(Day(0, ESignStatus::CANNOT_SIGN));
    EXPECT_EQ(fresh.TodaySignReward(), fresh.signRewards[1]);
}

// Covers the empty list, duplicate ids, an id that differs only in case, and a list that is null
// rather than empty.
TEST(SignInAndTaskMessagesTest, FindTaskGivesTheFirstMatch)
{
    DailyTaskInfo info;
    EXPECT_EQ(info.FindTask("t1"), nullptr);
    // Two separate tasks share one id. Since the Refs are compared by identity, the check below
    // tells the first from the second even though both have the same contents.
    for (int i = 0; i < 2; ++i)
    {
        auto t = MakeRef<ZevTaskContent>();
        t->taskId = "t1";
        info.tasks.Add(t);
    }
    EXPECT_EQ(info.FindTask("t1"), info.tasks[0]);
    // Ids are matched with regard to case, so "T1" does not find "t1".
    EXPECT_EQ(info.FindTask("T1"), nullptr);
    // A List can itself be null, which is a different state from having no elements. The lookup
    // has to answer null here instead of reading through the missing list.
    info.tasks = nullptr;
    EXPECT_EQ(info.FindTask("t1"), nullptr);
}

// Builds a box with the three values the update test tells apart: id and status, which an update
// takes over, and vitality, which it leaves alone. The reward list stays empty.
Ref<ZevDailyTaskVitalityBox> VitalityBox(const char* id, int32_t status, int32_t vitality)
{
    auto b = MakeRef<ZevDailyTaskVitalityBox>();
    b->boxId = id;
    b->status = status;
    b->vitality = vitality;
    return b;
}

// Boxes are paired by index and not by boxId, so the order of the incoming list matters. The test
// sends fewer boxes than the receiver has, then more.
TEST(SignInAndTaskMessagesTest, VitalityBoxUpdatesTakeIdAndStatusWithinTheReceiversList)
{
    ZevInitTaskVitalityBox boxes;
    boxes.dailyTaskVitalityBoxes.Add(VitalityBox("a", 2, 30));
    boxes.dailyTaskVitalityBoxes.Add(VitalityBox("b", 2, 60));

    // An empty update touches nothing; in particular it does not clear the receiver's list.
    boxes.UpdatedailyTaskVitalityBoxes(List<Ref<ZevDailyTaskVitalityBox>>::New());
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->status, 2);

    // The single incoming box goes to index 0 and renames "a" to "x", which shows that ids are not
    // used for matching. The odd vitality of 999 would stand out if it were copied, but the
    // receiver's 30 stays. Index 1 has no counterpart and remains "b".
    boxes.UpdatedailyTaskVitalityBoxes(List<Ref<ZevDailyTaskVitalityBox>>{VitalityBox("x", 1, 999)});
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->boxId, "x");
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->status, 1);
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->vitality, 30);
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[1]->boxId, "b");

    // More boxes than the receiver holds: the ones it has are updated, the rest refused.
    LogCapture log;
    // "p" and "q" land on indexes 0 and 1, while "r" has no place to go. The list must stay at two
    // entries and box 1 must keep its vitality of 60. The log capture is created before this call
    // so that the error, which names both counts, can be checked afterwards.
    boxes.UpdatedailyTaskVitalityBoxes(
        List<Ref<ZevDailyTaskVitalityBox>>{VitalityBox("p", 3, 0), VitalityBox("q", 3, 0), VitalityBox("r", 3, 0)});
    ASSERT_EQ(boxes.dailyTaskVitalityBoxes.Count(), 2u);
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[1]->boxId, "q");
    EXPECT_EQ(boxes.dailyTaskVitalityBoxes[1]->vitality, 60);
    EXPECT_TRUE(log.Contains(LogType::Error, "3 boxes for a list of 2"));
}

// The task's activityPower is added to the running total and does not replace it: 40 + 15 gives
// 55.
TEST(SignInAndTaskMessagesTest, UpdateVitalityAddsTheTasksActivityPower)
{
    ZevInitTaskVitalityBox boxes;
    boxes.curVitality = 40;
    auto task = MakeRef<ZevTaskContent>();
    task->activityPower = 15;
    boxes.UpdateVitality(task);
    EXPECT_EQ(boxes.curVitality, 55);
    LogCapture log;
    // A null task is tolerated and leaves the total at 55.
    boxes.UpdateVitality(nullptr);
    EXPECT_EQ(boxes.curVitality, 55);
}

// Builds a login gift without rewards. That matters below, because an empty reward list in the
// source is the case in which the receiver holds on to its own.
Ref<ZevLoginGiftItem> LoginDay(int32_t day, int32_t status)
{
    auto g = MakeRef<ZevLoginGiftItem>();
    g->day = day;
    g->status = status;
    return g;
}

// Three copies go into the same receiver one after another, and each step relies on the state left
// by the one before: equal counts, then all received, then differing counts.
TEST(SignInAndTaskMessagesTest, LoginGiftsFollowTheAllReceivedRule)
{
    ZevLoginGiftResp receiver;
    receiver.items.Add(LoginDay(1, 0));
    receiver.items[0]->rewardItems.Add(MakeRef<ZevRewardItem>());
    // Both the record and its reward list are remembered before any copying, so that the later
    // checks can tell an update in place from a replacement with equal contents.
    const auto kept = receiver.items[0];
    const auto keptRewards = kept->rewardItems;

    auto same = MakeRef<ZevLoginGiftResp>();
    // Source and receiver both hold one item, so the existing record is filled in place: its
    // status becomes 2 while the object stays the same. Code that holds a Ref to the item
    // therefore sees the new status.
    same->items.Add(LoginDay(1, 2)); // no rewards: the receiver's stay
    receiver.CopyFrom(same);
    EXPECT_EQ(receiver.items[0], kept);
    EXPECT_EQ(kept->status, 2);
    EXPECT_TRUE(kept->rewardItems.SameAs(keptRewards));

    auto all = MakeRef<ZevLoginGiftResp>();
    // The flag itself is still copied, but the items are not looked at. The source's two items
    // differ from the receiver's in count and in day, so any copying would show up as a count of 2
    // or a day of 7.
    all->allReceived = true;
    all->items.Add(LoginDay(7, 2));
    all->items.Add(LoginDay(8, 2));
    receiver.CopyFrom(all);
    EXPECT_TRUE(receiver.allReceived);
    ASSERT_EQ(receiver.items.Count(), 1u);
    EXPECT_EQ(receiver.items[0], kept);
    EXPECT_EQ(kept->day, 1);

    // With the flag cleared, the same source is now copied in full. The counts are 1 and 2, so the
    // receiver's list is refilled, and it receives the source's own records rather than clones.
    // From then on a change to such an item is visible through both messages.
    all->allReceived = false;
    receiver.CopyFrom(all);
    EXPECT_FALSE(receiver.allReceived);
    ASSERT_EQ(receiver.items.Count(), 2u);
    EXPECT_EQ(receiver.items[0], all->items[0]);
}

// Unlike the refilled login gifts, sign rewards are cloned all the way down to their rewardItem,
// so the receiver shares no such record with the source and later changes to one do not reach the
// other.
TEST(SignInAndTaskMessagesTest, SignStateCopyClonesAndCreatesTheTotalRewardItLacks)
{
    SignInitResp receiver;
    // Makes sure that the receiver really starts without a total reward; otherwise the copy below
    // would not exercise the creation of one.
    ASSERT_FALSE(receiver.totalSignReward);
    auto source = MakeRef<SignInitResp>();
    source->monthSignTotal = 9;
    source->signRewards.Add(Day(10, ESignStatus::CAN_SIGN));
    source->signRewards[0]->rewardItem->itemName = "gift_a";
    source->totalSignReward = MakeRef<TotalSignReward>();
    source->totalSignReward->needDay = 20;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.monthSignTotal, 9);
    ASSERT_TRUE(receiver.totalSignReward);
    // The values must match while the records differ: needDay arrives as 20, but in a
    // TotalSignReward that belongs to the receiver.
    EXPECT_NE(receiver.totalSignReward, source->totalSignReward);
    EXPECT_EQ(receiver.totalSignReward->needDay, 20);
    ASSERT_EQ(receiver.signRewards.Count(), 1u);
    EXPECT_NE(receiver.signRewards[0], source->signRewards[0]);
    EXPECT_NE(receiver.signRewards[0]->rewardItem, source->signRewards[0]->rewardItem);
    EXPECT_EQ(receiver.signRewards[0]->rewardItem->itemName, "gift_a");

    // The second copy must neither clear the receiver's total reward nor swap it for a new record,
    // hence the comparison with the Ref taken here.
    const auto own = receiver.totalSignReward;
    source->totalSignReward = nullptr; // a source without one leaves the receiver's
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.totalSignReward, own);
}

TEST(SignInAndTaskMessagesTest, GoalTaskReadWithoutOptionalMembersKeepsEmptyRewardsAndZero)
{
    // The bytes are written out by hand so that the absent fields are truly absent. 0x08 is field
    // 1 as a varint (1 << 3 | 0), giving day 2. 0x12 is field 2 with a length (2 << 3 | 2),
    // followed by the length 2 and the text "t1". Fields 3 to 8 are left out, and the message
    // still parses.
    auto item = Parse<ZevGoalTaskItem>(std::vector<uint8_t>{0x08, 0x02, 0x12, 0x02, 't', '1'});
    ASSERT_TRUE(item);
    // Absent rewards have to come back as an empty list, not a null one, so code that walks the
    // list after a read needs no null check for this case.
    EXPECT_FALSE((*item)->rewards.IsNull());
    EXPECT_EQ((*item)->rewards.Count(), 0u);
    EXPECT_EQ((*item)->val, 0);
    EXPECT_EQ((*item)->taskId, "t1");
}

// Tasks and sale items are both looked up by taskId, although a sale item also has an itemId.
// Giving each list two entries with the same id shows that the update stops at the first match.
TEST(SignInAndTaskMessagesTest, GoalTaskUpdatesFillTheFirstEntryOfTheSameTask)
{
    ZevGoalTaskResp goal;
    for (int i = 0; i < 2; ++i)
    {
        auto t = MakeRef<ZevGoalTaskItem>();
        t->taskId = "t";
        goal.tasks.Add(t);
        auto s = MakeRef<ZevGoalTaskLimitBuyItem>();
        s->taskId = "t";
        goal.onSaleItems.Add(s);
    }
    auto update = MakeRef<ZevGoalTaskItem>();
    update->taskId = "t";
    update->status = ZevEGoalTaskStatus::Received;
    update->rewards.Add(MakeRef<ZevRewardItem>());
    goal.UpdateGoalTaskItem(update);
    // A null update is ignored; the checks below still see the result of the update before it.
    goal.UpdateGoalTaskItem(nullptr);
    EXPECT_EQ(goal.tasks[0]->status, 3);
    ASSERT_EQ(goal.tasks[0]->rewards.Count(), 1u);
    // The reward is cloned into the task, so the update message can be changed or dropped without
    // affecting the stored task.
    EXPECT_NE(goal.tasks[0]->rewards[0], update->rewards[0]);
    EXPECT_EQ(goal.tasks[1]->status, 0);

    auto sale = MakeRef<ZevGoalTaskLimitBuyItem>();
    sale->taskId = "t";
    sale->canBuyTimes = 4;
    // Sale items follow the same rule as tasks: the first entry takes canBuyTimes 4, the second
    // stays at 0, and the null update that follows changes nothing.
    goal.UpdateOnSaleItem(sale);
    goal.UpdateOnSaleItem(nullptr);
    EXPECT_EQ(goal.onSaleItems[0]->canBuyTimes, 4);
    EXPECT_EQ(goal.onSaleItems[1]->canBuyTimes, 0);
}

// Which path a copy takes depends only on whether the two lists have the same length, and the two
// paths differ in who owns the resulting records.
TEST(SignInAndTaskMessagesTest, FreePowerTimesAreMatchedOnEqualCountsAndRefilledOtherwise)
{
    ZevFreePowerResp receiver;
    receiver.times.Add(MakeRef<ZevFreePowerTime>());
    const auto kept = receiver.times[0];
    auto source = MakeRef<ZevFreePowerResp>();
    source->freePowerType = ZevEFreePowerType::Sleep;
    source->times.Add(MakeRef<ZevFreePowerTime>());
    source->times[0]->received = true;
    // One entry on each side, so the receiver's record is kept and filled, and a Ref taken earlier
    // sees received turn true.
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.times[0], kept);
    EXPECT_TRUE(kept->received);
    EXPECT_EQ(receiver.freePowerType, 2);
    // Now two source entries meet one in the receiver. The list is rebuilt from the source's own
    // records, so the entry held in kept is no longer the one at index 0.
    source->times.Add(MakeRef<ZevFreePowerTime>());
    receiver.CopyFrom(source);
    ASSERT_EQ(receiver.times.Count(), 2u);
    EXPECT_EQ(receiver.times[0], source->times[0]);
}

// The name is what identifies the request, so the blank at its end is part of the value. An editor
// or a cleanup that trims it would change the request, and this test would fail.
TEST(SignInAndTaskMessagesTest, GoalTaskPurchaseRequestNameKeepsItsTrailingBlank)
{
    EXPECT_EQ(Requests::RewardGoalTaskLimitTimeBuy.name, "RewardGoalTaskLimitTimeBuy ");
    // The length makes the blank countable where it is easily overlooked in the literal: 26
    // letters plus one blank give 27.
    EXPECT_EQ(Requests::RewardGoalTaskLimitTimeBuy.name.size(), 27u);
}

} // namespace
} // namespace zev
