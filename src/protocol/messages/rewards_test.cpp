/*
 * Checks the reward messages in two ways. The first three tests pass one catalogue table to shared
 * helpers that compare field tables, round trips through the codec and agreement with Protobuf.
 * The remaining tests exercise CopyFrom by hand, and they look at identity as well as values: they
 * keep a reference to a row or list from before the copy and then ask whether the receiver still
 * holds that very object or now shares the source's.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/rewards.h"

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
const ExpectedMessage RewardsCatalogue[] = {
    {"ZevFightRewardResp", {
        {1, "allReceived", WireKind::Bool, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false}}},
    {"ZevFightRewardItem", {
        {1, "leaveCount", WireKind::Int32, false, false, false, false},
        {2, "totalCount", WireKind::Int32, false, false, false, false},
        {3, "needFight", WireKind::Int32, false, false, false, false},
        {4, "received", WireKind::Bool, false, false, false, false},
        {5, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"ZevGetFightRewardReq", {
        {1, "fight", WireKind::Int32, false, false, false, false}}},
    {"ZevGetFightRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "infos", WireKind::Message, true, false, false, false},
        {6, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevRewardLevelGiftReq", {
        {1, "Level", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardLevelGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "infos", WireKind::Message, true, false, false, false},
        {6, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevVIPLevelGiftResp", {
        {1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevRewardVIPLevelGiftReq", {
        {1, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardVIPLevelGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "infos", WireKind::Message, true, false, false, false}}},
    {"ZevBuyCount", {
        {1, "vip", WireKind::Int32, false, false, false, false},
        {2, "silverCount", WireKind::Int32, false, false, false, false},
        {3, "pvpCount", WireKind::Int32, false, false, false, false},
        {4, "pveCount", WireKind::Int32, false, false, false, false},
        {5, "pveGuanQiaCount", WireKind::Int32, false, false, false, false},
        {6, "liezhuanGuanQiaCount", WireKind::Int32, false, false, false, false},
        {7, "alwaysAttackCount", WireKind::Int32, false, false, false, false},
        {8, "freeFillSignCount", WireKind::Int32, false, false, false, false},
        {9, "wangZheCount", WireKind::Int32, false, false, false, false},
        {10, "bookTechCount", WireKind::Int32, false, false, false, false},
        {11, "tavernTalkCount", WireKind::Int32, false, false, false, false},
        {12, "chlidPosCount", WireKind::Int32, false, false, false, false},
        {13, "bookTrainCount", WireKind::Int32, false, false, false, false},
        {14, "apprenticeCount", WireKind::Int32, false, false, false, false}}},
    {"ZevLevelGiftItem", {
        {1, "level", WireKind::Int32, false, false, false, false},
        {2, "received", WireKind::Bool, false, false, false, false},
        {3, "rewardItems", WireKind::Message, true, false, false, false}}},
};
// clang-format on

TEST(ProgressRewardMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The catalogue is written out separately from the Info tables, so a changed tag, name or kind
    // in the message source has to be repeated there before this passes.
    testing::CheckFieldTables(RewardsCatalogue);
}

TEST(ProgressRewardMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // Works from the same table as the field check, so adding a class to RewardsCatalogue brings
    // it under all three catalogue tests at once.
    testing::CheckRoundTrips(RewardsCatalogue);
}

TEST(ProgressRewardMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(RewardsCatalogue);
}

// Builds a step with one default reward, so its list is not empty and CopyFrom takes the branch
// that replaces the receiver's list. The needFight value serves as a label that tells rows apart.
Ref<ZevFightRewardItem> Step(int32_t needFight)
{
    auto s = MakeRef<ZevFightRewardItem>();
    s->needFight = needFight;
    s->rewardItemList.Add(MakeRef<ZevRewardItem>());
    return s;
}

// The receiver has one row and the source two, so without the early return the differing counts
// would lead to a refill, and the count and row checks below would fail.
TEST(ProgressRewardMessagesTest, FightRewardCopyFromAnAllReceivedSourceChangesNothing)
{
    ZevFightRewardResp receiver;
    receiver.items.Add(Step(100));
    // A second reference to the row, so that the checks can tell the original row from a
    // replacement.
    const auto kept = receiver.items[0];
    auto source = MakeRef<ZevFightRewardResp>();
    source->allReceived = true;
    source->items.Add(Step(500));
    source->items.Add(Step(600));
    receiver.CopyFrom(source);
    // The source's flag is true, yet the receiver's stays false, because the copy returns without
    // assigning it.
    EXPECT_FALSE(receiver.allReceived);
    // Asserted rather than expected, since the next check indexes row 0 and must not run on an
    // empty list.
    ASSERT_EQ(receiver.items.Count(), 1u);
    EXPECT_EQ(receiver.items[0], kept);
    EXPECT_EQ(kept->needFight, 100);
}

// Covers both outcomes of the row copy: 3 rows onto 3 fills the existing rows, while 3 rows onto 2
// replaces them with the source's.
TEST(ProgressRewardMessagesTest, FightRewardCopyFillsEqualCountsAndRefillsOthers)
{
    ZevFightRewardResp receiver;
    for (int i = 0; i < 3; ++i)
        receiver.items.Add(Step(i));
    // Dereferencing copies the row references themselves. Copying receiver.items instead would
    // only give another handle to the same list, which would follow any refill and prove nothing.
    const auto kept = *receiver.items;
    auto source = MakeRef<ZevFightRewardResp>();
    // Values from 1000 up cannot be confused with the receiver's own 0 to 2; row 2, for example,
    // must go from 2 to 1002.
    for (int i = 0; i < 3; ++i)
        source->items.Add(Step(1000 + i));
    receiver.CopyFrom(source);
    for (int i = 0; i < 3; ++i)
    {
        // The same row as before together with the new value on the next line shows that the row
        // was filled in place, not exchanged.
        EXPECT_EQ(receiver.items[i], kept[i]);
        EXPECT_EQ(receiver.items[i]->needFight, 1000 + i);
    }

    ZevFightRewardResp two;
    two.items.Add(Step(1));
    two.items.Add(Step(2));
    two.CopyFrom(source);
    ASSERT_EQ(two.items.Count(), 3u);
    // After a refill the rows are the source's own objects, so a later change to one of them is
    // visible through both messages.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(two.items[i], source->items[i]);
}

TEST(ProgressRewardMessagesTest, RewardListsAreTakenOnlyFromSourcesThatHaveEntries)
{
    // This source has a changed flag but no rewards, which separates the members that are always
    // copied from the list that is copied conditionally.
    auto empty = MakeRef<ZevFightRewardItem>();
    empty->received = true;
    ZevFightRewardItem fight;
    fight.rewardItemList.Add(MakeRef<ZevRewardItem>());
    // Another handle to the receiver's list; SameAs then tests for that very list, not for one
    // with equal contents.
    const auto ownFight = fight.rewardItemList;
    fight.CopyFrom(empty);
    EXPECT_TRUE(fight.received);
    EXPECT_TRUE(fight.rewardItemList.SameAs(ownFight));
    // Repeats the copy with a null list in place of an empty one; both must leave the receiver's
    // list alone.
    empty->rewardItemList = nullptr;
    fight.CopyFrom(empty);
    EXPECT_TRUE(fight.rewardItemList.SameAs(ownFight));
    // One entry is enough to switch over, and the receiver then shares the source's list.
    auto full = Step(1);
    fight.CopyFrom(full);
    EXPECT_TRUE(fight.rewardItemList.SameAs(full->rewardItemList));

    ZevLevelGiftItem level;
    level.rewardItems.Add(MakeRef<ZevRewardItem>());
    const auto ownLevel = level.rewardItems;
    auto levelSource = MakeRef<ZevLevelGiftItem>();
    levelSource->level = 20;
    levelSource->received = true;
    level.CopyFrom(levelSource);
    EXPECT_EQ(level.level, 20);
    EXPECT_TRUE(level.received);
    EXPECT_TRUE(level.rewardItems.SameAs(ownLevel));

    ZevVIPLevelGiftItem vip;
    // Both lists are empty in this case, so comparing counts could not show which one the receiver
    // ended up with; only the identity check can.
    const auto ownVip = vip.rewardItems;
    auto vipSource = MakeRef<ZevVIPLevelGiftItem>();
    vipSource->vipLevel = 3;
    vipSource->nowPrice = 88;
    vip.CopyFrom(vipSource);
    EXPECT_EQ(vip.vipLevel, 3);
    EXPECT_EQ(vip.nowPrice, 88);
    EXPECT_TRUE(vip.rewardItems.SameAs(ownVip));
}

TEST(ProgressRewardMessagesTest, VipLevelGiftsCopyFillsEqualCountsAndRefillsOthers)
{
    ZevVIPLevelGiftResp receiver;
    receiver.items.Add(MakeRef<ZevVIPLevelGiftItem>());
    const auto kept = receiver.items[0];
    auto source = MakeRef<ZevVIPLevelGiftResp>();
    source->items.Add(MakeRef<ZevVIPLevelGiftItem>());
    // Differs from the default of 0, so finding 2 through kept proves that the copy wrote into the
    // receiver's original row.
    source->items[0]->status = 2;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.items[0], kept);
    EXPECT_EQ(kept->status, 2);
    // The source now has 2 rows against the receiver's 1, which turns the second copy into a
    // refill.
    source->items.Add(MakeRef<ZevVIPLevelGiftItem>());
    receiver.CopyFrom(source);
    ASSERT_EQ(receiver.items.Count(), 2u);
    EXPECT_EQ(receiver.items[1], source->items[1]);
}

} // namespace
} // namespace zev
