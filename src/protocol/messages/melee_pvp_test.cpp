/*
 * Pins down the melee and cross-server PvP messages: their field tables, one request name, the
 * choice of a reward row and the two CopyFrom methods. The table test compares each message's
 * described fields with the text in MeleePvpTables; the others build small messages by hand and
 * call a single method on them. Many checks compare references rather than contents, because they
 * ask whether an object is shared or replaced. The tests keep no common state, so they can run in
 * any order.
 */
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/requests/melee_pvp.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// One entry per message: its name, then each field as number and type, with a star for a list. For
// example, the List of int32_t called goldCostList in ZevCrossPvpInfo appears as "10 i32*".
// Adding, retyping or renumbering a field means editing its entry here too.
constexpr testing::ExpectedTable MeleePvpTables[] = {
    {"ZevInitMeleePvpInfo",
     "1 ZevMeleePvpInfo, 2 ZevMeleePvpMode, 3 ZevMeleePvpRewardItem*, 4 ZevMeleePvpRewardItem*, 5 i32,"
     " 6 ZevMeleeLastSeasonInfo, 7 ZevMeleeRank*, 8 i32*"},
    {"ZevMeleePvpInfo",
     "1 i32, 2 i32, 3 i32, 4 i32, 5 i64, 6 i64, 7 i64, 8 i32, 9 i32, 10 i32, 11 f32, 12 i32, 13 i32,"
     " 14 i32, 15 i32, 16 text, 17 ZevMeleePVPPlayerInfo, 18 ZevMeleePVPFightRecord*, 19 bool, 20 i64,"
     " 21 i64, 22 ZevFormation, 23 i32, 24 i32, 25 i32, 26 i32, 27 i32"},
    {"ZevMeleePvpMode", "1 i32, 2 i32*, 3 i32, 4 i32, 5 i32, 6 text*, 7 i32*"},
    {"ZevMeleePvpRewardItem", "1 i32, 2 i32, 3 f32, 4 f32, 5 ZevRewardItem*"},
    {"ZevMeleeLastSeasonInfo", "1 i32, 2 i32, 3 f32, 4 i32, 5 i32"},
    {"ZevMeleeRank", "1 ZevMeleePVPPlayerInfo"},
    {"ZevMeleeRankResp", "1 ZevMeleeRank*"},
    {"ZevMeleePVPPlayerInfo", "1 ZevPlayerBaseInfo new, 2 i32, 3 i32, 4 i32, 5 text, 6 i32, 7 f32, 8 text"},
    {"ZevMeleePVPFightRecord", "1 bool, 2 i32, 3 i32"},
    {"ZevMeleePVPJoinResp", "1 i32, 2 i32, 3 ZevMeleePVPPlayerInfo, 4 ZevFormation, 5 i64"},
    {"ZevMeleePVPRefreshOPPResp", "1 i32, 2 ZevMeleePVPPlayerInfo, 3 ZevPlayerInfo, 4 i32"},
    {"ZevMeleePVPDeclarationReq", "1 text"},
    {"ZevMeleePVPDeclarationResp", "1 text"},
    {"ZevMeleePVPEquipInfo", "1 FightSoulItem*, 2 ZevHorseBase*, 3 ZevWuJiang*"},
    {"ZevMeleePVPAutoEquipReq", "1 text*"},
    {"ZevMeleePVPRefreshWuJiangResp", "1 bool, 2 ZevWuJiang, 3 FightSoulItem*, 4 ZevHorseBase*, 5 ZevWuJiang"},
    {"ZevMeleeStartBattleResp", "1 i32, 2 LevelInfo"},
    {"ZevMeleePvpBattleEndReq", "1 bool"},
    {"ZevMeleePvpBattleEndResp", "1 ZevMeleePVPFightRecord, 2 ZevPlayerInfo, 3 i32"},
    {"ZevInitCrossPvpInfo",
     "1 ZevCrossPvpInfo, 2 ZevCrossRank*, 3 ZevFormation*, 4 ZevCrossRank*, 5 i32, 6 i32* null, 7 i32"},
    {"ZevCrossPvpInfo", "1 i32, 2 i32, 3 i32, 4 bool, 5 i32, 6 i32, 7 ZevCrossPvpRemoteInfo, 8 i32, 9 i32, 10 i32*"},
    {"ZevCrossPvpRemoteInfo", "1 text, 2 text, 3 text, 4 bool, 5 text, 6 i32, 7 i32"},
    {"ZevCrossRank", "1 text, 2 text, 3 text, 4 i32, 5 text, 6 i32, 7 i32, 8 text, 9 text"},
    {"ZevCrossFormationPB", "1 ZevFormation*, 2 bool, 3 i64"},
    {"ZevCrossFormationResp", "1 ZevCrossFormationPB, 2 ZevCrossPvpInfo"},
    {"ZevSelectCrossPvpOppResp",
     "1 i32, 2 text, 3 text, 4 text, 5 text, 6 text, 7 text, 8 i32, 9 text, 10 ZevFormation*,"
     " 11 WuJiangBase*, 12 text, 13 i32, 14 i32"},
    {"ZevCrossRevengeReq", "1 i64"},
    {"ZevCrossPvpBattleEndReq", "1 bool, 2 ZevCrossPvpBattleWuJiang*, 3 ZevCrossPvpBattleWuJiang*"},
    {"ZevCrossPvpBattleWuJiang", "1 text, 2 i32, 3 i32, 4 bool"},
    {"ZevCrossPvpAllBattleEndReq", "1 bool"},
    {"ZevCrossPvpBattleEndResp", "1 bool, 2 i32, 3 ZevCrossPvpRemoteInfo"},
    {"ZevCrossPvpBuyResp", "1 i32, 2 ZevPlayerInfo, 3 ZevCrossPvpInfo, 4 text"},
    {"ZevCrossPvpRewardResp", "1 ZevCrossPvpRewardItem*"},
    {"ZevCrossPvpRewardItem", "1 i32, 2 i32, 3 i32, 4 text, 5 text, 6 BattleDropItem*"},
};

TEST(MeleePvpMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(MeleePvpTables);
}

// The expected literal ends in a blank, so trimming the request name or tidying its spelling fails
// here.
TEST(MeleePvpMessagesTest, TheOpponentRefreshIsSentWithItsTrailingBlank)
{
    EXPECT_EQ(Requests::RefreshMeleePVPOPP.name, "RefreshMeleePVPOPP ");
}

// Makes a reward row from the four values that matter for the choice and leaves its reward list
// untouched. In the tables below, rank 0 stands for a row chosen by percentile, and an end of 0 on
// a rank row means it has no upper border.
Ref<ZevMeleePvpRewardItem> Row(int32_t grade, int32_t rank, float start, float end)
{
    auto row = MakeRef<ZevMeleePvpRewardItem>();
    row->grade = grade;
    row->rank = rank;
    row->start = start;
    row->end = end;
    return row;
}

TEST(ZevInitMeleePvpInfoTest, GetRewardChoosesTheFirstQualifyingRowElseTheFirstRow)
{
    ZevInitMeleePvpInfo info;
    info.maxGrade = 5;
    // 0: a lower grade's row; 1, 2: rank rows of the top grade; 3: a percentile band of it.
    const List<Ref<ZevMeleePvpRewardItem>> rows{Row(3, 9, 0.5f, 0.6f), Row(5, 3, 0, 0), Row(5, 3, 0.9f, 0.2f),
                                                Row(5, 0, 0.1f, 0.3f), Row(4, 0, 0, 0)};
    info.dailyRewardItems = rows;
    struct Case
    {
        int32_t grade, rank;
        float percent;
        // Index into rows of the row expected back.
        int row;
    };
    // Row 0 is also the fallback, so {4, 7, 0.5} is the case that shows a lower grade finding its
    // own row: row 4 is not the first. In {5, 4, 0.3} the rank rows are for rank 3 and drop out,
    // and 0.3 meets the inclusive end of row 3.
    constexpr Case cases[] = {
        {3, 1, 0.99f, 0},                   // below the top: the grade's first row, whatever else it says
        {4, 7, 0.5f, 4},  {5, 3, 0.99f, 1}, // rank row without a band
        {5, 4, 0.3f, 3},                    // band (0.1, 0.3]
        {5, 4, 0.1f, 0},                    // the band's lower border is outside: falls back to the first row
        {6, 1, 0.2f, 0},                    // above the top grade
        {2, 1, 0.2f, 0},                    // no row of the grade
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.grade << " " << c.rank << " " << c.percent);
        // Compares the reference, so the two rows with grade 5 and rank 3 do not count as the same
        // answer.
        EXPECT_EQ(info.GetDailyReward(c.grade, c.rank, c.percent), rows[c.row]);
    }

    // A rank row with an upper band border only takes the players at or under it.
    info.seasonRewardItems = List<Ref<ZevMeleePvpRewardItem>>{Row(1, 1, 0, 0), Row(5, 3, 0, 0.2f)};
    EXPECT_EQ(info.GetSeasonReward(5, 3, 0.2f), info.seasonRewardItems[1]);
    EXPECT_EQ(info.GetSeasonReward(5, 3, 0.25f), info.seasonRewardItems[0]);
    // Rank 2 matches neither row of this table, so a percent well under the border does not help.
    EXPECT_EQ(info.GetSeasonReward(5, 2, 0.1f), info.seasonRewardItems[0]);
}

// Covers both forms of an empty table: the daily list as it is by default, and the season list set
// to null. With no first row to fall back on, the result is null, so callers must check it.
TEST(ZevInitMeleePvpInfoTest, GetRewardOnAnEmptyTableGivesNone)
{
    ZevInitMeleePvpInfo info;
    EXPECT_EQ(info.GetDailyReward(1, 1, 0.5f), nullptr);
    info.seasonRewardItems = nullptr;
    EXPECT_EQ(info.GetSeasonReward(1, 1, 0.5f), nullptr);
}

TEST(ZevCrossPvpInfoTest, CopyFromFillsItsOwnStandingAndSharesThePrices)
{
    auto source = MakeRef<ZevCrossPvpInfo>();
    source->pvpInfo = MakeRef<ZevCrossPvpRemoteInfo>();
    source->pvpInfo->official = "general";
    source->pvpInfo->score = 1200;
    source->goldCostList = List<int32_t>{10, 20};
    source->canBuy = true;

    ZevCrossPvpInfo receiver; // its pvpInfo starts absent
    receiver.CopyFrom(source);
    ASSERT_NE(receiver.pvpInfo, nullptr);
    // A distinct object with equal contents: the receiver made its own standing instead of taking
    // the source's.
    EXPECT_NE(receiver.pvpInfo, source->pvpInfo);
    EXPECT_EQ(receiver.pvpInfo->official, "general");
    EXPECT_EQ(receiver.pvpInfo->score, 1200);
    EXPECT_TRUE(receiver.goldCostList.SameAs(source->goldCostList));
    EXPECT_TRUE(receiver.canBuy);

    // Keeps hold of the first standing to show that the second copy refills that object, here from
    // 1200 to 1300, rather than putting a new one in its place. Code holding the standing
    // therefore sees later updates.
    const auto own = receiver.pvpInfo;
    source->pvpInfo->score = 1300;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.pvpInfo, own);
    EXPECT_EQ(own->score, 1300);
}

// Unlike the standing in ZevCrossPvpInfo, these nested objects are taken over by reference, so a
// later change to one shows in both source and receiver.
TEST(ZevMeleePvpInfoTest, CopyFromSharesTheOpponentRecordsAndFormation)
{
    auto source = MakeRef<ZevMeleePvpInfo>();
    source->oppPlayerInfo = MakeRef<ZevMeleePVPPlayerInfo>();
    source->formation = MakeRef<ZevFormation>();
    source->fightRecords.Add(MakeRef<ZevMeleePVPFightRecord>());
    source->CanRefreshCount = 2;
    source->myFight = 4000;
    // Needs more than 32 bits: 2 to the power 34 is 17179869184, whose low 32 bits are all zero,
    // so a narrowed copy would arrive as 0.
    source->totalRecoverTime = int64_t{1} << 34;
    ZevMeleePvpInfo receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.oppPlayerInfo, source->oppPlayerInfo);
    EXPECT_EQ(receiver.formation, source->formation);
    EXPECT_TRUE(receiver.fightRecords.SameAs(source->fightRecords));
    EXPECT_EQ(receiver.CanRefreshCount, 2);
    EXPECT_EQ(receiver.myFight, 4000);
    EXPECT_EQ(receiver.totalRecoverTime, int64_t{1} << 34);
}
} // namespace
} // namespace zev
