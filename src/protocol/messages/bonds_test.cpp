/*
 * Covers the bond and descendant messages in three ways: their field tables against expected text,
 * the copy and query methods on single records, and round trips through Serialize and Parse. The
 * copy tests compare identity as well as values, because one record clones its list entries while
 * another shares them with the source. The round trips check that absent lists, nested records and
 * 64-bit times come back as they went in. Tests share only the constant table and build their own
 * records, so they do not depend on order.
 */
#include "protocol/codec.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/catalogue_testing.h"

#include <gtest/gtest.h>
#include <limits>

namespace zev
{
namespace
{
// Each row gives a message name and its fields as number and type. A "*" marks a list, "null" a
// list that starts absent, "new" a record that exists from construction, and "opt" an optional
// field. Thus "6 ZevPackageItemInfo* opt null" is packageItems of TrainBookResp. In the Partner
// row, 8 and 9 are its own two texts and 1 to 7 come from DescendantBasics.
constexpr testing::ExpectedTable BondsTables[] = {
    {"InitSwornResp", "1 bool, 2 ZevWuJiang, 3 text* null, 4 f32* null, 5 i32, 6 i32, 7 i32, 8 bool"},
    {"SwornTalkResp", "1 ZevWuJiang, 2 i32, 3 i32, 4 i32, 5 bool"},
    {"SwornDrinkOrSleepReq", "1 text, 2 i32"},
    {"SwornDrinkOrSleepResp", "1 ZevWuJiang, 2 ZevPlayerInfo, 3 i32, 4 i32, 5 bool, 6 DescendantDetail"},
    {"PrestigeLevelUpResp", "1 i32, 2 PrestigeInfo"},
    {"AddProperty", "1 i32, 2 f32"},
    {"BiographyInfo", "1 ZevRewardItem*, 2 i32, 3 i32"},
    {"BiographyResp", "1 ZevRewardItem*, 2 ZevWuJiang, 3 ZevPlayerInfo, 4 ZevPackageItemInfo*, 5 WuJiangBase*"},
    {"InitGiftResp", "1 bool, 2 GiftItem*, 3 f32*"},
    {"UseGiftReq", "1 text, 2 text, 3 i32"},
    {"UseGiftResp", "1 ZevWuJiang, 2 GiftItem, 3 bool, 4 i32, 5 bool"},
    {"BuyApprenticePosCountReq", "1 text"},
    {"GraduateReq", "1 text, 2 text"},
    {"GraduateResp", "1 i32, 2 WuJiangBase, 3 ZevWuJiang"},
    {"ApprenticWujiangReq", "1 text, 2 text"},
    {"ApprenticWujiangResp", "1 i32, 2 Descendant, 3 WuJiangBase, 4 ZevWuJiang"},
    {"InitDescendant", "1 Descendant*, 2 i32, 3 i32, 4 TrainBookInfo new, 5 MarriageGeneraldata"},
    {"StageInfo", "1 i32, 2 i64, 3 i32, 4 i32, 5 i32, 6 i64"},
    {"Aptitude", "1 i32, 2 i32, 3 i32, 4 i32"},
    {"Partner", "1 text, 2 i32, 3 text, 4 StageInfo, 5 i32, 6 i32, 7 Aptitude, 8 text, 9 text"},
    {"PublishCost", "1 i32, 2 i32, 3 i32, 4 i32"},
    {"SetNickNameReq", "1 text, 2 text"},
    {"SetNickNameResp", "1 i32, 2 Descendant"},
    {"BuyChildPosCountReq", "1 i32"},
    {"BuyChildPosCountResp", "1 i32, 2 i32, 3 i32, 4 ZevPlayerInfo"},
    {"TrainBookReq", "1 text, 2 text"},
    {"TrainBookResp",
     "1 i32, 2 Descendant, 3 TrainBookInfo, 4 ZevWuJiang, 5 ZevPlayerInfo, 6 ZevPackageItemInfo* opt null"},
    {"TrainBuyBookReq", "1 i32, 2 i32"},
    {"TrainBuyBookResp", "1 i32, 2 TrainBookInfo, 3 ZevPlayerInfo"},
    {"PostChildInfoReq", "1 text, 2 i32* null, 3 i32, 4 bool"},
    {"PostChildInfoResp", "1 i32, 2 ZevPlayerInfo, 3 Descendant"},
    {"RevokeChildInfoReq", "1 text"},
    {"RevokeChildInfoResp", "1 i32, 2 Descendant"},
    {"SearchPartnerReq", "1 text, 2 i32* null"},
    {"SearchPartnerResp", "1 i32, 2 Descendant* null"},
    {"MarriageReq", "1 text, 2 text, 3 i32"},
    {"MarriageResp", "1 i32, 2 Descendant, 3 ZevPlayerInfo, 4 ZevWuJiang"},
};

// A deliberate change to a field number, type or starting state has to be made in the matching row
// too.
TEST(BondsMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(BondsTables);
}

TEST(AptitudeTest, GetMainAptitudeBreaksTiesInLeaderForceIQOrderAndDropsColons)
{
    // Puts a colon before, inside and after the text, so stripping just one of them would show.
    // Descendant_Leader becomes ":Descendant_Leader: x:" and must end as "Descendant_Leader x",
    // with the space kept.
    const LocalizeText localize = [](std::string_view key) { return Text(":" + std::string(key) + ": x:"); };
    struct Case
    {
        int32_t leader, force, iq, political;
        std::string_view want;
    };
    // Ties decide most rows: 3, 7, 7, 2 gives force because it is tested ahead of IQ, and 9, 1, 1,
    // 9 gives leader although political is equal. Political wins only when it is strictly the
    // greatest, as in 1, 2, 3, 4.
    constexpr Case cases[] = {
        {5, 5, 5, 5, "Descendant_Leader x"},    {3, 7, 7, 2, "Descendant_Force x"},  {3, 4, 9, 9, "Descendant_IQ x"},
        {1, 2, 3, 4, "Descendant_Political x"}, {9, 1, 1, 9, "Descendant_Leader x"}, {0, 6, 5, 6, "Descendant_Force x"},
    };
    for (const auto& c : cases)
    {
        Aptitude a;
        a.leader = c.leader;
        a.force = c.force;
        a.IQ = c.iq;
        a.political = c.political;
        SCOPED_TRACE(std::string(c.want));
        EXPECT_EQ(a.GetMainAptitude(localize), c.want);
    }
}

TEST(AptitudeTest, GetMainAptitudeWithoutLocalizationGivesNoText)
{
    Aptitude a;
    // nullptr becomes an empty std::function, and calling that would throw, so the method has to
    // test it first.
    EXPECT_TRUE(a.GetMainAptitude(nullptr).IsNull());
    // Here the call succeeds but yields a null text, which must come back as null and not as an
    // empty string.
    EXPECT_TRUE(a.GetMainAptitude([](std::string_view) { return Text(); }).IsNull());
}

TEST(StageInfoTest, CopyFromKeepsBothTimesAs64BitValues)
{
    auto source = MakeRef<StageInfo>();
    source->stage = 3;
    // Both times are chosen to break under 32-bit narrowing: this one would become -8, and 1
    // shifted left by 40 would become 0.
    source->leaveTime = std::numeric_limits<int64_t>::max() - 7;
    source->totalTime = int64_t{1} << 40;
    source->curValue = 11;
    StageInfo receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.stage, 3);
    EXPECT_EQ(receiver.leaveTime, std::numeric_limits<int64_t>::max() - 7);
    EXPECT_EQ(receiver.totalTime, int64_t{1} << 40);
    EXPECT_EQ(receiver.curValue, 11);
}

TEST(BiographyInfoTest, CopyFromClonesTheRewardsIntoItsOwnList)
{
    auto source = MakeRef<BiographyInfo>();
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = "silver";
    reward->count = 500;
    source->rewards.Add(reward);
    source->id = 4;

    BiographyInfo receiver;
    // Copying a List copies the handle, not the entries, so this second handle can later show
    // whether CopyFrom refilled the receiver's list or swapped in another.
    const auto own = receiver.rewards;
    receiver.CopyFrom(source);
    ASSERT_EQ(receiver.rewards.Count(), 1u);
    EXPECT_TRUE(receiver.rewards.SameAs(own));
    // The entry must be a new object with equal values, so later edits to the source's reward do
    // not reach the receiver.
    EXPECT_NE(receiver.rewards[0], reward);
    EXPECT_EQ(receiver.rewards[0]->itemName, "silver");
    EXPECT_EQ(receiver.rewards[0]->count, 500);
    EXPECT_EQ(receiver.id, 4);
}

TEST(InitDescendantTest, CopyFromSharesTheDescendantsAndBothRecords)
{
    auto source = MakeRef<InitDescendant>();
    source->descendants.Add(MakeRef<Descendant>());
    source->marriageGeneraldata = MakeRef<MarriageGeneraldata>();
    source->maxChildPosCount = 4;
    source->buyChildPosCount = 1;

    InitDescendant receiver;
    ASSERT_TRUE(receiver.trainInfo != nullptr);
    EXPECT_TRUE(receiver.marriageGeneraldata == nullptr);
    receiver.CopyFrom(source);
    // Identity is the point here, in contrast to the cloned rewards above: an entry added through
    // either record afterwards is seen by both.
    EXPECT_TRUE(receiver.descendants.SameAs(source->descendants));
    EXPECT_EQ(receiver.trainInfo, source->trainInfo);
    EXPECT_EQ(receiver.marriageGeneraldata, source->marriageGeneraldata);
    EXPECT_EQ(receiver.maxChildPosCount, 4);
    EXPECT_EQ(receiver.buyChildPosCount, 1);
}

TEST(BondsMessagesTest, DescendantRepliesCarryTheDescendantAndItsTraining)
{
    TrainBookResp reply;
    reply.status = 1;
    reply.descendant = MakeRef<Descendant>();
    reply.descendant->name = "xiao";
    reply.descendant->aptitude = MakeRef<Aptitude>();
    reply.descendant->aptitude->IQ = 88;
    reply.descendantTrainInfo = MakeRef<TrainBookInfo>();
    reply.descendantTrainInfo->leaveRecoverTime = int64_t{1} << 41;
    reply.descendantTrainInfo->trainBook.Add(MakeRef<TrainBook>());
    const auto read = Parse<TrainBookResp>(Serialize(reply));
    ASSERT_TRUE(read);
    // Stops the test before the dereferences below if either nested record was lost on the way.
    ASSERT_TRUE((*read)->descendant && (*read)->descendant->aptitude);
    EXPECT_EQ((*read)->descendant->name, "xiao");
    EXPECT_EQ((*read)->descendant->aptitude->IQ, 88);
    ASSERT_TRUE((*read)->descendantTrainInfo);
    EXPECT_EQ((*read)->descendantTrainInfo->leaveRecoverTime, int64_t{1} << 41);
    EXPECT_EQ((*read)->descendantTrainInfo->trainBook.Count(), 1u);

    // A default reply has no list at all, and reading it back must not turn that into an empty
    // list.
    const auto none = Parse<SearchPartnerResp>(Serialize(SearchPartnerResp{}));
    ASSERT_TRUE(none);
    EXPECT_TRUE((*none)->descendant.IsNull());
    SearchPartnerResp found;
    found.descendant = List<Ref<Descendant>>{MakeRef<Descendant>(), MakeRef<Descendant>()};
    const auto two = Parse<SearchPartnerResp>(Serialize(found));
    ASSERT_TRUE(two);
    EXPECT_EQ((*two)->descendant.Count(), 2u);
}

TEST(BondsMessagesTest, AbsentListsStayNullUntilAReplyCarriesEntries)
{
    InitSwornResp empty;
    empty.success = true;
    auto read = Parse<InitSwornResp>(Serialize(empty));
    ASSERT_TRUE(read);
    EXPECT_TRUE((*read)->wujNames.IsNull());
    EXPECT_TRUE((*read)->buffs.IsNull());

    InitSwornResp full;
    // The empty second text must survive as an entry of its own, giving two names and not one.
    full.wujNames = List<Text>{Text("zhaoyun"), Text("")};
    // 0.25 is exact in binary, so comparing the floats for equality is sound.
    full.buffs = List<float>{0.25f};
    read = Parse<InitSwornResp>(Serialize(full));
    ASSERT_TRUE(read);
    EXPECT_EQ(*(*read)->wujNames, *full.wujNames);
    EXPECT_EQ(*(*read)->buffs, *full.buffs);
}
} // namespace
} // namespace zev
