/*
 * Pins down the arena and ranking messages in two ways. A table of expected members, one row per
 * tag, goes to three shared checks that cover the field tables, a trip through the codec and
 * agreement with protobuf. The remaining tests build ZevWangZhePB and ZevPVPInfo objects by hand
 * and look at what a copy does to object identity: which parts are created new, which are refilled
 * in place and which stay shared. Team supplies formations for those tests, and the tests share no
 * mutable state, so their order doesn't matter.
 */
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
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
const ExpectedMessage ArenaCatalogue[] = {
    {"ZevPVPReq", {
        {1, "playerId", WireKind::Text, false, false, false, false}}},
    {"ZevPVPInfo", {
        {1, "rank", WireKind::Int32, false, false, false, false},
        {2, "leaveCount", WireKind::Int32, false, false, false, false},
        {3, "totalCount", WireKind::Int32, false, false, false, false},
        {4, "buyCount", WireKind::Int32, false, false, false, false},
        {5, "buyMoney", WireKind::Int32, false, false, false, false},
        {6, "formation", WireKind::Message, false, false, false, true},
        {7, "nextFightTime", WireKind::Int64, false, false, false, false},
        {8, "resetCDMoney", WireKind::Int32, false, false, false, false}}},
    {"ZevPVPOppReq", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevPVPOppResp", {
        {1, "opponents", WireKind::Message, true, false, false, false}}},
    {"ZevPVPLadderReq", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevPVPLadderResp", {
        {1, "first20", WireKind::Message, true, false, false, false}}},
    {"ZevPVPBattleEndReq", {
        {1, "opponentId", WireKind::Text, false, false, false, false},
        {2, "opponentName", WireKind::Text, false, false, false, false},
        {3, "isWin", WireKind::Bool, false, false, false, false},
        {4, "hurtRecord", WireKind::Message, false, false, false, true}}},
    {"ZevPVPBattleEndResp", {
        {1, "battleEnd", WireKind::Message, false, false, false, false},
        {2, "pvpInfo", WireKind::Message, false, false, false, false},
        {3, "rankMail", WireKind::Message, false, false, false, false},
        {4, "oldRank", WireKind::Int32, false, false, false, false},
        {5, "newRank", WireKind::Int32, false, false, false, false},
        {6, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevPVPResetCDResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "info", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevBuyPvpCountReq", {
        {1, "val", WireKind::Int32, false, false, false, false}}},
    {"ZevBuyPvpCountResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "info", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevPVPChangeFormationReq", {
        {1, "wuJiang1", WireKind::Text, false, false, false, false},
        {2, "wuJiang2", WireKind::Text, false, false, false, false},
        {3, "wuJiang3", WireKind::Text, false, false, false, false},
        {4, "wuJiang4", WireKind::Text, false, false, false, false}}},
    {"ZevPVPChangeFormationResp", {
        {1, "formation", WireKind::Message, false, false, false, false}}},
    {"ZevPVPFightRecordResp", {
        {1, "records", WireKind::Message, true, false, false, false}}},
    {"ZevFightRecord", {
        {1, "id", WireKind::Int64, false, false, false, false},
        {2, "time", WireKind::Text, false, false, false, false},
        {3, "rankChange", WireKind::Int32, false, false, false, false},
        {4, "win", WireKind::Bool, false, false, false, false},
        {5, "myChanllenge", WireKind::Bool, false, false, false, false},
        {6, "revenged", WireKind::Bool, false, false, false, false},
        {7, "oppInfo", WireKind::Message, false, false, false, true},
        {8, "wangzheInfo", WireKind::Message, false, false, false, true},
        {9, "hurtRecords", WireKind::Message, true, false, false, false},
        {10, "timestamp", WireKind::Int64, false, false, false, false}}},
    {"ZevWangZhePB", {
        {1, "formations", WireKind::Message, true, false, false, false},
        {2, "info", WireKind::Message, false, false, false, true},
        {3, "records", WireKind::Message, true, false, false, false}}},
    {"ZevWangZheSelectOppReq", {
        {1, "changeFormation", WireKind::Bool, false, false, false, false},
        {2, "formations", WireKind::Message, true, false, true, false}}},
    {"ZevSelectWangZheOppResp", {
        {1, "opps", WireKind::Message, true, false, false, false}}},
    {"ZevWangZheBattleReq", {
        {1, "oppId", WireKind::Text, false, false, false, false},
        {2, "changeFormation", WireKind::Bool, false, false, false, false},
        {3, "formations", WireKind::Message, true, false, true, false}}},
    {"ZevWangZheBattleResp", {
        {1, "levelInfos", WireKind::Message, true, false, true, false}}},
    {"ZevWangZheBattleEndReq", {
        {1, "oppId", WireKind::Text, false, false, false, false},
        {2, "winCount", WireKind::Int32, false, false, false, false},
        {3, "loseCount", WireKind::Int32, false, false, false, false},
        {4, "hurtRecords", WireKind::Message, true, false, false, false}}},
    {"ZevWangZheBattleEndResp", {
        {1, "isWin", WireKind::Bool, false, false, false, false},
        {2, "wangZheInfo", WireKind::Message, false, false, false, false}}},
    {"ZevWangZheChangeFormationReq", {
        {1, "formations", WireKind::Message, true, false, false, false}}},
    {"ZevWangZheChangeFormationResp", {
        {1, "success", WireKind::Bool, false, false, false, false}}},
    {"ZevWangZheResetCDResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "wangZheInfo", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevBuyWangZheResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "wangZheInfo", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevRankReq", {
        {1, "rankType", WireKind::Int32, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevRankPlayerInfo", {
        {1, "playerBaseInfo", WireKind::Message, false, false, false, true},
        {2, "rank", WireKind::Int32, false, false, false, false},
        {3, "val", WireKind::Int64, false, false, false, false}}},
    {"ZevRankPlayerDetailReq", {
        {1, "rankType", WireKind::Int32, false, false, false, false},
        {2, "playerId", WireKind::Text, false, false, false, false}}},
    {"ZevRankPlayerDetailResp", {
        {1, "wuJiangs", WireKind::Message, true, false, false, false},
        {2, "armyName", WireKind::Text, false, false, false, false},
        {3, "wiseskillDatas", WireKind::Message, true, false, false, false}}},
    {"ZevSingleRankReq", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevSingleRankResp", {
        {1, "players", WireKind::Message, true, false, false, false}}},
    {"ZevCheckRewardReq", {
        {1, "rewardType", WireKind::Int32, false, false, false, false}}},
    {"ZevCheckRewardResp", {
        {1, "records", WireKind::Message, true, false, false, false},
        {2, "myRank", WireKind::Int32, false, false, false, false}}},
    {"ZevWangZheRank", {
        {1, "rank", WireKind::Int32, false, false, false, false}}},
    {"ZevWorshipResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "worshStatus", WireKind::Int32, true, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevRewardRecord", {
        {1, "minRank", WireKind::Int32, false, false, false, false},
        {2, "maxRank", WireKind::Int32, false, false, false, false},
        {3, "silver", WireKind::Int32, false, false, false, false},
        {4, "gold", WireKind::Int32, false, false, false, false},
        {5, "items", WireKind::Message, true, false, false, false}}},
};
// clang-format on

TEST(ArenaAndRankingMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The four flags that end a row are easy to misread. The formation row of ZevPVPInfo, false,
    // false, false, true, expects a single record made by the constructor; the formations row of
    // ZevWangZheSelectOppReq, true, false, true, false, expects a list the constructor leaves
    // absent. The rows are literals, so a tag or flag changed in a message has to be changed here
    // as well.
    testing::CheckFieldTables(ArenaCatalogue);
}

// A round trip shows that writing and reading agree with each other. It can't notice an error both
// directions share, such as one wrong tag used by writer and reader alike; the comparison with
// protobuf below can.
TEST(ArenaAndRankingMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(ArenaCatalogue);
}

// Identical rewriting is stricter than reading equal values, because bytes that decode alike can
// still differ in field order or in whether a default value is written.
TEST(ArenaAndRankingMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(ArenaCatalogue);
}

// Makes a new ZevFormation on each call, so two calls with equal names still give distinct
// objects, which the identity comparisons below rely on. Team({}) adds nothing and leaves the list
// present but empty.
Ref<ZevFormation> Team(std::initializer_list<const char*> names)
{
    auto f = MakeRef<ZevFormation>();
    for (const char* n : names)
        f->wuJiangs.Add(Text(n));
    return f;
}

// The cases fix the rule that indexes 0 to 2 must each hold a formation with at least one name.
// Fewer than three formations give false, and an empty one at index 3 changes nothing.
TEST(ArenaAndRankingMessagesTest, AllFormationedLooksAtTheFirstThreeFormations)
{
    struct Case
    {
        const char* what;
        std::vector<Ref<ZevFormation>> formations;
        bool want;
    };
    // Team can't produce a formation without a list, so wuJiangs is set to null by hand. Unlike
    // Team({}), whose list exists with no entries, this checks that a missing list counts as not
    // formed.
    auto noList = MakeRef<ZevFormation>();
    noList->wuJiangs = nullptr;
    const Case cases[] = {
        {"two full formations", {Team({"a"}), Team({"b"})}, false},
        {"three full formations", {Team({"a"}), Team({"b"}), Team({"c"})}, true},
        {"a fourth empty one is not looked at", {Team({"a"}), Team({"b"}), Team({"c"}), Team({})}, true},
        {"the second present but empty", {Team({"a"}), Team({}), Team({"c"})}, false},
        {"the third without a list", {Team({"a"}), Team({"b"}), noList}, false},
        {"none", {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so each case starts without formations. Declared outside, the
        // two from the first case would remain and the second case would look at a, b, a.
        ZevWangZhePB pb;
        for (const auto& f : c.formations)
            pb.formations.Add(f);
        EXPECT_EQ(pb.allFormationed(), c.want);
    }
}

TEST(ArenaAndRankingMessagesTest, CopiedMakesNewInfoAndFormationsButSharesTheRecords)
{
    ZevWangZhePB pb;
    pb.info->rank = 4;
    // 2 to the 40th is 1099511627776. Its low 32 bits are all zero, so a copy that passed the
    // value through a 32-bit integer would yield 0 and fail the comparison below.
    pb.info->nextFightTime = int64_t{1} << 40;
    pb.formations.Add(Team({"a", "b"}));
    pb.formations[0]->name = "f1";
    pb.records.Add(MakeRef<ZevRewardRecord>());

    const auto copy = pb.Copied();
    ASSERT_TRUE(copy);
    // Refs compare by identity here: the two infos hold equal values, as the next lines check, and
    // still have to be unequal. Were info shared, a later change to the copy would show in the
    // original.
    EXPECT_NE(copy->info, pb.info);
    EXPECT_EQ(copy->info->rank, 4);
    EXPECT_EQ(copy->info->nextFightTime, int64_t{1} << 40);
    ASSERT_EQ(copy->formations.Count(), 1u);
    EXPECT_NE(copy->formations[0], pb.formations[0]);
    EXPECT_EQ(copy->formations[0]->name, "f1");
    EXPECT_EQ(*copy->formations[0]->wuJiangs, *pb.formations[0]->wuJiangs);
    // The records are the exception: copy and original hold the same list, so a record added
    // through one is seen through the other.
    EXPECT_TRUE(copy->records.SameAs(pb.records));
}

TEST(ArenaAndRankingMessagesTest, CopyFormationFillsEqualCountsInPlaceAndRebuildsOthers)
{
    ZevWangZhePB pb;
    for (int i = 0; i < 3; ++i)
    {
        pb.formations.Add(Team({"x"}));
        pb.formations[i]->bossID = "boss";
    }
    // Copies the list of Refs, not the formations, so kept[i] still refers to the original object
    // after CopyFormation has refilled or replaced what pb holds.
    const auto kept = *pb.formations;
    List<Ref<ZevFormation>> source{Team({"a"}), Team({"b"}), Team({"c"})};
    pb.CopyFormation(source);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(pb.formations[i], kept[i]);
        // The source formations never had bossID assigned, so finding boss here shows that the
        // in-place copy leaves that member alone.
        EXPECT_EQ(pb.formations[i]->bossID, "boss");
        EXPECT_EQ(pb.formations[i]->wuJiangs[0], (*source[i]->wuJiangs)[0]);
    }

    // Two formations against the three now held takes the other branch, where the receiver's list
    // is rebuilt.
    List<Ref<ZevFormation>> two{Team({"d"}), Team({"e"})};
    pb.CopyFormation(two);
    ASSERT_EQ(pb.formations.Count(), 2u);
    // The rebuilt formation must be neither the source's, which would tie the receiver to later
    // changes there, nor the receiver's own old one.
    EXPECT_NE(pb.formations[0], two[0]);
    EXPECT_NE(pb.formations[0], kept[0]);
    EXPECT_EQ(pb.formations[1]->wuJiangs[0], "e");
}

TEST(ArenaAndRankingMessagesTest, KingStateCopyCreatesWhatTheReceiverLacks)
{
    ZevWangZhePB receiver;
    // The constructor supplies both info and the formations list, so they are cleared by hand to
    // reach the path where CopyFrom has nothing to fill.
    receiver.info = nullptr;
    receiver.formations = nullptr;
    auto source = MakeRef<ZevWangZhePB>();
    source->info->leaveCount = 3;
    source->formations.Add(Team({"a"}));
    receiver.CopyFrom(source);
    ASSERT_TRUE(receiver.info);
    // The missing info must not be made up for by taking over the source's Ref, after which both
    // messages would edit one object. The formation at index 0 is held to the same rule.
    EXPECT_NE(receiver.info, source->info);
    EXPECT_EQ(receiver.info->leaveCount, 3);
    ASSERT_EQ(receiver.formations.Count(), 1u);
    EXPECT_NE(receiver.formations[0], source->formations[0]);
}

TEST(ArenaAndRankingMessagesTest, ArenaStateCopyFillsItsOwnFormation)
{
    ZevPVPInfo receiver;
    // Taken before the copy so that a refilled formation can be told from a replaced one. It
    // refers to the object inside receiver, so setting bossID through own sets it in the message.
    const auto own = receiver.formation;
    own->bossID = "mine";
    auto source = MakeRef<ZevPVPInfo>();
    source->rank = 17;
    source->resetCDMoney = 50;
    source->formation->wuJiangs.Add(Text("zhaoyun"));
    source->formation->bossID = "theirs";
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.formation, own);
    // bossID isn't carried over: the source has theirs and the receiver keeps mine. The name list
    // is, going from empty to the one entry zhaoyun.
    EXPECT_EQ(receiver.formation->bossID, "mine");
    ASSERT_EQ(receiver.formation->wuJiangs.Count(), 1u);
    EXPECT_EQ(receiver.formation->wuJiangs[0], "zhaoyun");
    EXPECT_EQ(receiver.rank, 17);
    EXPECT_EQ(receiver.resetCDMoney, 50);
}

} // namespace
} // namespace zev
