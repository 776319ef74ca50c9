/*
 * Checks the legion tech, boss and war messages in two ways. Three tests pass one table of
 * expected members to shared helpers, which hold it against the field tables, the codec and
 * protobuf. The remaining tests build records by hand and call the methods written for them:
 * updates, copies, sums, predicates and the text form. Many of those assertions concern identity
 * as well as values, because the updates and copies hand over references to lists and nested
 * records. The tests share only the constant table and two small builders, so they can run in any
 * order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/legion_war.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as listed: tag, name, kind, list, optional, list left absent by the
// constructor, record made by the constructor.
// clang-format off
const ExpectedMessage LegionWarCatalogue[] = {
    {"LegionTechInfo", {
        {1, "type", WireKind::Text, false, false, false, false},
        {2, "level", WireKind::Int32, false, false, false, false},
        {3, "addVal", WireKind::Double, false, false, false, false}}},
    {"LegionWarRankItem", {
        {1, "zone", WireKind::Text, false, false, false, false},
        {2, "legionId", WireKind::Int32, false, false, false, false},
        {3, "legionName", WireKind::Text, false, false, false, false},
        {4, "icon", WireKind::Text, false, false, false, false},
        {5, "winCount", WireKind::Int32, false, false, false, false},
        {6, "rank", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionResearch", {
        {1, "researchType", WireKind::Int32, false, false, false, false},
        {2, "leaveCount", WireKind::Int32, false, false, false, false},
        {3, "totalCount", WireKind::Int32, false, false, false, false},
        {4, "needVal", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionTech", {
        {1, "techType", WireKind::Text, false, false, false, false},
        {2, "level", WireKind::Int32, false, false, false, false},
        {3, "maxLevel", WireKind::Int32, false, false, false, false},
        {4, "needLegionLevel", WireKind::Int32, false, false, false, false},
        {5, "exp", WireKind::Int32, false, false, false, false},
        {6, "needExp", WireKind::Int32, false, false, false, false},
        {7, "addVal", WireKind::Double, false, false, false, false},
        {8, "nextAddVal", WireKind::Double, false, false, false, false},
        {9, "currentLegionMaxTechLevel", WireKind::Int32, false, false, false, false},
        {10, "researchs", WireKind::Message, true, false, false, false}}},
    {"ZevLegionTechResp", {
        {1, "techs", WireKind::Message, true, false, false, false}}},
    {"ZevLegionResearchReq", {
        {1, "researchType", WireKind::Int32, false, false, false, false},
        {2, "techType", WireKind::Text, false, false, false, false}}},
    {"ZevLegionResearchResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "tech", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItem", WireKind::Message, false, false, false, false},
        {5, "multiple", WireKind::Int32, false, false, false, false},
        {6, "addExp", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionResearchtenReq", {
        {1, "req", WireKind::Message, false, false, false, false},
        {2, "techcount", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionResearchResult", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "multiple", WireKind::Int32, false, false, false, false},
        {3, "addExp", WireKind::Int32, false, false, false, false}}},
    {"ZevListLegionResearchResp", {
        {1, "results", WireKind::Message, true, false, false, false},
        {2, "tech", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItem", WireKind::Message, false, false, false, false}}},
    {"ZevLegionBossItem", {
        {1, "bossId", WireKind::Text, false, false, false, false},
        {2, "level", WireKind::Int32, false, false, false, false},
        {3, "isActive", WireKind::Bool, false, false, false, false},
        {4, "leaveTime", WireKind::Int64, false, false, false, false},
        {5, "totalLife", WireKind::Int64, false, false, false, false},
        {6, "leaveLife", WireKind::Int64, false, false, false, false},
        {7, "myRank", WireKind::Int32, false, false, false, false},
        {8, "myHurt", WireKind::Int64, false, false, false, false},
        {9, "players", WireKind::Message, true, false, false, false},
        {10, "rewards", WireKind::Message, true, false, false, false},
        {11, "leaveCount", WireKind::Int32, false, false, false, false},
        {12, "totalCount", WireKind::Int32, false, false, false, false},
        {13, "formation", WireKind::Message, false, false, false, false}}},
    {"ZevLegionBoss", {
        {1, "bosses", WireKind::Message, true, false, false, false},
        {2, "rankRewards", WireKind::Message, true, false, false, false}}},
    {"ZevActiveLegionBossReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false},
        {2, "bossId", WireKind::Text, false, false, false, false}}},
    {"ZevActiveLegionBossResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "legionBossItem", WireKind::Message, false, false, false, false}}},
    {"ZevReloadLegionBossItemReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false},
        {2, "bossId", WireKind::Text, false, false, false, false}}},
    {"ZevLegionBossBattleEndReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false},
        {2, "bossId", WireKind::Text, false, false, false, false},
        {3, "hurt", WireKind::Int64, false, false, false, false}}},
    {"ZevLegionBossBattleEndResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "totalHurt", WireKind::Int64, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "silver", WireKind::Int32, false, false, false, false},
        {5, "jt", WireKind::Int32, false, false, false, false},
        {6, "lastAttackNickName", WireKind::Text, false, false, false, false}}},
    {"ZevLegionWarReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionWarSchedule", {
        {1, "round", WireKind::Int32, false, false, false, false},
        {2, "step", WireKind::Int32, false, false, false, false},
        {3, "startTimeStr", WireKind::Text, false, false, false, false},
        {4, "win", WireKind::Bool, false, false, false, false},
        {5, "zone", WireKind::Text, false, false, false, false},
        {6, "legionName", WireKind::Text, false, false, false, false}}},
    {"ZevLegionWarStepTime", {
        {1, "step", WireKind::Int32, false, false, false, false},
        {2, "startTimeStr", WireKind::Text, false, false, false, false}}},
    {"ZevLegionWarScheduleResp", {
        {1, "schedules", WireKind::Message, true, false, false, false},
        {2, "stepTimes", WireKind::Message, true, false, false, false},
        {3, "leaveTime", WireKind::Int64, false, false, false, false},
        {4, "leaveFightTime", WireKind::Int64, false, false, false, false},
        {5, "leaveRegisterTime", WireKind::Int64, false, false, false, false}}},
    {"ZevLegionWarPosDetail", {
        {1, "pos", WireKind::Int32, false, false, false, false},
        {2, "totalAttackCount", WireKind::Int32, false, false, false, false},
        {3, "totalDefenseCount", WireKind::Int32, false, false, false, false},
        {4, "leaveAttackCount", WireKind::Int32, false, false, false, false},
        {5, "leaveDefenseCount", WireKind::Int32, false, false, false, false},
        {6, "aliveAttackWuJiangCount", WireKind::Int32, false, false, false, false},
        {7, "aliveDefenseWuJiangCount", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionWarLegionDetail", {
        {1, "zone", WireKind::Text, false, false, false, false},
        {2, "legionName", WireKind::Text, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "icon", WireKind::Text, false, false, false, false},
        {5, "score", WireKind::Int32, false, false, false, false},
        {6, "posDetails", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarFormation", {
        {1, "pos", WireKind::Int32, false, false, false, false},
        {2, "formation", WireKind::Message, false, false, false, true}}},
    {"ZevLegionWarWuJiangBase", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "star", WireKind::Int32, false, false, false, false},
        {3, "breakLevel", WireKind::Int32, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false},
        {5, "fight", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionWarMemberFormation", {
        {1, "nickName", WireKind::Text, false, false, false, false},
        {2, "pos", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Message, true, false, false, false},
        {4, "wiseskillDatas", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarAllFormation", {
        {1, "myformations", WireKind::Message, true, false, false, false},
        {2, "allMemberFormations", WireKind::Message, true, false, false, false}}},
    {"ZevInitLegionWarResp", {
        {1, "allFormation", WireKind::Message, false, false, false, false},
        {2, "schedule", WireKind::Message, false, false, false, false},
        {3, "myLegionDetail", WireKind::Message, false, false, false, true},
        {4, "enemyLegionDetail", WireKind::Message, false, false, false, false},
        {5, "step", WireKind::Int32, false, false, false, false},
        {6, "registered", WireKind::Bool, false, false, false, false},
        {7, "winCount", WireKind::Int32, false, false, false, false},
        {8, "matched", WireKind::Bool, false, false, false, false},
        {9, "canFight", WireKind::Bool, false, false, false, false}}},
    {"ZevLegionWarRegisterResp", {
        {1, "status", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionWarChangeFormationReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false},
        {2, "formations", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarChangeFormationResp", {
        {1, "allFormation", WireKind::Message, false, false, false, false},
        {2, "myLegionDetail", WireKind::Message, false, false, false, true},
        {3, "status", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionWarTeamWuJiang", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "fight", WireKind::Int32, false, false, false, false},
        {3, "star", WireKind::Int32, false, false, false, false},
        {4, "breakLevel", WireKind::Int32, false, false, false, false},
        {5, "level", WireKind::Int32, false, false, false, false},
        {6, "isDead", WireKind::Bool, false, false, false, false},
        {7, "life", WireKind::Int64, false, false, false, false},
        {8, "totalLife", WireKind::Int64, false, false, false, false}}},
    {"ZevLegionWarTeam", {
        {1, "pos", WireKind::Int32, false, false, false, false},
        {2, "formationName", WireKind::Text, false, false, false, false},
        {3, "playerId", WireKind::Text, false, false, false, false},
        {4, "nickName", WireKind::Text, false, false, false, false},
        {5, "headTexture", WireKind::Text, false, false, false, false},
        {6, "leaveFightTime", WireKind::Int64, false, false, false, false},
        {7, "attackPlayerId", WireKind::Text, false, false, false, false},
        {8, "attackNickName", WireKind::Text, false, false, false, false},
        {9, "showWuJiang", WireKind::Bool, false, false, false, false},
        {10, "wuJiangs", WireKind::Message, true, false, false, false},
        {11, "wiseskillDatas", WireKind::Message, true, false, false, false},
        {12, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevLegionWarAllTeam", {
        {1, "myTeams", WireKind::Message, true, false, false, false},
        {2, "enemyTeams", WireKind::Message, true, false, false, false}}},
    {"ZevRefreshLegionDetailResp", {
        {1, "myLegionDetail", WireKind::Message, false, false, false, true},
        {2, "enemyLegionDetail", WireKind::Message, false, false, false, false},
        {3, "allTeam", WireKind::Message, false, false, false, false}}},
    {"ZevStartLegionWarReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false},
        {2, "myFormationName", WireKind::Text, false, false, false, false},
        {3, "enemyPlayerId", WireKind::Text, false, false, false, false},
        {4, "enemyFormationName", WireKind::Text, false, false, false, false}}},
    {"ZevStartLegionWarResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "levelInfo", WireKind::Message, false, false, false, false},
        {3, "allTeam", WireKind::Message, false, false, false, false}}},
    {"ZevLegionWarBattleEndReq", {
        {1, "startReq", WireKind::Message, false, false, false, false},
        {2, "isWin", WireKind::Bool, false, false, false, false},
        {3, "wuJiangs", WireKind::Message, true, false, false, false},
        {4, "enemies", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarBattleEndResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "isWin", WireKind::Bool, false, false, false, false},
        {3, "wuJiangs", WireKind::Message, true, false, false, false},
        {4, "enemies", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarFightRecordPlayer", {
        {1, "nickName", WireKind::Text, false, false, false, false},
        {2, "headTexture", WireKind::Text, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "vipLevel", WireKind::Int32, false, false, false, false},
        {5, "wuJiangs", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarFightRecord", {
        {1, "isAttack", WireKind::Bool, false, false, false, false},
        {2, "pos", WireKind::Int32, false, false, false, false},
        {3, "isWin", WireKind::Bool, false, false, false, false},
        {4, "time", WireKind::Int64, false, false, false, false},
        {5, "player", WireKind::Message, false, false, false, true},
        {6, "enemy", WireKind::Message, false, false, false, true}}},
    {"ZevLegionWarFightRecordResp", {
        {1, "records", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarRankResp", {
        {1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevLegionWarRewardItem", {
        {1, "isOurTeam", WireKind::Bool, false, false, false, false},
        {2, "playerId", WireKind::Text, false, false, false, false},
        {3, "nickName", WireKind::Text, false, false, false, false},
        {4, "headTexture", WireKind::Text, false, false, false, false},
        {5, "killCount", WireKind::Int32, false, false, false, false},
        {6, "aliveCount", WireKind::Int32, false, false, false, false},
        {7, "expectedRewards", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionWarRewardResp", {
        {1, "items", WireKind::Message, true, false, false, false}}},
};
// clang-format on

TEST(LegionTechBossAndWarMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The expected rows are spelled out here instead of being derived from the message sources, so
    // a changed tag, name, kind or default has to be changed in both places. The last flag matters
    // for nested records: ZevInitLegionWarResp is expected to start with a myLegionDetail already
    // made, but with no enemyLegionDetail.
    testing::CheckFieldTables(LegionWarCatalogue);
}

TEST(LegionTechBossAndWarMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // A codec that writes and reads by the same tags agrees with itself even when a tag is wrong,
    // so this check means little alone. The catalogue comparison and the protobuf comparison are
    // what pin the tags themselves.
    testing::CheckRoundTrips(LegionWarCatalogue);
}

TEST(LegionTechBossAndWarMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Protobuf acts as the independent second reader. Identical bytes are a stricter demand than
    // equal values, since the wire format lets the same values be written in more than one way,
    // for instance with the fields in another order.
    testing::CheckAgainstProtobuf(LegionWarCatalogue);
}

// Sets only the key, techType, and one value that can be seen to change. The other members keep
// what the constructor gives them, which for researchs is an empty list and not an absent one.
Ref<ZevLegionTech> Tech(const char* type, int32_t level)
{
    auto tech = MakeRef<ZevLegionTech>();
    tech->techType = type;
    tech->level = level;
    return tech;
}

// UpdateTech looks for an entry by techType. A hit is overwritten in place, so references held
// elsewhere see the new values; a miss appends the passed object without cloning it; null changes
// nothing.
TEST(LegionTechBossAndWarMessagesTest, UpdateTechFillsTheMatchingTechOrAppendsTheObjectItself)
{
    ZevLegionTechResp resp;
    resp.techs.Add(Tech("frontlife", 1));
    resp.techs.Add(Tech("backhit", 2));
    // Taken before the update, so the checks below can tell an entry filled in place from a list
    // slot that was given a new object.
    const auto kept = resp.techs[1];

    auto update = Tech("backhit", 5);
    // The incoming tech has one research while the stored one has none, so the lists can only
    // agree afterwards if the update took this one over.
    update->researchs.Add(MakeRef<ZevLegionResearch>());
    resp.UpdateTech(update);
    // The count stays at two, as a matching techType must not produce a second entry. A fatal
    // assertion is used because the index below relies on it.
    ASSERT_EQ(resp.techs.Count(), 2u);
    EXPECT_EQ(resp.techs[1], kept);
    // Level goes from 2 to 5 when read through the reference taken earlier, which proves that the
    // old object itself was changed.
    EXPECT_EQ(kept->level, 5);
    EXPECT_TRUE(kept->researchs.SameAs(update->researchs));

    // No entry has this techType yet, so this call takes the appending path and the new tech lands
    // at index 2.
    auto fresh = Tech("hubao", 1);
    resp.UpdateTech(fresh);
    ASSERT_EQ(resp.techs.Count(), 3u);
    EXPECT_EQ(resp.techs[2], fresh);
    // Writes through the caller's reference after the call. The list shows 9 because it holds the
    // very same object, so code that goes on changing a tech after adding it also changes the
    // stored one.
    fresh->level = 9;
    EXPECT_EQ(resp.techs[2]->level, 9);

    // Null is neither matched nor appended: the count stays at the 3 reached above.
    resp.UpdateTech(nullptr);
    EXPECT_EQ(resp.techs.Count(), 3u);
}

// UpdateBossItem matches by bossId and fills in place as UpdateTech does, but it drops a boss it
// does not find instead of appending it. The set of bosses is therefore fixed by whoever filled
// the list.
TEST(LegionTechBossAndWarMessagesTest, UpdateBossItemFillsTheMatchingBossAndNeverAdds)
{
    ZevLegionBoss boss;
    auto first = MakeRef<ZevLegionBossItem>();
    first->bossId = "boss_1";
    boss.bosses.Add(first);

    auto stranger = MakeRef<ZevLegionBossItem>();
    stranger->bossId = "boss_9";
    // Neither the unknown id nor the null may touch the list, so one count check covers both
    // calls.
    boss.UpdateBossItem(stranger);
    boss.UpdateBossItem(nullptr);
    ASSERT_EQ(boss.bosses.Count(), 1u);
    EXPECT_EQ(first->bossId, "boss_1");

    auto reload = MakeRef<ZevLegionBossItem>();
    reload->bossId = "boss_1";
    // 2 to the power 33 is 8589934592, whose low 32 bits are all zero. If the value passed through
    // a 32-bit integer on its way, the check below would most likely see 0.
    reload->leaveLife = int64_t{1} << 33;
    // The stored boss was built without a formation, so finding this one in it afterwards shows
    // that the reference was taken over.
    reload->formation = MakeRef<ZevFormation>();
    boss.UpdateBossItem(reload);
    // The slot still holds the original object; only its contents have changed.
    EXPECT_EQ(boss.bosses[0], first);
    EXPECT_EQ(first->leaveLife, int64_t{1} << 33);
    EXPECT_EQ(first->formation, reload->formation);
    // The list is handed over like the formation, even though the incoming one has no players in
    // it.
    EXPECT_TRUE(first->players.SameAs(reload->players));
}

// Leaves life and totalLife at their defaults, so what AllDead answers below can be traced to the
// isDead flag alone.
Ref<ZevLegionWarTeamWuJiang> General(int32_t fight, bool dead)
{
    auto w = MakeRef<ZevLegionWarTeamWuJiang>();
    w->fight = fight;
    w->isDead = dead;
    return w;
}

TEST(LegionTechBossAndWarMessagesTest, TeamPredicatesOverItsGenerals)
{
    ZevLegionWarTeam empty;
    // A team without generals counts as all dead. A caller that must tell a beaten team from one
    // that was never filled has to look at wuJiangs itself.
    EXPECT_TRUE(empty.AllDead());
    EXPECT_EQ(empty.Fight(), 0);
    // With no generals the result is null, so callers must check it before they use it.
    EXPECT_EQ(empty.FirstWuJiang(), nullptr);

    ZevLegionWarTeam team;
    team.wuJiangs.Add(General(100, true));
    team.wuJiangs.Add(General(250, false));
    EXPECT_FALSE(team.AllDead());
    // 100 + 250 = 350: the dead general's strength is included, so this is the strength of the
    // whole line-up and not of the survivors.
    EXPECT_EQ(team.Fight(), 350);
    // The general at index 0 is dead and is still returned: the method goes by position and does
    // not search for the first one alive.
    EXPECT_EQ(team.FirstWuJiang(), team.wuJiangs[0]);
    // Flipping the last living general is enough to turn the answer, with no other member touched.
    team.wuJiangs[1]->isDead = true;
    EXPECT_TRUE(team.AllDead());

    ZevLegionWarTeam strong;
    strong.wuJiangs.Add(General(INT32_MAX, false));
    strong.wuJiangs.Add(General(2, false));
    // 2147483647 + 2 is 2147483649, and taking off 4294967296 leaves -2147483647, which is
    // INT32_MIN + 1. Signed overflow is undefined in C++, so Fight has to add in a way that
    // defines the wrap; a plain int32_t sum could not be relied on to give this value.
    EXPECT_EQ(strong.Fight(), INT32_MIN + 1); // wraps as the server's 32-bit sum does

    struct Case
    {
        int64_t leaveFightTime;
        bool want;
    };
    // The cases sit on both sides of the boundary: a team can be selected when leaveFightTime is 0
    // or below, and no longer from 1 upwards. A negative value counts as run out, not as an error.
    for (const Case c : {Case{0, true}, Case{-1, true}, Case{1, false}})
    {
        ZevLegionWarTeam t;
        t.leaveFightTime = c.leaveFightTime;
        // The value is streamed into the message because all the cases fail on this same line and
        // could not be told apart otherwise.
        EXPECT_EQ(t.CanSelect(), c.want) << c.leaveFightTime;
    }
}

TEST(LegionTechBossAndWarMessagesTest, LegionDetailSumsItsLanesAndTakesScoreAndLanesOnUpdate)
{
    ZevLegionWarLegionDetail detail;
    // With no lanes both sums are 0, so a fresh detail can be asked before an update has arrived.
    EXPECT_EQ(detail.allAttackTeamCount(), 0);
    EXPECT_EQ(detail.allDefenseTeamCount(), 0);
    for (int32_t i = 1; i <= 3; ++i)
    {
        auto lane = MakeRef<ZevLegionWarPosDetail>();
        lane->pos = i;
        // The lanes get 1, 2, 3 attack teams and 10, 20, 30 defence teams, giving 6 and 60. Totals
        // so far apart would reveal a sum over the wrong member, and the counts left unset would
        // add up to 0.
        lane->totalAttackCount = i;
        lane->totalDefenseCount = 10 * i;
        detail.posDetails.Add(lane);
    }
    EXPECT_EQ(detail.allAttackTeamCount(), 6);
    EXPECT_EQ(detail.allDefenseTeamCount(), 60);

    // The two names differ on purpose, so the last check can tell whether the update also took the
    // name.
    detail.legionName = "ours";
    auto refreshed = MakeRef<ZevLegionWarLegionDetail>();
    refreshed->legionName = "other";
    refreshed->score = 42;
    // Only score and posDetails are seen to move across. The legion's own identity stays, so an
    // update does not stand in for a full copy.
    detail.UpdateLegionDetail(refreshed);
    EXPECT_EQ(detail.score, 42);
    // The refreshed detail has no lanes while this one had three: the list is replaced as a whole,
    // not merged lane by lane, so an update with an empty list clears the lanes.
    EXPECT_TRUE(detail.posDetails.SameAs(refreshed->posDetails));
    EXPECT_EQ(detail.legionName, "ours");
}

TEST(LegionTechBossAndWarMessagesTest, LaneFormationCopySharesTheSourcesFormation)
{
    // The constructor already gives the receiver a formation of its own, so the copy has to
    // replace an existing reference and not merely fill an empty one.
    ZevLegionWarFormation receiver;
    auto sou = MakeRef<ZevLegionWarFormation>();
    sou->pos = ZevLegionWarFormationPos::Down;
    receiver.CopyFrom(sou);
    // The literal 3 pins the number behind Down. Since pos travels as a plain Int32, renumbering
    // the constants would change what is sent.
    EXPECT_EQ(receiver.pos, 3);
    // Both records now refer to one formation, so a change made through either of them shows in
    // the other. Code that needs to edit its copy independently must first give it a formation of
    // its own.
    EXPECT_EQ(receiver.formation, sou->formation);
}

TEST(LegionTechBossAndWarMessagesTest, TeamGeneralHasItsTextForm)
{
    ZevLegionWarTeamWuJiang w;
    w.name = "wujiang_guanyu";
    w.life = 120;
    // Larger than any 32-bit integer, so its digits come out right only if the text is built from
    // the full 64-bit value.
    w.totalLife = 5000000000;
    // The order is name, dead flag, life, total life, joined by double hyphens. The flag is
    // written with a capital letter, unlike the true or 1 that C++ streams print.
    EXPECT_EQ(w.ToString(), "wujiang_guanyu--False--120--5000000000");
    w.isDead = true;
    // A Text may be null, and the text form must cope with that: the name then contributes nothing
    // and the string begins with the separator.
    w.name = nullptr;
    w.life = -1;
    // The three hyphens in a row are the separator followed by the minus sign of -1, not a longer
    // separator.
    EXPECT_EQ(w.ToString(), "--True---1--5000000000");
}

TEST(LegionTechBossAndWarMessagesTest, TechInfoCopiesFromARecordOrFromValues)
{
    LegionTechInfo info;
    // This overload takes the three values directly, while the one used further down takes a whole
    // record; both must set the same members.
    info.CopyFrom(Text("frontcrit"), 4, 0.25);
    EXPECT_EQ(info.type, "frontcrit");
    EXPECT_EQ(info.level, 4);
    // 0.25 and 0.5 are exact in binary floating point, so comparing with plain equality holds
    // here; a value such as 0.1 would be rounded first.
    EXPECT_EQ(info.addVal, 0.25);
    auto other = MakeRef<LegionTechInfo>();
    other->type = "backlife";
    other->level = 2;
    other->addVal = 0.5;
    // Every member of the source differs from what info holds by now, so one left out of the copy
    // would keep its old value and show up in the bytes.
    info.CopyFrom(other);
    // Comparing the serialized forms covers all listed members at once, without a separate check
    // for each.
    EXPECT_EQ(Serialize(info), Serialize(*other));
}
} // namespace
} // namespace zev
