/*
 * Checks the recharge messages from two sides: their wire layout, and what their CopyFrom methods
 * do with records and lists that already exist. One catalogue table feeds the first three tests,
 * which compare it with the field tables, send the classes through the codec, and set the result
 * against protobuf. The remaining tests build small records by hand and mostly look at object
 * identity, because CopyFrom differs by class: some reuse the receiver's elements, some clone the
 * source's, and one shares them. Apart from the constant table and the Gift helper nothing is
 * shared, so the tests can run in any order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/recharge.h"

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
const ExpectedMessage RechargeCatalogue[] = {
    {"ZevFirstPayGiftResp", {
        {1, "ReceivedStatus", WireKind::Int32, false, false, false, false},
        {2, "rewardItemList", WireKind::Message, true, false, true, false}}},
    {"ZevRewardFirstPayGiftReq", {
        {1, "val", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardFirstPayGiftResp", {
        {1, "status", WireKind::Bool, false, false, false, false},
        {2, "firstPayGift", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevMonthCardResp", {
        {1, "id", WireKind::Text, false, false, false, false},
        {2, "received", WireKind::Bool, false, false, false, false},
        {3, "remainDays", WireKind::Int32, false, false, false, false},
        {4, "rewardItemList", WireKind::Message, true, false, false, false},
        {5, "monthCardGiftStatus", WireKind::Int32, false, false, false, false},
        {6, "buyItemList", WireKind::Message, true, false, false, false},
        {7, "count", WireKind::Int32, false, false, false, false},
        {8, "items", WireKind::Message, true, false, false, false}}},
    {"ZevRewardMonthCardResp", {
        {1, "status", WireKind::Bool, false, false, false, false},
        {2, "monthCard", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevRewardMonthCardGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "monthCardResp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"RewardWelfareReq", {
        {1, "id", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardWelfareResp", {
        {1, "status", WireKind::Bool, false, false, false, false},
        {2, "monthCard", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"LifeTimeCardResp", {
        {1, "received", WireKind::Bool, false, false, false, false},
        {2, "isbuy", WireKind::Bool, false, false, false, false},
        {3, "rewardItemList", WireKind::Message, true, false, false, false},
        {4, "lifeTimeCardGiftStatus", WireKind::Int32, false, false, false, false},
        {5, "buyItemList", WireKind::Message, true, false, false, false}}},
    {"RewardLifeTimeCardResp", {
        {1, "status", WireKind::Bool, false, false, false, false},
        {2, "lifeTimeCard", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"RewardLifeTimeCardGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "lifeTimeCardResp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"ZevVIPGiftResp", {
        {1, "received", WireKind::Bool, false, false, false, false},
        {2, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"ZevRewardVIPGiftResp", {
        {1, "status", WireKind::Bool, false, false, false, false},
        {2, "vipGiftResp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevGrowthFundResp", {
        {1, "id", WireKind::Text, false, false, false, false},
        {2, "isBought", WireKind::Bool, false, false, false, false},
        {3, "levelItems", WireKind::Message, true, false, false, false}}},
    {"ZevGrowthFundLevelItem", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "level", WireKind::Int32, false, false, false, false},
        {3, "gold", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGrowthFundReq", {
        {1, "id", WireKind::Text, false, false, false, false},
        {2, "level", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGrowthFundResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevHuoDongGift", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false},
        {4, "ReceivedStatus", WireKind::Int32, false, false, false, false},
        {5, "rewarItemList", WireKind::Message, true, false, false, false},
        {6, "subTaskId", WireKind::Int32, false, false, false, false}}},
    {"ZevPayGiftResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevPayDayGiftResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "huoDongGifts", WireKind::Message, true, false, false, false},
        {8, "totalGift", WireKind::Message, false, false, false, false}}},
    {"ZevDailyPayGiftResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevSpendGoldGiftResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevHuntSoulGiftResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevLookForGiftResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevGetHuoDongGiftReq", {
        {1, "activityID", WireKind::Int32, false, false, false, false},
        {2, "giftID", WireKind::Int32, false, false, false, false}}},
    {"ZevGetHuoDongGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "gift", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevConditionGiftReq", {
        {1, "itemId", WireKind::Text, false, false, false, false}}},
    {"ConditionalRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "conditionGiftResps", WireKind::Message, true, false, true, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, true, false},
        {5, "packageItems", WireKind::Message, true, false, true, false}}},
    {"ZevCheckBuyGiftResp", {
        {1, "hasShowItem", WireKind::Bool, false, false, false, false},
        {2, "showItem", WireKind::Message, false, false, false, false},
        {3, "hasRewardItem", WireKind::Bool, false, false, false, false},
        {4, "buyGiftResp", WireKind::Message, false, false, false, false}}},
    {"ZevBuyGiftShowItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "itemId", WireKind::Text, false, false, false, false},
        {3, "price", WireKind::Int32, false, false, false, false},
        {4, "point", WireKind::Int32, false, false, false, false},
        {5, "items", WireKind::Message, true, false, false, false}}},
    {"ZevBuyGiftResp", {
        {1, "playerInfo", WireKind::Message, false, false, false, false},
        {2, "wuJiangs", WireKind::Message, true, false, false, false},
        {3, "items", WireKind::Message, true, false, false, false},
        {4, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"ZevDayPayLittleItem", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "id", WireKind::Int32, false, false, false, false},
        {3, "accMoney", WireKind::Int32, false, false, false, false},
        {4, "rewardItems", WireKind::Message, true, false, false, false},
        {5, "title1", WireKind::Text, false, false, false, false},
        {6, "title2", WireKind::Text, false, false, false, false},
        {7, "desc", WireKind::Text, false, false, false, false}}},
    {"ZevDayPayLittleReq", {
        {1, "id", WireKind::Int32, false, false, false, false}}},
    {"ZevDayPayLittleResp", {
        {1, "items", WireKind::Message, true, false, false, false},
        {2, "isShow", WireKind::Bool, false, false, false, false}}},
    {"DayPayLittleRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, true, false},
        {4, "packageItems", WireKind::Message, true, false, true, false}}},
    {"ZevCaiShenResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "allRecieved", WireKind::Bool, false, false, false, false},
        {8, "needGold", WireKind::Int32, false, false, false, false},
        {9, "rewardItemList", WireKind::Message, false, false, false, false},
        {10, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevCaiShenRewardItemList", {
        {1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevCaiShenRewardItem", {
        {1, "playerName", WireKind::Text, false, false, false, false},
        {2, "useGold", WireKind::Int32, false, false, false, false},
        {3, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardCaiShenResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevJuBaoPenResp", {
        {1, "timesup", WireKind::Bool, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "startTime", WireKind::Int64, false, false, false, false},
        {4, "endTime", WireKind::Int64, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "allRecieved", WireKind::Bool, false, false, false, false},
        {8, "needGold", WireKind::Int32, false, false, false, false},
        {9, "rewardItemList", WireKind::Message, false, false, false, false},
        {10, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevJuBaoPenRewardItemList", {
        {1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevJuBaoPenRewardItem", {
        {1, "playerName", WireKind::Text, false, false, false, false},
        {2, "useGold", WireKind::Int32, false, false, false, false},
        {3, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardJuBaoPenResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "resp", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevCallOutGiftResp", {
        {1, "giftId", WireKind::Int32, false, false, false, false},
        {2, "description", WireKind::Text, false, false, false, false},
        {3, "ruleContent", WireKind::Text, false, false, false, false},
        {4, "content", WireKind::Text, false, false, false, false},
        {5, "startTimeString", WireKind::Text, false, false, false, false},
        {6, "endTimeString", WireKind::Text, false, false, false, false},
        {7, "rewardItemList", WireKind::Message, true, false, false, false},
        {8, "status", WireKind::Int32, false, false, false, false},
        {9, "reminTime", WireKind::Int64, false, false, false, false},
        {10, "timesup", WireKind::Bool, false, false, false, false}}},
    {"CallOutGiftRewardsReq", {
        {1, "giftId", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardCallOutGiftResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "packageItems", WireKind::Message, true, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "status", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(RechargeMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The table has to change together with the classes. In the four flags after the kind, the
    // third separates a list that starts null from one that starts empty: it is true for
    // rewardItemList of ZevFirstPayGiftResp, which has no initializer, and false for
    // rewardItemList of ZevMonthCardResp, which starts with New().
    testing::CheckFieldTables(RechargeCatalogue);
}

// Inherited members count too. The six members of TimedEvent take tags 1 to 6 in eight catalogue
// entries, and what a derived class adds starts at 7, so a new member in that base touches all
// eight entries and must not shift the tags that follow.
TEST(RechargeMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(RechargeCatalogue);
}

// A round trip cannot reveal a mistake that the writer and the reader share, since the two cancel
// out. Protobuf is an independent implementation of the same format, so a wrong tag or wire type
// shows up here even when the previous test passes.
TEST(RechargeMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(RechargeCatalogue);
}

// Builds a gift whose fields can be traced back to its id: Gift(12) has id 12 and count 120. The
// subTaskId is a separate argument because CopyFrom leaves that member out, and the tests need to
// set it differently on the two sides to see that.
Ref<ZevHuoDongGift> Gift(int32_t id, int32_t subTaskId = 0)
{
    auto g = MakeRef<ZevHuoDongGift>();
    g->id = id;
    g->count = id * 10;
    g->subTaskId = subTaskId;
    // One reward with default values, so that a copied gift has a non-empty nested list to carry
    // over.
    g->rewarItemList.Add(MakeRef<ZevRewardItem>());
    return g;
}

// Covers the two ways the gift list is copied. With equal counts each existing gift is overwritten
// in place, so whoever holds a reference to it sees the new values. With different counts the list
// is refilled with fresh gifts and old references go stale.
TEST(RechargeMessagesTest, PayGiftCopyMatchesEqualCountsAndClonesOtherwise)
{
    // The receiver can be a plain local, while the sources below are made with MakeRef because
    // CopyFrom takes its argument as a Ref.
    ZevPayGiftResp receiver;
    for (int i = 0; i < 3; ++i)
        receiver.huoDongGifts.Add(Gift(i, 5));
    // Without a reference in the declaration this copies the element references, so kept still
    // names the first three gifts after the list is refilled. It also keeps those gifts alive,
    // which means a new gift cannot land at an old address and spoil the identity checks further
    // down.
    const auto kept = *receiver.huoDongGifts;
    // Copies the handle and not the elements: listObject and the receiver's member refer to one
    // list, which allows the later check that the list object itself was not replaced.
    const auto listObject = receiver.huoDongGifts;

    // Three gifts against the receiver's three selects the in-place path. The source gifts have
    // ids 10 to 12 and subTaskId 0, the receiver's have ids 0 to 2 and subTaskId 5, so every value
    // shows which side it came from.
    auto three = MakeRef<ZevPayGiftResp>();
    three->activityID = 8;
    three->endTimeString = "2026-12-31";
    for (int i = 0; i < 3; ++i)
        three->huoDongGifts.Add(Gift(i + 10));
    receiver.CopyFrom(three);
    EXPECT_EQ(receiver.activityID, 8);
    EXPECT_EQ(receiver.endTimeString, "2026-12-31");
    for (int i = 0; i < 3; ++i)
    {
        // Comparing two Refs compares identity and not content. The gift is still the receiver's
        // original object, and the next line shows that it now has the source's id.
        EXPECT_EQ(receiver.huoDongGifts[i], kept[i]);
        EXPECT_EQ(receiver.huoDongGifts[i]->id, i + 10);
        EXPECT_EQ(receiver.huoDongGifts[i]->subTaskId, 5); // never copied
    }

    // Four gifts against three forces the refill. The sources have subTaskId 9, a value that
    // neither the old gifts (5) nor freshly made ones (0) have.
    auto four = MakeRef<ZevPayGiftResp>();
    for (int i = 0; i < 4; ++i)
        four->huoDongGifts.Add(Gift(i + 20, 9));
    receiver.CopyFrom(four);
    // An ASSERT ends the test at once, so the loop below does not index past the end of a list
    // that came out too short.
    ASSERT_EQ(receiver.huoDongGifts.Count(), 4u);
    // The refill happens inside the existing list object, so other holders of that list see the
    // new gifts as well.
    EXPECT_TRUE(receiver.huoDongGifts.SameAs(listObject));
    for (int i = 0; i < 4; ++i)
    {
        // Adds the index to the message of any failure within this iteration; without it, a failed
        // comparison would not tell which gift was wrong.
        SCOPED_TRACE(i);
        // The new gifts are clones: a later change to the source's gifts must not reach the
        // receiver.
        EXPECT_NE(receiver.huoDongGifts[i], four->huoDongGifts[i]);
        if (i < 3)
        {
            // Even the first three positions get new objects. The copy does not reuse the old
            // gifts and append just the fourth. The index is limited to 3 because kept has no
            // entry for the last one.
            EXPECT_NE(receiver.huoDongGifts[i], kept[i]);
        }
        EXPECT_EQ(receiver.huoDongGifts[i]->id, i + 20);
        // The clone is filled by the same rule that skips subTaskId, so neither the source's 9 nor
        // the replaced gift's 5 survives a change in count. Code that relies on the receiver's
        // subTaskId has to set it again after such a copy.
        EXPECT_EQ(receiver.huoDongGifts[i]->subTaskId, 0); // a new gift starts without one
    }
}

// Goes through three of the combinations: only the source has a total gift, both have one, and
// only the receiver has one. The copy neither creates nor drops the record; it just fills one that
// is there on both sides.
TEST(RechargeMessagesTest, PayDayGiftCopyFillsTotalGiftOnlyWhenBothHoldOne)
{
    auto source = MakeRef<ZevPayDayGiftResp>();
    source->totalGift = Gift(3);
    ZevPayDayGiftResp without;
    without.CopyFrom(source);
    // The Ref is still null after the copy, so a receiver that starts without a total gift does
    // not gain one this way, and readers must be ready for null.
    EXPECT_FALSE(without.totalGift);

    ZevPayDayGiftResp with;
    with.totalGift = Gift(1);
    // A second reference to the receiver's own record, used to tell filling it in place from
    // replacing it with the source's.
    const auto own = with.totalGift;
    with.CopyFrom(source);
    // Same object, new content: the id went from 1 to 3 without the reference changing.
    EXPECT_EQ(with.totalGift, own);
    EXPECT_EQ(with.totalGift->id, 3);

    with.CopyFrom(MakeRef<ZevPayDayGiftResp>()); // a source without one leaves the receiver's
    EXPECT_EQ(with.totalGift, own);
    // The id is still 3 from the previous copy, so a missing total gift in the source means "leave
    // as is" and does not reset the record.
    EXPECT_EQ(with.totalGift->id, 3);
}

// This event differs from the pay gift event, whose copy does take over the end time text. All
// four time members are given different values on the two sides, so a copy of any one of them
// would be noticed.
TEST(RechargeMessagesTest, SpendGoldCopyKeepsItsOwnTimes)
{
    ZevSpendGoldGiftResp receiver;
    receiver.startTime = 100;
    receiver.endTime = 200;
    receiver.startTimeString = "start";
    receiver.endTimeString = "end";
    auto source = MakeRef<ZevSpendGoldGiftResp>();
    source->timesup = true;
    source->activityID = 4;
    source->startTime = 1;
    source->endTime = 2;
    source->startTimeString = "s";
    source->endTimeString = "e";
    receiver.CopyFrom(source);
    // The flag and the activity id do change, which proves that the copy ran and that the
    // unchanged times below are a deliberate exception rather than the result of a copy that did
    // nothing.
    EXPECT_TRUE(receiver.timesup);
    EXPECT_EQ(receiver.activityID, 4);
    EXPECT_EQ(receiver.startTime, 100);
    EXPECT_EQ(receiver.endTime, 200);
    EXPECT_EQ(receiver.startTimeString, "start");
    EXPECT_EQ(receiver.endTimeString, "end");
}

// Unlike the gift lists, the level items are not cloned: receiver and source end up pointing to
// the same records, so a change to a level through one is visible through the other.
TEST(RechargeMessagesTest, GrowthFundCopySharesTheElementsAndSurvivesItsOwnList)
{
    auto level = MakeRef<ZevGrowthFundLevelItem>();
    level->level = 30;
    auto source = MakeRef<ZevGrowthFundResp>();
    source->id = "fund";
    source->isBought = true;
    source->levelItems.Add(level);
    ZevGrowthFundResp receiver;
    // Holds on to the receiver's list object from before the copy, so the check below can tell
    // refilling that list from taking over the source's.
    const auto ownList = receiver.levelItems;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.levelItems.SameAs(ownList));
    ASSERT_EQ(receiver.levelItems.Count(), 1u);
    // Identity again: the element is the very record added to the source, even though the list
    // around it is the receiver's own.
    EXPECT_EQ(receiver.levelItems[0], level);
    EXPECT_TRUE(receiver.isBought);

    // Receiver and source holding one list object: clearing it first would lose the elements.
    auto same = MakeRef<ZevGrowthFundResp>();
    // Assigning the handle makes both messages refer to one list object, which now contains the
    // single level from the first copy.
    same->levelItems = receiver.levelItems;
    same->id = "other";
    receiver.CopyFrom(same);
    // The new id shows that the copy did run for a shared list, and that only the refilling of the
    // list is skipped.
    EXPECT_EQ(receiver.id, "other");
    // One element is the sole correct outcome. Clearing before reading would leave 0, and
    // appending the list to itself without clearing would give 2.
    ASSERT_EQ(receiver.levelItems.Count(), 1u);
    EXPECT_EQ(receiver.levelItems[0], level);
}

// Each of the three lists must receive records of its own, including the welfare list, whose
// elements are messages with a nested reward list.
TEST(RechargeMessagesTest, MonthCardCopyClonesAllThreeLists)
{
    auto source = MakeRef<ZevMonthCardResp>();
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = "gold";
    item->count = 50;
    // The same reward record goes into both lists and into the welfare entry, so one reference is
    // enough to check that no list of the receiver picked up the source's object.
    source->rewardItemList.Add(item);
    source->buyItemList.Add(item);
    auto welfare = MakeRef<ZevWelfareItem>();
    welfare->id = 2;
    welfare->items.Add(item);
    source->items.Add(welfare);
    source->remainDays = 12;
    ZevMonthCardResp receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.remainDays, 12);
    ASSERT_EQ(receiver.rewardItemList.Count(), 1u);
    ASSERT_EQ(receiver.buyItemList.Count(), 1u);
    ASSERT_EQ(receiver.items.Count(), 1u);
    // Different identity together with an equal count below means a true copy; either check alone
    // would also accept a shared record or an empty new one.
    EXPECT_NE(receiver.rewardItemList[0], item);
    EXPECT_NE(receiver.buyItemList[0], item);
    EXPECT_NE(receiver.items[0], welfare);
    EXPECT_EQ(receiver.rewardItemList[0]->count, 50);
    EXPECT_EQ(receiver.items[0]->id, 2);
}

// This class declares its reward list without an initializer, so the receiver starts with a null
// list and the copy has to provide one before it can add anything.
TEST(RechargeMessagesTest, FirstPayGiftCopyCreatesTheListItLacks)
{
    ZevFirstPayGiftResp receiver;
    // Confirms the starting condition. If the member ever began with an empty list, the rest would
    // still pass but no longer exercise the null case.
    ASSERT_TRUE(receiver.rewardItemList.IsNull());
    auto source = MakeRef<ZevFirstPayGiftResp>();
    source->ReceivedStatus = ZevFirstPayGiftStatus::CanReceive;
    // The source's list starts null as well, so the test depends on Add bringing the list into
    // being; the index on the next line needs an element to be there.
    source->rewardItemList.Add(MakeRef<ZevRewardItem>());
    source->rewardItemList[0]->itemName = "wujiang_zhaoyun";
    receiver.CopyFrom(source);
    // Compared with the literal and not with the constant, so a renumbered CanReceive would be
    // caught here.
    EXPECT_EQ(receiver.ReceivedStatus, 1);
    ASSERT_EQ(receiver.rewardItemList.Count(), 1u);
    EXPECT_NE(receiver.rewardItemList[0], source->rewardItemList[0]);
    EXPECT_EQ(receiver.rewardItemList[0]->itemName, "wujiang_zhaoyun");
}

// The three texts belong to the receiver and survive a copy, while the state members are taken
// over. Upper and lower case letters tell the two sides apart.
TEST(RechargeMessagesTest, CallOutGiftCopyKeepsItsOwnTexts)
{
    ZevCallOutGiftResp receiver;
    receiver.description = "d";
    receiver.ruleContent = "r";
    receiver.content = "c";
    auto source = MakeRef<ZevCallOutGiftResp>();
    source->description = "D";
    source->ruleContent = "R";
    source->content = "C";
    // The value is 34359738368, which does not fit in 32 bits. Its low 32 bits are all zero, so a
    // copy through int32_t would typically give 0 and fail the comparison below.
    source->reminTime = int64_t{1} << 35;
    source->status = ZevCallOutGiftStatus::Received;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.description, "d");
    EXPECT_EQ(receiver.ruleContent, "r");
    EXPECT_EQ(receiver.content, "c");
    EXPECT_EQ(receiver.reminTime, int64_t{1} << 35);
    EXPECT_EQ(receiver.status, 2);
}

// In the protobuf format a repeated field without entries writes no bytes at all, so the reader
// has nothing to make it create a list. Users of this reply must check for null before walking any
// of the three lists.
TEST(RechargeMessagesTest, ConditionalRewardReplyWithoutEntriesKeepsItsListsAbsent)
{
    // Two bytes make up the whole message. The first is the key, tag 1 shifted left by 3 plus wire
    // type 0 for a varint, which gives 0x08; the second is the value 1, read as true for success.
    auto resp = Parse<ConditionalRewardResp>(std::vector<uint8_t>{0x08, 0x01});
    // The result has to be tested before use, because the lines below dereference twice: once to
    // reach the Ref that was parsed, and once through that Ref to the message.
    ASSERT_TRUE(resp);
    EXPECT_TRUE((*resp)->success);
    EXPECT_TRUE((*resp)->conditionGiftResps.IsNull());
    EXPECT_TRUE((*resp)->infos.IsNull());
    EXPECT_TRUE((*resp)->packageItems.IsNull());
}

// The four numbers are all different, so two members swapped in the copy would show. The rewards
// are checked on both levels, the list object and the record in it.
TEST(RechargeMessagesTest, WelfareCopyAppendsCopiesOfTheRewards)
{
    auto source = MakeRef<ZevWelfareItem>();
    source->status = 1;
    source->curCount = 3;
    source->needCount = 5;
    source->id = 9;
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = "money_gold";
    item->count = 20;
    source->items.Add(item);
    ZevWelfareItem receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.status, 1);
    EXPECT_EQ(receiver.curCount, 3);
    EXPECT_EQ(receiver.needCount, 5);
    EXPECT_EQ(receiver.id, 9);
    ASSERT_EQ(receiver.items.Count(), 1u);
    // Two separate list objects, so adding to or clearing one leaves the other as it was.
    EXPECT_FALSE(receiver.items.SameAs(source->items));
    EXPECT_NE(receiver.items[0], item);
    EXPECT_EQ(receiver.items[0]->itemName, "money_gold");
    EXPECT_EQ(receiver.items[0]->count, 20);
    // Writes through the copy and then reads the original: the source still has 20, so the
    // receiver can change its rewards without affecting the message it was filled from.
    receiver.items[0]->count = 1;
    EXPECT_EQ(item->count, 20);
}

} // namespace
} // namespace zev
