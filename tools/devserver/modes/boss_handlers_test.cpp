/*
 * Drives the handlers by request name against a real table and database and checks the replies:
 * Ask expects an answer, Refused yields the refusal code. What one request stores is seen by the
 * next, so the order of calls within a test matters and the expected totals build up along it.
 * Login switches to another player, and Store edits the current player's state directly. One
 * fixture covers fights, buffs, sweeps and the stage modes, the other the battle starts and the
 * main data.
 */
#include "devserver/modes/boss_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/stage_mode_handlers.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/tower.h"

#include <filesystem>
#include <string>

namespace zev::devserver
{
namespace
{
// Registers the boss and the stage modes in one table, as the tests below cover both.
class BossHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterBossHandlers(table);
        RegisterStageModeHandlers(table);
    }
    // The handler goes by the damage; isWin is set only to make the request complete.
    static XianRenBattleEndReq XianRenFight(int64_t hurt)
    {
        XianRenBattleEndReq req;
        req.isWin = true;
        req.hurt = hurt;
        return req;
    }
    // A fight in chapter 1, where the tests vary the stage and the outcome.
    static ZevQunXiongEndPB QunXiongFight(int32_t stage, bool win)
    {
        ZevQunXiongEndPB req;
        req.daguanID = 1;
        req.xiaoguanID = stage;
        req.isWin = win;
        return req;
    }
    // A fight in the first stage of the given chapter; the kill count is what gets ranked.
    static ZevHengSaoEndPB HengSaoFight(int32_t chapter, int32_t kills)
    {
        ZevHengSaoEndPB req;
        req.daguanID = chapter;
        req.xiaoguanID = 1;
        req.killCount = kills;
        return req;
    }
};
} // namespace

TEST_F(BossHandlersTest, BossDamageAddsUpRanksThePlayersAndTheDailyFightsRunOut)
{
    const auto first = Ask<XianRenBattleEndResp>("XianRenBattleEnd", XianRenFight(5000));
    EXPECT_EQ(first.totalHurt, 5000);
    EXPECT_EQ(first.addSilver, 50);
    EXPECT_EQ(first.xianRenResp->myRank, 1);
    EXPECT_EQ(first.xianRenResp->leaveCount, 2);
    // Brings the first player to 6000 damage, the total the rival is measured against.
    Ask<XianRenBattleEndResp>("XianRenBattleEnd", XianRenFight(1000));

    // From here on the requests come from a second player, who starts with his own three fights.
    Login("caocao");
    const auto rival = Ask<XianRenBattleEndResp>("XianRenBattleEnd", XianRenFight(5500));
    EXPECT_EQ(rival.xianRenResp->myRank, 2); // 5500 against 6000
    ZevSingleRankReq top;
    top.count = 10;
    const auto ranking = Ask<ZevSingleRankResp>("GetXianRenRank", top);
    ASSERT_EQ(ranking.players.Count(), 2u);
    // The local reply named first hides the fixture's member of that name, hence this->.
    EXPECT_EQ(ranking.players[0]->playerBaseInfo->playerID, Text(PlayerIdOf(this->first)));
    EXPECT_EQ(ranking.players[0]->val, 6000);

    // Each mode counts its own fights.
    Ask<XianRenBattleEndResp>("XianRenBattleEnd", XianRenFight(1));
    Ask<XianRenBattleEndResp>("XianRenBattleEnd", XianRenFight(1));
    // The fights of 5500, 1 and 1 damage used up the three attempts.
    EXPECT_EQ(Refused("XianRenBattleEnd", XianRenFight(1)), 930);
    ZevMoWangBattleEndReq mowang;
    mowang.hurt = 300;
    EXPECT_EQ(Ask<ZevMoWangBattleEndResp>("MoWangBattleEnd", mowang).moWangResp->leaveCount, 2);
    ZevLimitBossBattleEndReq limit;
    limit.hurt = 200;
    const auto boss = Ask<ZevLimitBossBattleEndResp>("LimitBossBattleEnd", limit);
    EXPECT_EQ(boss.limitBossResp->leaveCount, 2);
    // He is second in xianren but first here, since damage in one mode does not count in another.
    EXPECT_EQ(boss.limitBossResp->myRank, 1);
    // 5500 damage paid 55 silver, the two hits of 1 paid nothing, 300 paid 3 and 200 paid 2.
    EXPECT_EQ(boss.playerInfo->silver, 55 + 3 + 2);
}

TEST_F(BossHandlersTest, BuffsCostGoldUpToTheirLimitAndSweepsNeedTheStageUnlockedByLevel)
{
    XianRenBuffReq attack;
    attack.buffType = 1;
    // Without gold the purchase is answered with success false, not with a refusal code.
    EXPECT_FALSE((Ask<XianRenBuffResp>("XianRenBuff", attack).success));
    // Enough for ten steps, so the sixth purchase below can only fail at the limit, not for lack
    // of gold.
    Store([](PlayerState& s) { s.gold = 100; });
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE((Ask<XianRenBuffResp>("XianRenBuff", attack).success));
    const auto capped = Ask<XianRenBuffResp>("XianRenBuff", attack);
    EXPECT_FALSE(capped.success);
    EXPECT_NEAR(capped.xianRenResp->buffValue, 0.5, 1e-9);
    // Five steps at 10 gold each; the purchase that failed took nothing.
    EXPECT_EQ(capped.playerInfo->gold, 50);

    XianRenSaoDangReq sweep;
    sweep.levelId = 1;
    EXPECT_EQ(Refused("XianRenSaoDang", sweep), 929); // level 1 opens no stage
    // Level 20 opens two stages, so indexes 0 and 1 may be swept.
    Store([](PlayerState& s) { s.level = 20; });
    // Index 1 counts as one stage of 1000 damage. The refused sweep before it added nothing.
    EXPECT_EQ(Ask<XianRenBattleEndResp>("XianRenSaoDang", sweep).totalHurt, 1000);
    sweep.levelId = 3;
    EXPECT_EQ(Refused("XianRenSaoDang", sweep), 929);
    sweep.levelId = 2; // the index of the stage reached, not yet beaten
    EXPECT_EQ(Refused("XianRenSaoDang", sweep), 929);
    sweep.levelId = 0; // the first stage, as the client counts them
    EXPECT_TRUE(Ask<XianRenBattleEndResp>("XianRenSaoDang", sweep).success);
}

TEST_F(BossHandlersTest, AQunXiongStageOpensTheNextOnceWonAndIsSweptOnlyWhenPassed)
{
    // Stage 2 stays shut until stage 1 is won, even for a fight reported as won.
    EXPECT_EQ(Refused("QunXiongBattleEnd", QunXiongFight(2, true)), 929);
    ZevQunXiongSaoDangReq sweep;
    sweep.daguanID = 1;
    sweep.xiaoguanID = 1;
    sweep.count = 2;
    // Stage 1 is open for fighting, but it cannot be swept before it has been won.
    EXPECT_EQ(Refused("QunXiongSaoDang", sweep), 929);

    const auto lost = Ask<ZevQunXiongBattleEndResp>("QunXiongBattleEnd", QunXiongFight(1, false));
    EXPECT_FALSE(lost.battleEndResp->resp->isWin);
    EXPECT_EQ(lost.xiaoGuanInfo->star, 0);
    // A lost fight costs an attempt too, while the two refusals before it cost none.
    EXPECT_EQ(lost.daGuanInfo->leaveCount, 4);
    const auto won = Ask<ZevQunXiongBattleEndResp>("QunXiongBattleEnd", QunXiongFight(1, true));
    EXPECT_EQ(won.xiaoGuanInfo->star, 3);
    EXPECT_EQ(won.battleEndResp->playerInfo->silver, 100);
    Ask<ZevQunXiongBattleEndResp>("QunXiongBattleEnd", QunXiongFight(2, false)); // open now

    const auto swept = Ask<ZevQunXiongBattleEndResp>("QunXiongSaoDang", sweep);
    // The win and the loss in stage 2 left two attempts, and the sweep of two uses both.
    EXPECT_EQ(swept.daGuanInfo->leaveCount, 0);
    // 100 from the win and 100 for each of the two sweeps; the lost fights paid nothing.
    EXPECT_EQ(swept.battleEndResp->playerInfo->silver, 300);
    EXPECT_EQ(Refused("QunXiongBattleEnd", QunXiongFight(1, true)), 930);
}

TEST_F(BossHandlersTest, HengSaoKeepsTheBestKillCountWhichRanksThePlayersOfEachStage)
{
    ZevHengSaoSaoDangReq sweep;
    sweep.daguanId = 2;
    sweep.xiaoguanId = 1;
    sweep.count = 1;
    // A stage that has not been fought yet has no result to sweep with.
    EXPECT_EQ(Refused("HengSaoSaoDang", sweep), 929);

    EXPECT_EQ(Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoFight(2, 40)).battleEnd->rank, 1);
    const auto worse = Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoFight(2, 10));
    EXPECT_TRUE(worse.xiaoGuanInfo->canSaoDang);
    // 5 silver for each kill of both fights: 40 and 10 kills make 250. The weaker fight is paid as
    // well, though it does not replace the best count.
    EXPECT_EQ(worse.playerInfo->silver, 250);

    Login("caocao");
    EXPECT_EQ(Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoFight(2, 25)).battleEnd->rank, 2);
    // Five kills are enough for first place here because each chapter's stage has its own ranking.
    EXPECT_EQ(Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoFight(1, 5)).battleEnd->rank, 1);
    ZevHengSaoRankReq rank;
    rank.count = 5;
    rank.daguanId = 2;
    rank.xiaoguanId = 1;
    const auto ranking = Ask<ZevSingleRankResp>("GetHengSaoRank", rank);
    ASSERT_EQ(ranking.players.Count(), 2u);
    // Still 40: the first player's later fight with 10 kills did not lower his entry.
    EXPECT_EQ(ranking.players[0]->val, 40);
    EXPECT_EQ(ranking.players[1]->val, 25);

    const auto swept = Ask<ZevHengSaoSaoDangResp>("HengSaoSaoDang", sweep);
    // 25 kills and 5 kills paid 125 and 25; the sweep pays once more for the best count of 25.
    EXPECT_EQ(swept.battleEndResp->playerInfo->silver, 125 + 25 + 125);
    EXPECT_EQ(swept.daGuanInfo->leaveCount, 3);
    EXPECT_EQ(Refused("HengSaoBattleEnd", HengSaoFight(3, 1)), 915);
}

TEST_F(BossHandlersTest, AHengSaoFightWithKillsDropsItsSilverAndTheChaptersMaterialIntoTheBag)
{
    // The cases run in order for one player, so the bag fills up: 3 pieces after the second case,
    // and the third adds 1 to make 4.
    const struct
    {
        int32_t kills;
        std::size_t drops;
        int32_t material;
        int32_t stack;
    } cases[] = {{0, 0, 0, 0}, {25, 2, 3, 3}, {4, 2, 1, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kills);
        const auto end = Ask<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", HengSaoFight(1, c.kills));
        ASSERT_EQ(end.battleEnd->items.Count(), c.drops);
        if (c.drops == 0)
        {
            // Without kills nothing drops, so no bag change is reported either.
            EXPECT_EQ(end.packageItems.Count(), 0u);
            continue;
        }
        EXPECT_EQ(end.battleEnd->items[0]->name.str(), "money_silver");
        EXPECT_EQ(end.battleEnd->items[0]->count, 5 * c.kills);
        EXPECT_EQ(end.battleEnd->items[1]->name.str(), "item_cailiao_1");
        EXPECT_EQ(end.battleEnd->items[1]->count, c.material);
        // Silver is listed among the drops but is no bag item, so only the material shows up here.
        ASSERT_EQ(end.packageItems.Count(), 1u);
        EXPECT_EQ(end.packageItems[0]->itemId.str(), "item_cailiao_1");
        EXPECT_GE(end.packageItems[0]->count, c.stack); // the stack the bag held before, and these
    }
}
} // namespace zev::devserver

namespace zev::devserver
{
namespace
{
class BossStartsTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterBossHandlers(table);
        // The path is relative, so these tests need a working directory that holds res/levels with
        // the real level files.
        RegisterBossStartHandlers(table, std::filesystem::path("res") / "levels");
    }
    // Reads the current player's state back from the database, so it shows what the handlers have
    // stored.
    PlayerState Player()
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        auto state = players.Load(*session.accountId, *zone);
        return *state;
    }
};
} // namespace

TEST_F(BossStartsTest, StartsAnswerTheBossLevelUntilTheAttemptsRunOut)
{
    const struct
    {
        const char* start;
        const char* end;
    } modes[] = {{"startXianRen", "XianRenBattleEnd"}, {"startMoWang", "MoWangBattleEnd"}};
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.start);
        // Each round starts a battle and ends it. Only the end spends an attempt, so without it
        // the starts would never run out.
        for (int fight = 0; fight < 3; ++fight)
        {
            // Each start has its own request type, so the call is chosen by name. Comparing with a
            // std::string compares the text, not the pointers.
            const auto level = m.start == std::string("startXianRen") ? Ask<LevelInfo>(m.start, StartXianRenReq{})
                                                                      : Ask<LevelInfo>(m.start, ZevStartMoWangReq{});
            EXPECT_EQ(level.map->name, "arena");
            if (m.start == std::string("startXianRen"))
                Ask<XianRenBattleEndResp>(m.end, XianRenBattleEndReq{});
            else
                Ask<ZevMoWangBattleEndResp>(m.end, ZevMoWangBattleEndReq{});
        }
        // The fourth start is refused before a level is sent.
        const int32_t code = m.start == std::string("startXianRen") ? Refused(m.start, StartXianRenReq{})
                                                                    : Refused(m.start, ZevStartMoWangReq{});
        EXPECT_EQ(code, 930);
    }
}

TEST_F(BossStartsTest, TheLimitBossStartAnswersItsOwnLevelUntilTheAttemptsRunOutAndReportsTheRewards)
{
    for (int fight = 0; fight < 3; ++fight)
    {
        SCOPED_TRACE(fight);
        const auto level = Ask<LevelInfo>("startLimitBoss", ZevStartLimitBossReq{});
        ASSERT_FALSE(level.playerWarrior.IsNull());
        ASSERT_GT(level.playerWarrior.Count(), 0u);
        // Shows that a level with warriors arrived, which is read from this mode's own file.
        EXPECT_EQ(level.playerWarrior[0]->warriorName, "wujiang_guanyu");
        ZevLimitBossBattleEndReq end;
        end.hurt = 5000;
        const auto reply = Ask<ZevLimitBossBattleEndResp>("LimitBossBattleEnd", end);
        ASSERT_GT(reply.rewardItems.Count(), 0u);
        // The total grows over the rounds: 5000, 10000, 15000.
        EXPECT_EQ(reply.totalHurt, 5000 * (fight + 1));
    }
    EXPECT_EQ(Refused("startLimitBoss", ZevStartLimitBossReq{}), 930);
}

TEST_F(BossStartsTest, TheMainDataCarriesTheStoredBossState)
{
    XianRenBattleEndReq fight;
    fight.hurt = 4000;
    Ask<XianRenBattleEndResp>("XianRenBattleEnd", fight);
    // The fight earns silver only, so gold for the buff has to be put in by hand.
    Store([](PlayerState& s) { s.gold = 100; });
    ZevMoWangBuffReq buff;
    buff.buffType = 1;
    Ask<ZevMoWangBuffResp>("MoWangBuff", buff);

    ZevMainPBRespExt ext;
    // Called directly, not through the table, with the state as stored after the requests above.
    ASSERT_TRUE(AddBossMainData(*database, *session.accountId, *PlayerStore(*database).CurrentZone(*session.accountId),
                                Player(), ext));
    ASSERT_TRUE(ext.xianren);
    EXPECT_EQ(ext.xianren->leaveCount, 2);
    EXPECT_EQ(ext.xianren->myRank, 1);
    EXPECT_FALSE(ext.xianren->unlockLevels.IsNullOrEmpty());
    ASSERT_TRUE(ext.mowang);
    // Buying a buff creates the row but uses no fight.
    EXPECT_EQ(ext.mowang->leaveCount, 3);
    EXPECT_NEAR(ext.mowang->buffValueAttack, 0.1, 1e-9);
    ASSERT_TRUE(ext.limitBossResp);
    // This mode was never played, so it has no row and shows the full number of fights.
    EXPECT_EQ(ext.limitBossResp->leaveCount, 3);
    EXPECT_FALSE(ext.xianrenRewards.IsNullOrEmpty());
    EXPECT_FALSE(ext.mowangRewards.IsNullOrEmpty());
}
} // namespace zev::devserver
