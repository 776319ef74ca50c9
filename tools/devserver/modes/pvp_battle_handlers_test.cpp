// The arena's battle start on the development server: the arena level for a ladder opponent, the refusals
// (no fight left, unknown opponent, a pending cooldown), and the cooldown each fight starts, which the paid
// reset ends.

#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/pvp_handlers.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
// Runs the arena handlers over a temporary level folder and a clock the tests move by hand. SetUp
// needs the base fixture first, since that opens the table and logs the first player in.
class PvpBattleHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        OpenArena(dir.path());
        // A fixed start makes the cooldowns exact: a fight begun now allows the next at 1,600,000.
        now = 1'000'000;
        RegisterPvpBattleHandlers(table, dir.path());
    }

    // The handler picks the opponent by oppId alone; the name and the generals just fill the
    // request.
    static ZevStartPVPReq Start(const char* opponent)
    {
        ZevStartPVPReq req;
        req.oppId = Text(opponent);
        req.oppName = Text("stand-in");
        req.wuJiangs.Add(Text("wujiang_guanyu"));
        return req;
    }

    // Leaves isWin at its default, so a test that needs a victory sets it itself.
    static ZevPVPBattleEndReq End(const char* opponent)
    {
        ZevPVPBattleEndReq req;
        req.opponentId = Text(opponent);
        req.opponentName = Text("stand-in");
        return req;
    }

    ScopedTempDir dir{"zev-pvp-levels"};
};
} // namespace

TEST_F(PvpBattleHandlersTest, AFightGetsTheArenaLevelAndStartsTheCooldownThatTheResetEnds)
{
    const auto level = Ask<LevelInfo>("PVPBattle", Start("bot_400"));
    EXPECT_EQ(level.mode, 2);
    EXPECT_EQ(level.randomSeed, 7);
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).nextFightTime, 600000);
    now += 90000;
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).nextFightTime, 510000);
    EXPECT_EQ(Refused("PVPBattle", Start("bot_400")), 923); // still cooling down

    // Without the gold the reset is refused and the cooldown stays; with it, it ends.
    Store([](PlayerState& s) { s.gold = 0; });
    // Too little gold is an ordinary reply with success false, not an error code.
    EXPECT_FALSE((Ask<ZevPVPResetCDResp>("PVPResetCD", ServerAccept{}).success));
    EXPECT_GT(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).nextFightTime, 0);
    Store([](PlayerState& s) { s.gold = 20; });
    const auto reset = Ask<ZevPVPResetCDResp>("PVPResetCD", ServerAccept{});
    EXPECT_TRUE(reset.success);
    EXPECT_EQ(reset.info->nextFightTime, 0);
    // The reset costs 5 of the 20 gold.
    EXPECT_EQ(reset.playerInfo->gold, 15);
    // This start goes through because the reset cleared the cooldown, and it begins a new one.
    Ask<LevelInfo>("PVPBattle", Start("bot_400"));

    // The cooldown also runs out by itself.
    now += 600000;
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).nextFightTime, 0);
}

TEST_F(PvpBattleHandlersTest, OpponentsCarryTheirGenerals)
{
    ZevPVPOppReq opps;
    opps.count = 3;
    const auto offered = Ask<ZevPVPOppResp>("CheckOpponent", opps);
    ASSERT_EQ(offered.opponents.Count(), 3u);
    for (const auto& opponent : *offered.opponents)
        EXPECT_FALSE(opponent->playerBaseInfo->wuJiangs.IsNullOrEmpty()) << opponent->rank;

    // A player's generals: the second player sees the first, one rank above him.
    Login("caocao");
    const auto above = Ask<ZevPVPOppResp>("CheckOpponent", opps);
    ASSERT_FALSE(above.opponents.IsNullOrEmpty());
    // Opponents are listed from the nearest rank upwards, so the first entry is the holder of 501.
    const auto& first_ = *above.opponents[0]->playerBaseInfo;
    EXPECT_EQ(first_.playerID.str(), PlayerIdOf(first));
    ASSERT_EQ(first_.wuJiangs.Count(), 3u);
    EXPECT_EQ(first_.wuJiangs[0]->wuJiangName.str(), "wujiang_guanyu");
}

TEST_F(PvpBattleHandlersTest, NoFightLeftAndUnknownOpponentsAreRefused)
{
    EXPECT_EQ(Refused("PVPBattle", Start("nobody")), 923);
    EXPECT_EQ(Refused("PVPBattle", Start("bot_x")), 923);
    // Ending a fight is what uses it up, and it checks no cooldown, so five can end in a row. The
    // next start then meets the spent count, which is checked before the opponent.
    for (int i = 0; i < 5; ++i)
        Ask<ZevPVPBattleEndResp>("PVPBattleEnd", End("bot_400"));
    EXPECT_EQ(Refused("PVPBattle", Start("bot_400")), 930);
}
} // namespace zev::devserver

namespace zev::devserver
{
TEST_F(PvpBattleHandlersTest, ALostDefenceIsRecordedForTheLoserAndMarkedWhenHeWinsItBack)
{
    // Asking for the arena info enters the player on the ladder, so the order of these calls fixes
    // the ranks 501 and 502.
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).rank, 501);
    const int64_t second = Login("caocao");
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).rank, 502);
    ZevPVPBattleEndReq attack = End(PlayerIdOf(first).c_str());
    attack.isWin = true;
    auto hurt = MakeRef<ZevHurtRecordItem>();
    hurt->wuJiangName = Text("wujiang_zhangfei");
    attack.hurtRecord->myHurts.Add(hurt);
    EXPECT_EQ(Ask<ZevPVPBattleEndResp>("PVPBattleEnd", attack).newRank, 501);

    // Back to the first player without a new login, to read the record written for him while the
    // other one was playing.
    session.accountId = first;
    ZevPVPLadderReq count;
    count.count = 20;
    auto records = Ask<ZevPVPFightRecordResp>("InitPVPFightRecord", count);
    ASSERT_EQ(records.records.Count(), 1u);
    const ZevFightRecord& defence = *records.records[0];
    EXPECT_FALSE(defence.win);
    EXPECT_FALSE(defence.myChanllenge);
    EXPECT_FALSE(defence.revenged);
    EXPECT_EQ(defence.oppInfo->playerID.str(), PlayerIdOf(second));
    EXPECT_EQ(defence.oppInfo->playerName.str(), "caocao");
    // The loser fell from 501 to 502; the change is old rank minus new, so a fall is negative.
    EXPECT_EQ(defence.rankChange, -1);
    ASSERT_EQ(defence.hurtRecords.Count(), 1u);
    EXPECT_EQ(defence.hurtRecords[0]->myHurts[0]->wuJiangName, "wujiang_zhangfei");

    // The revenge: a won challenge against the attacker marks the defence won back.
    ZevPVPBattleEndReq revenge = End(PlayerIdOf(second).c_str());
    revenge.isWin = true;
    // The first player stands at 502 now and takes 501 back.
    EXPECT_EQ(Ask<ZevPVPBattleEndResp>("PVPBattleEnd", revenge).newRank, 501);
    records = Ask<ZevPVPFightRecordResp>("InitPVPFightRecord", count);
    ASSERT_EQ(records.records.Count(), 2u);
    EXPECT_TRUE(records.records[0]->myChanllenge); // newest first
    EXPECT_TRUE(records.records[1]->revenged);
}
} // namespace zev::devserver
