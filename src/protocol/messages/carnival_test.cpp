/*
 * Tests the carnival messages from three sides: their field tables, their bytes on the wire, and
 * their rules for copying, searching and claiming. One constant table describes the listed
 * messages field by field, and the first three tests hand that same table to shared checkers. The
 * later tests build small records by hand and compare identity as well as value, because the
 * CopyFrom methods differ in what they share with the source, what they overwrite in place and
 * what they leave alone. The tests share no mutable state, so they can run in any order.
 */
#include "protocol/codec.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/catalogue_testing.h"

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
const ExpectedMessage CarnivalCatalogue[] = {
    {"firstJiaNianHuaReq", {
        {1, "timesup", WireKind::Bool, false, false, false, false}}},
    {"TotalDataResp", {
        {1, "leftdata", WireKind::Message, false, false, false, false},
        {2, "rightdata", WireKind::Message, false, false, false, false}}},
    {"SixthActivity", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "activityDescption", WireKind::Text, false, false, false, false}}},
    {"rightActivityClickReq", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "giftID", WireKind::Int32, false, false, false, false}}},
    {"QiangGouGift", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "cishuWord", WireKind::Text, false, false, false, false},
        {3, "quanfuWord", WireKind::Text, false, false, false, false},
        {4, "status", WireKind::Bool, false, false, false, false},
        {5, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"QiangGouGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "gift", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"DuiHuanGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "gift", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "horses", WireKind::Message, true, false, false, false},
        {7, "horsesFood", WireKind::Message, true, false, false, false}}},
    {"SigleActivityReq", {
        {1, "type", WireKind::Int32, false, false, false, false}}},
    {"SigleActivityResp", {
        {1, "type", WireKind::Int32, false, false, false, false},
        {2, "datas", WireKind::Text, false, false, false, false}}},
    {"GetHuoDongTaskGiftReq", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "giftID", WireKind::Int32, false, false, false, false},
        {3, "subTaskId", WireKind::Int32, false, false, false, false},
        {4, "receivedType", WireKind::Int32, false, false, false, false}}},
    {"RankNeedScore", {
        {1, "rankType", WireKind::Int32, false, false, false, false},
        {2, "needScore", WireKind::Int32, false, false, false, false}}},
    {"ZevRankResp", {
        {1, "infos", WireKind::Message, true, false, false, false},
        {2, "myRank", WireKind::Int32, false, false, false, false},
        {3, "myVal", WireKind::Int64, false, false, false, false}}},
    {"SnowmanInitResp", {
        {1, "singleReward", WireKind::Message, true, false, false, false},
        {2, "needCount", WireKind::Int32, false, false, false, false},
        {3, "curCount", WireKind::Int32, false, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false},
        {5, "timesup", WireKind::Bool, false, false, false, false},
        {6, "activityID", WireKind::Int32, false, false, false, false},
        {7, "myBuildCount", WireKind::Int32, false, false, false, false},
        {8, "leaveTime", WireKind::Int64, false, true, false, false},
        {9, "activityDes", WireKind::Text, false, true, false, false},
        {10, "myRank", WireKind::Int32, false, true, false, false},
        {11, "rankRewards", WireKind::Message, true, false, false, false}}},
    {"SnowManDonateReward", {
        {1, "donateItem", WireKind::Text, false, false, false, false},
        {2, "rewardItems", WireKind::Message, true, false, false, false},
        {3, "donateScore", WireKind::Int32, false, false, false, false}}},
    {"SnowManRewardItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false},
        {4, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"BuildSnowManResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "rewardsItem", WireKind::Message, true, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "infos", WireKind::Message, true, true, false, false},
        {7, "packageItems", WireKind::Message, true, true, false, false},
        {8, "myBuildCount", WireKind::Int32, false, true, false, false},
        {9, "leaveTime", WireKind::Int64, false, true, false, false}}},
    {"SnowManTargertRewardReq", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "id", WireKind::Int32, false, false, false, false}}},
    {"SnowManTarfgerRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "infos", WireKind::Message, true, true, false, false},
        {6, "packageItems", WireKind::Message, true, true, false, false},
        {7, "myBuildCount", WireKind::Int32, false, true, false, false},
        {8, "leaveTime", WireKind::Int64, false, true, false, false}}},
    {"DaYanSanJunInitResp", {
        {1, "singleReward", WireKind::Message, true, false, false, false},
        {2, "needCount", WireKind::Int32, false, false, false, false},
        {3, "curCount", WireKind::Int32, false, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false},
        {5, "timesup", WireKind::Bool, false, false, false, false},
        {6, "activityID", WireKind::Int32, false, false, false, false},
        {7, "myBuildCount", WireKind::Int32, false, false, false, false},
        {8, "leaveTime", WireKind::Int64, false, true, false, false},
        {9, "activityDes", WireKind::Text, false, true, false, false},
        {10, "myRank", WireKind::Int32, false, true, false, false},
        {11, "rankRewards", WireKind::Message, true, false, false, false}}},
    {"DaYanSanJunDonateReward", {
        {1, "donateItem", WireKind::Text, false, false, false, false},
        {2, "rewardItems", WireKind::Message, true, false, false, false},
        {3, "donateScore", WireKind::Int32, false, false, false, false}}},
    {"DaYanSanJunRewardItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false},
        {4, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"BuildDaYanSanJunResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "rewardsItem", WireKind::Message, true, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "infos", WireKind::Message, true, true, false, false},
        {7, "packageItems", WireKind::Message, true, true, false, false},
        {8, "myBuildCount", WireKind::Int32, false, true, false, false},
        {9, "leaveTime", WireKind::Int64, false, true, false, false}}},
    {"DaYanSanJunTargertRewardReq", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "id", WireKind::Int32, false, false, false, false}}},
    {"DaYanSanJunTarfgerRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "infos", WireKind::Message, true, true, false, false},
        {6, "packageItems", WireKind::Message, true, true, false, false},
        {7, "myBuildCount", WireKind::Int32, false, true, false, false},
        {8, "leaveTime", WireKind::Int64, false, true, false, false}}},
    {"CaoChuanJieJianInitResp", {
        {1, "singleReward", WireKind::Message, true, false, false, false},
        {2, "needCount", WireKind::Int32, false, false, false, false},
        {3, "curCount", WireKind::Int32, false, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false},
        {5, "timesup", WireKind::Bool, false, false, false, false},
        {6, "activityID", WireKind::Int32, false, false, false, false},
        {7, "myBuildCount", WireKind::Int32, false, false, false, false},
        {8, "leaveTime", WireKind::Int64, false, true, false, false},
        {9, "activityDes", WireKind::Text, false, true, false, false},
        {10, "myRank", WireKind::Int32, false, true, false, false},
        {11, "rankRewards", WireKind::Message, true, false, false, false}}},
    {"BuildCaoChuanJieJianResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "rewardsItem", WireKind::Message, true, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "infos", WireKind::Message, true, true, false, false},
        {7, "packageItems", WireKind::Message, true, true, false, false},
        {8, "myBuildCount", WireKind::Int32, false, true, false, false},
        {9, "leaveTime", WireKind::Int64, false, true, false, false}}},
    {"CaoChuanJieJianTargertRewardReq", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "id", WireKind::Int32, false, false, false, false}}},
    {"CaoChuanJieJianTarfgerRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "infos", WireKind::Message, true, true, false, false},
        {6, "packageItems", WireKind::Message, true, true, false, false},
        {7, "myBuildCount", WireKind::Int32, false, true, false, false},
        {8, "leaveTime", WireKind::Int64, false, true, false, false}}},
    {"ZevDiceResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "leaveTime", WireKind::Int64, false, false, false, false},
        {3, "startTimeString", WireKind::Text, false, false, false, false},
        {4, "endTimeString", WireKind::Text, false, false, false, false},
        {5, "laps", WireKind::Int32, false, false, false, false},
        {6, "pos", WireKind::Int32, false, false, false, false},
        {7, "sixCount", WireKind::Int32, false, false, false, false},
        {8, "diceCount", WireKind::Int32, false, false, false, false},
        {9, "items", WireKind::Message, true, false, false, false},
        {10, "lapRewardItem", WireKind::Message, false, false, false, false},
        {11, "sixRewardMaxCount", WireKind::Int32, false, false, false, false},
        {12, "singleRankResp", WireKind::Message, false, false, false, true},
        {13, "myRank", WireKind::Int32, false, false, false, false},
        {14, "useGold", WireKind::Int32, false, false, false, false},
        {15, "unlockLevel", WireKind::Int32, false, false, false, false},
        {16, "diceNeedGold", WireKind::Int32, false, false, false, false},
        {17, "progressCur", WireKind::Int32, false, false, false, false},
        {18, "progressNeed", WireKind::Int32, false, false, false, false}}},
    {"ZevZevDiceItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "itemName", WireKind::Text, false, false, false, false},
        {3, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevBoxRewardItem", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false},
        {4, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"ZevStartDiceResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "resultItems", WireKind::Message, true, false, false, false},
        {7, "steps", WireKind::Int32, false, false, false, false},
        {8, "sixRewardItems", WireKind::Message, true, false, true, false},
        {9, "stepsList", WireKind::Int32, true, false, true, false}}},
    {"ZevRewardDiceResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevRouletteResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "leaveTime", WireKind::Int64, false, false, false, false},
        {3, "startTimeString", WireKind::Text, false, false, false, false},
        {4, "endTimeString", WireKind::Text, false, false, false, false},
        {5, "isFree", WireKind::Bool, false, false, false, false},
        {6, "nextFreeTime", WireKind::Int64, false, false, false, false},
        {7, "money", WireKind::Int32, false, false, false, false},
        {8, "tenMoney", WireKind::Int32, false, false, false, false},
        {9, "refreshCount", WireKind::Int32, false, false, false, false},
        {10, "refreshMoney", WireKind::Int32, false, false, false, false},
        {11, "autoRefreshTime", WireKind::Int64, false, false, false, false},
        {12, "refreshTimeString", WireKind::Text, false, false, false, false},
        {13, "rouletteCount", WireKind::Int32, false, false, false, false},
        {14, "items", WireKind::Message, true, false, false, false},
        {15, "rewards", WireKind::Message, true, false, false, false},
        {16, "singleRankResp", WireKind::Message, false, false, false, false},
        {17, "myRank", WireKind::Int32, false, false, false, false}}},
    {"ZevRouletteItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "itemName", WireKind::Text, false, false, false, false},
        {3, "count", WireKind::Int32, false, false, false, false},
        {4, "isSenior", WireKind::Bool, false, false, false, false}}},
    {"ZevStartRouletteResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "resultItems", WireKind::Message, true, false, false, false}}},
    {"ZevRouletteRefreshResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "resp", WireKind::Message, false, false, false, false}}},
    {"ZevRewardRouletteReq", {
        {1, "rouletteCount", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardRouletteResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
};
// clang-format on

TEST(CarnivalMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The table is passed whole and its length follows from its initializer, so a row added above
    // needs no count to be updated here.
    testing::CheckFieldTables(CarnivalCatalogue);
}

// Works from the same rows as the field table check, so editing a row changes the input of all
// three table-driven tests at once.
TEST(CarnivalMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(CarnivalCatalogue);
}

// Gives the encoding a second opinion: a codec that wrote and read the same mistake could still
// pass its own round trip, but an independent protobuf implementation would not agree with it.
TEST(CarnivalMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(CarnivalCatalogue);
}

// Builds a box with one reward item in it, so its item list has content when a copy is checked for
// sharing it. The caller picks only needCount, which the tests use as a marker to tell whose
// values ended up in a receiver.
Ref<ZevBoxRewardItem> Box(int32_t needCount)
{
    auto b = MakeRef<ZevBoxRewardItem>();
    b->needCount = needCount;
    b->rewardItems.Add(MakeRef<ZevRewardItem>());
    return b;
}

// Pins three outcomes for the rewards list, chosen by the number of boxes on each side. A receiver
// without boxes takes over the source's list itself. With equal counts, 3 and 3, it keeps its own
// boxes and gets the values copied into them. With unequal counts, 3 and 4, its boxes and their
// values stay as they were.
TEST(CarnivalMessagesTest, RouletteCopyFollowsTheRewardBoxRule)
{
    auto source = MakeRef<ZevRouletteResp>();
    source->money = 20;
    source->items.Add(MakeRef<ZevRouletteItem>());
    // The boxes get needCount 1, 2 and 3, all different, so a value copied to the wrong position
    // would show up.
    for (int i = 0; i < 3; ++i)
        source->rewards.Add(Box(i + 1));

    // A freshly built receiver holds no boxes, which is the case where the list is shared rather
    // than copied. Afterwards both messages refer to one list, so a box added through either of
    // them is seen by both.
    ZevRouletteResp empty;
    empty.CopyFrom(source);
    EXPECT_TRUE(empty.rewards.SameAs(source->rewards));
    EXPECT_TRUE(empty.items.SameAs(source->items));
    EXPECT_EQ(empty.singleRankResp, source->singleRankResp);
    EXPECT_EQ(empty.money, 20);

    // The same number of boxes as the source, but with needCount 0, a value no source box has. A
    // box that the copy failed to reach would therefore still read 0.
    ZevRouletteResp three;
    for (int i = 0; i < 3; ++i)
        three.rewards.Add(Box(0));
    // Copies the handles, not the boxes, and does so before the call. This lets the loop below
    // tell a box that was updated in place from one that was replaced by a new box with equal
    // values.
    const auto kept = *three.rewards;
    three.CopyFrom(source);
    for (int i = 0; i < 3; ++i)
    {
        // The box must be the same object as before the copy, so anything that already refers to
        // it goes on showing the current state.
        EXPECT_EQ(three.rewards[i], kept[i]);
        EXPECT_EQ(three.rewards[i]->needCount, i + 1);
        // The in-place copy is one level deep: the box survives, but its item list is now the very
        // list of the source's box.
        EXPECT_TRUE(three.rewards[i]->rewardItems.SameAs(source->rewards[i]->rewardItems));
    }

    // One box more than the receiver has, each with needCount 40, which appears nowhere else in
    // this test. Even a partial copy of the first three boxes would leave a visible 40.
    auto four = MakeRef<ZevRouletteResp>();
    for (int i = 0; i < 4; ++i)
        four->rewards.Add(Box(40));
    // This is a second copy into the same receiver, so what has to survive is the result of the
    // first one: needCount 1, 2 and 3, not the initial zeros.
    three.CopyFrom(four);
    // Ends the test here if the count is off, since the loop below indexes three elements.
    ASSERT_EQ(three.rewards.Count(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(three.rewards[i], kept[i]);
        EXPECT_EQ(three.rewards[i]->needCount, i + 1);
    }
}

// Of the three lists in this message, rankRewards is the one that CopyFrom leaves with the
// receiver, while singleReward and rewards become the source's own lists. A caller that wants new
// rank rewards has to set them apart from the copy.
TEST(CarnivalMessagesTest, SnowmanCopyKeepsItsRankRewardsAndSharesTheRest)
{
    ZevRewardRecord mine;
    SnowmanInitResp receiver;
    // The receiver gets one rank record and the source two. Replacing the list would give a count
    // of 2 and appending would give 3, so a count of 1 shows that it was left untouched.
    receiver.rankRewards.Add(MakeRef<ZevRewardRecord>(mine));
    // Copying the list object copies a handle to the same storage, not the records. That is why
    // SameAs can later confirm that the receiver still has the list it started with.
    const auto ownRanks = receiver.rankRewards;
    auto source = MakeRef<SnowmanInitResp>();
    source->singleReward.Add(MakeRef<SnowManDonateReward>());
    source->rewards.Add(MakeRef<SnowManRewardItem>());
    source->rankRewards.Add(MakeRef<ZevRewardRecord>());
    source->rankRewards.Add(MakeRef<ZevRewardRecord>());
    // leaveTime and activityDes are optional on the wire, and the copy must carry them over like
    // the plain members.
    source->leaveTime = 99;
    source->activityDes = "snow";
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.rankRewards.SameAs(ownRanks));
    EXPECT_EQ(receiver.rankRewards.Count(), 1u);
    EXPECT_TRUE(receiver.singleReward.SameAs(source->singleReward));
    EXPECT_TRUE(receiver.rewards.SameAs(source->rewards));
    EXPECT_EQ(receiver.leaveTime, 99);
    EXPECT_EQ(receiver.activityDes, "snow");
}

// Covers both directions for optional members: an unset one adds no bytes when writing, and one
// that does not arrive keeps its constructor value when reading.
TEST(CarnivalMessagesTest, SnowmanOptionalMembersAreSkippedWhenUnsetAndKeepDefaultsWhenMissing)
{
    SnowmanInitResp state;
    state.needCount = 3;
    // Each byte pair below is a key and a value. The key is the tag times 8 plus the wire type,
    // which is 0 for varints: needCount has tag 2, so its key is 2 * 8 + 0 = 0x10, followed by
    // 0x03. Members that are not optional are written even when zero, as curCount shows with 0x18
    // 0x00, while the empty lists add nothing.
    const auto bytes = Serialize(state);
    // needCount, curCount, timesup, activityID and myBuildCount only: the optional ones are unset.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x10, 0x03, 0x18, 0x00, 0x28, 0x00, 0x30, 0x00, 0x38, 0x00}));
    // The result of Parse has to be tested before use, because it converts to false when there is
    // no message. One dereference then gives the handle to the message, hence the (*back)-> form
    // in the checks.
    auto back = Parse<SnowmanInitResp>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->leaveTime, 0);
    // A text that did not arrive is null, so code that shows activityDes has to allow for null.
    EXPECT_TRUE((*back)->activityDes.IsNull());
    EXPECT_EQ((*back)->myRank, 0);
}

// Two lists of this class start out differently from the others: the catalogue marks
// sixRewardItems and stepsList as left absent by the constructor. A reply without them leaves them
// null, so code reading them has to allow for null and not just for an empty list.
TEST(CarnivalMessagesTest, DiceReplyWithoutSixRewardsOrStepsKeepsThoseListsAbsent)
{
    // 0x08 is the key of tag 1, so success is 1, and 0x38 is the key of tag 7 (7 * 8 = 56), so
    // steps is 4. Nothing else is sent, and the parse still succeeds although the catalogue marks
    // none of the other members as optional.
    auto resp = Parse<ZevStartDiceResp>(std::vector<uint8_t>{0x08, 0x01, 0x38, 0x04});
    ASSERT_TRUE(resp);
    EXPECT_EQ((*resp)->steps, 4);
    EXPECT_TRUE((*resp)->sixRewardItems.IsNull());
    EXPECT_TRUE((*resp)->stepsList.IsNull());
    // resultItems was not sent either, but the constructor makes this list, so it is empty rather
    // than null.
    EXPECT_FALSE((*resp)->resultItems.IsNull());

    // 0x48 is the key of tag 9 (9 * 8 = 72), repeated before each element instead of one packed
    // block. The first element has to bring the absent list into being, and the second is appended
    // to it, so wire order gives 3, 5.
    auto steps = Parse<ZevStartDiceResp>(std::vector<uint8_t>{0x48, 0x03, 0x48, 0x05});
    ASSERT_TRUE(steps);
    // The inner star opens the parse result and the outer one opens the list, which yields the
    // plain vector compared here.
    EXPECT_EQ(*(*steps)->stepsList, (std::vector<int32_t>{3, 5}));
}

// This copy has no rule based on counts as the roulette's rewards have: lists and nested records
// alike end up being the source's own objects. A later change to one of them through the source is
// therefore visible in the receiver.
TEST(CarnivalMessagesTest, DiceStateCopySharesItsListsAndRecords)
{
    auto source = MakeRef<ZevDiceResp>();
    source->laps = 2;
    source->items.Add(MakeRef<ZevZevDiceItem>());
    // A single box, and it is shared as a whole. The boxes in a roulette's rewards list can
    // instead be updated in place.
    source->lapRewardItem = Box(1);
    // The constructor already gives the receiver a singleRankResp of its own, as the catalogue
    // marks for this member. The last check can therefore hold only if CopyFrom puts the source's
    // record in its place.
    ZevDiceResp receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.laps, 2);
    EXPECT_TRUE(receiver.items.SameAs(source->items));
    EXPECT_EQ(receiver.lapRewardItem, source->lapRewardItem);
    EXPECT_EQ(receiver.singleRankResp, source->singleRankResp);
}

// Sets both parts of the key that the finder compares and leaves the other members at their
// constructor values.
Ref<FifthSingleActivity> Task(int32_t type, int32_t sub)
{
    auto row = MakeRef<FifthSingleActivity>();
    row->taskType = type;
    row->subTaskType = sub;
    return row;
}

// Rows are identified by the pair of type and sub type. All rows here have type 4, so a finder
// that compared the type alone would return the first row for (4, 2) and fail.
TEST(CarnivalRecordsTest, TaskFinderTellsSubTypesApart)
{
    FifthActivity activity;
    const auto first = Task(4, 1);
    const auto second = Task(4, 2);
    activity.fifthSinglelist.Add(first);
    activity.fifthSinglelist.Add(second);
    // A second row with the pair (4, 2), so that the search has two candidates and must settle on
    // the earlier one.
    activity.fifthSinglelist.Add(Task(4, 2));
    EXPECT_EQ(activity.FindFifthSingleActivity(4, 2), second);
    EXPECT_EQ(activity.FindFifthSingleActivity(4, 1), first);
    // The same numbers the other way round. A finder that swapped its two arguments would match
    // the row (4, 2) here instead of giving null.
    EXPECT_EQ(activity.FindFifthSingleActivity(2, 4), nullptr);
}

// Each finder searches one list by one key and returns the stored record itself, so the
// comparisons below are about identity. No match gives null, which callers have to expect.
TEST(CarnivalRecordsTest, FindersGiveTheFirstMatchOrNone)
{
    // Two activities with the same activityID 7 are added in the order a, b, so the lookup of 7
    // shows that the earlier one wins.
    RightData data;
    auto a = MakeRef<FirstActivity>();
    a->activityID = 7;
    auto b = MakeRef<FirstActivity>();
    b->activityID = 7;
    data.firstactivitylist.Add(a);
    data.firstactivitylist.Add(b);
    auto exchange = MakeRef<ThirdActivity>();
    exchange->activityID = 11;
    data.thirdactivitylist.Add(exchange);
    auto offer = MakeRef<FourthActivity>();
    offer->activityID = 17;
    data.fourthactivitylist.Add(offer);
    auto rank = MakeRef<SecondActivity>();
    rank->activityID = 9;
    data.secondactivitylist.Add(rank);
    auto tasks = MakeRef<FifthActivity>();
    tasks->activityID = 18;
    data.fifthSingleActivity.Add(tasks);
    auto horse = MakeRef<DuiHuanHorse>();
    horse->name = "horse_1";
    data.horses.Add(horse);
    auto food = MakeRef<DuiHuanHorse>();
    food->name = "forage_1";
    data.horsesFood.Add(food);

    EXPECT_EQ(data.FindFirstActivity(7), a);
    // The id 11 does exist, but in thirdactivitylist. The lookup gives null because the finder
    // stays within its own list, and the lookup of 7 among the third activities checks the
    // reverse.
    EXPECT_EQ(data.FindFirstActivity(11), nullptr);
    EXPECT_EQ(data.FindSecondActivity(9), rank);
    EXPECT_EQ(data.FindThirdActivity(11), exchange);
    EXPECT_EQ(data.FindThirdActivity(7), nullptr);
    EXPECT_EQ(data.FindFourthActivity(17), offer);
    EXPECT_EQ(data.FindFifthActivity(18), tasks);
    EXPECT_EQ(data.FindHorse("horse_1"), horse);
    EXPECT_EQ(data.FindHorse("forage_1"), nullptr); // the two lists are apart
    EXPECT_EQ(data.FindFood("forage_1"), food);

    // From here on the finders work one level down, by giftID within a single activity. Rows can
    // still be added although the activity is already in a list of data, because that list holds a
    // handle to the same record.
    auto row = MakeRef<ThirdSingleActivity>();
    row->giftID = 3;
    exchange->thirdsinglelist.Add(row);
    EXPECT_EQ(exchange->FindThirdSingleActivity(3), row);
    EXPECT_EQ(exchange->FindThirdSingleActivity(4), nullptr);
    auto goal = MakeRef<FirstSingleActivity>();
    goal->giftID = 5;
    a->firstsinglelist.Add(goal);
    EXPECT_EQ(a->FindFirstSingleActivity(5), goal);
    auto buy = MakeRef<FourthSingleActivity>();
    buy->giftID = 6;
    offer->fourthsinglelist.Add(buy);
    EXPECT_EQ(offer->FindFourthSingleActivity(6), buy);
    // 5 is the giftID of a row in the first activity, so it must not be found among the rows of
    // this one.
    EXPECT_EQ(offer->FindFourthSingleActivity(5), nullptr);
}

// An activity answers yes as soon as one of its rows does, and no when none does. The rows decide
// by ReceivedStatus, isCan or isBuy, depending on the kind of activity.
TEST(CarnivalRecordsTest, ClaimAndBuyChecks)
{
    FirstActivity goals;
    auto received = MakeRef<FirstSingleActivity>();
    // Status 2 is not claimable, which shows that the row check looks for the value 1 and does not
    // accept just anything other than zero.
    received->ReceivedStatus = 2;
    goals.firstsinglelist.Add(received);
    EXPECT_FALSE(received->IsGet());
    EXPECT_FALSE(goals.IsGet());
    auto claimable = MakeRef<FirstSingleActivity>();
    claimable->ReceivedStatus = 1;
    goals.firstsinglelist.Add(claimable);
    // The unclaimable row is still first in the list, so this is true only if the check goes on
    // past it to the second row.
    EXPECT_TRUE(goals.IsGet());

    ThirdActivity exchange;
    // A new row has isCan false from its constructor, so an activity with only such rows has
    // nothing to claim.
    exchange.thirdsinglelist.Add(MakeRef<ThirdSingleActivity>());
    EXPECT_FALSE(exchange.IsGet());
    // Changing the row through the list is enough. IsGet reads the rows when it is called, so
    // there is no stored answer to refresh.
    exchange.thirdsinglelist[0]->isCan = true;
    EXPECT_TRUE(exchange.IsGet());

    FourthActivity offers;
    offers.fourthsinglelist.Add(MakeRef<FourthSingleActivity>());
    EXPECT_FALSE(offers.IsBuy());
    offers.fourthsinglelist[0]->isBuy = true;
    EXPECT_TRUE(offers.IsBuy());

    FifthSingleActivity task;
    // A task is not claimable at 0 and is claimable at 1, the same value that makes a goal row
    // claimable above.
    task.ReceivedStatus = 0;
    EXPECT_FALSE(task.IsGet());
    task.ReceivedStatus = 1;
    EXPECT_TRUE(task.IsGet());
}

// Builds a row with an id and a text to recognise it by. isCan stays false, so a test that needs a
// claimable row sets it afterwards.
Ref<ThirdSingleActivity> ExchangeRow(int32_t giftID, const char* word)
{
    auto row = MakeRef<ThirdSingleActivity>();
    row->giftID = giftID;
    row->itemWord = word;
    return row;
}

// Equal counts update the receiver's rows in place, and unequal counts replace them with new
// copies. This differs from the roulette's boxes, where unequal counts leave the receiver's boxes
// alone, so the two rules must not be merged.
TEST(CarnivalRecordsTest, ExchangeCopyKeepsItsRowsWhenTheCountsAgree)
{
    ThirdActivity shown;
    // Holds on to the receiver's row outside the list, so the test can see both whether the row is
    // still in the list and what it contains after each copy.
    const auto kept = ExchangeRow(1, "old");
    shown.thirdsinglelist.Add(kept);
    auto source = MakeRef<ThirdActivity>();
    source->activityID = 11;
    const auto fresh = ExchangeRow(2, "new");
    // Differs from the constructor's false, so the check on kept proves that the flag was copied.
    fresh->isCan = true;
    source->thirdsinglelist.Add(fresh);

    shown.CopyFrom(source);
    EXPECT_EQ(shown.activityID, 11);
    ASSERT_EQ(shown.thirdsinglelist.Count(), 1u);
    EXPECT_EQ(shown.thirdsinglelist[0], kept); // a list bound to the row shows the new values
    EXPECT_EQ(kept->itemWord, "new");
    EXPECT_TRUE(kept->isCan);
    // The row itself is kept, but its reward list becomes the source row's list, so the rewards
    // are shared even when the rows are not.
    EXPECT_TRUE(kept->rewardItemList.SameAs(fresh->rewardItemList));

    // The source now has two rows against the receiver's one, which turns the second copy into the
    // case of unequal counts.
    source->thirdsinglelist.Add(ExchangeRow(3, "more"));
    shown.CopyFrom(source);
    ASSERT_EQ(shown.thirdsinglelist.Count(), 2u);
    // The old row is no longer in the list. Anything still bound to it keeps the values of the
    // first copy and has to be bound again to the new rows.
    EXPECT_NE(shown.thirdsinglelist[0], kept);
    EXPECT_NE(shown.thirdsinglelist[0], fresh); // copies, not the source's rows
    EXPECT_EQ(shown.thirdsinglelist[1]->giftID, 3);
}

// The plain members are copied by value, while the reward list is taken over as the same object,
// so the receiver and the source must not be treated as independent where rewards are concerned.
TEST(CarnivalRecordsTest, ExchangeGiftCopySharesTheRewards)
{
    auto source = MakeRef<DuiHuanGift>();
    source->id = 4;
    source->itemWord = "2 left";
    source->status = true;
    DuiHuanGift receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.id, 4);
    EXPECT_EQ(receiver.itemWord, "2 left");
    EXPECT_TRUE(receiver.status);
    EXPECT_TRUE(receiver.rewardItemList.SameAs(source->rewardItemList));
}

} // namespace
} // namespace zev
