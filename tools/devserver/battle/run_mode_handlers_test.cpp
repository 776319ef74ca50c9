/*
 * Plays the two run modes through their requests and checks what each battle leaves behind for the
 * next. The always-attack tests follow health losses, the daily count of runs and the silver of
 * sweeps. The pass-the-gates tests follow the current stage, the fallen generals, the stage groups
 * and the daily reward. State builds up within a test, so the expected totals depend on the order
 * of the calls.
 */
#include "devserver/battle/mode_handlers_testing.h"
#include "devserver/battle/run_mode_handlers.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/tower.h"

#include <filesystem>

namespace zev::devserver
{
namespace
{
class RunModeHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterRunModeHandlers(table);
        // The level folder is a relative path, so the start test needs a working directory from
        // which res/levels can be found.
        RegisterGuoGuanStartHandler(table, std::filesystem::path("res") / "levels");
    }
    // Reports two generals, of whom only the first can be hurt or dead. The second is always
    // unhurt, so the team never falls as a whole and a run ends here only by a loss or a restart.
    static ZevAlwaysAttackBattleEndReq Chapter(bool win, int32_t guanyuLoss, bool guanyuDead)
    {
        ZevAlwaysAttackBattleEndReq req;
        req.isWin = win;
        auto guanyu = MakeRef<ZevAlwaysAttackResultWuJiang>();
        guanyu->name = Text("wujiang_guanyu");
        guanyu->bloodLoss = guanyuLoss;
        guanyu->isDead = guanyuDead;
        req.wuJiangs.Add(guanyu);
        auto zhaoyun = MakeRef<ZevAlwaysAttackResultWuJiang>();
        zhaoyun->name = Text("wujiang_zhaoyun");
        req.wuJiangs.Add(zhaoyun);
        return req;
    }
    static ZevGuoGuanBattleEndReq Gate(int32_t current, bool win, std::initializer_list<const char*> dead)
    {
        ZevGuoGuanBattleEndReq req;
        req.current = current;
        req.isWin = win;
        for (const char* name : dead)
            req.deadWuJs.Add(Text(name));
        return req;
    }
};
} // namespace

TEST_F(RunModeHandlersTest, AnAlwaysAttackRunCarriesHealthLossesAndEndsWithALoss)
{
    // No start request comes first: reporting the first battle opens the run and uses one of the
    // day's two. The win moves it on to chapter 2.
    const auto first = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 300, false));
    EXPECT_EQ(first.alwaysAttackInfo->status, 1);
    EXPECT_EQ(first.alwaysAttackInfo->currentDaGuan, 2);
    EXPECT_EQ(first.alwaysAttackInfo->todayCount, 1);
    EXPECT_EQ(first.resp->silver, 100);
    // Reports a loss of 200 after an earlier 300. The expected 300 shows that the larger value is
    // kept, neither the sum of 500 nor the latest report.
    const auto second = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 200, true));
    ASSERT_EQ(second.resp->wuJiangs.Count(), 2u);
    EXPECT_EQ(second.resp->wuJiangs[0]->name, Text("wujiang_guanyu"));
    EXPECT_EQ(second.resp->wuJiangs[0]->bloodLoss, 300); // the most lost so far
    EXPECT_TRUE(second.resp->wuJiangs[0]->isDead);
    EXPECT_FALSE(second.resp->isGameOver);

    // A restart ends the run; the next run starts at chapter 1 and a charge reaches the best chapter.
    EXPECT_TRUE((Ask<ZevAlwaysAttackRestartResp>("AlwaysAttackRestart", ServerAccept{}).success));
    // Straight after the restart no battle has opened a new run, and the charge is answered with
    // success false.
    EXPECT_FALSE((Ask<ZevAlwaysAttackSaoDangResp>("AlwaysAttackChongFeng", ZevAlwaysAttackSaoDangReq{}).success));
    // The second run opens and ends with this one lost battle. Both runs of the day are then used,
    // so another battle is refused with 930, while a sweep answers with success false.
    const auto lost = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(false, 0, false));
    EXPECT_TRUE(lost.resp->isGameOver);
    EXPECT_EQ(lost.alwaysAttackInfo->status, 0);
    EXPECT_EQ(lost.alwaysAttackInfo->todayCount, 2);
    EXPECT_EQ(Refused("AlwaysAttackBattleEnd", Chapter(true, 0, false)), 930);
    EXPECT_FALSE((Ask<ZevAlwaysAttackSaoDangResp>("AlwaysAttackSaoDang", ZevAlwaysAttackSaoDangReq{}).success));
}

TEST_F(RunModeHandlersTest, ASweepStartsARunPastTheBestChapterAndPaysEveryChapterOnTheWay)
{
    // Two wins pay 100 and 200 silver and set how far the sweep can reach. The restart then closes
    // this run so that the sweep can open the second one.
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 0, false));
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 0, false));
    Ask<ZevAlwaysAttackRestartResp>("AlwaysAttackRestart", ServerAccept{});
    const auto swept = Ask<ZevAlwaysAttackSaoDangResp>("AlwaysAttackSaoDang", ZevAlwaysAttackSaoDangReq{});
    EXPECT_TRUE(swept.success);
    // The sweep pays chapters 1 and 2 once more and stops at chapter 3. The player's total is
    // therefore 300 from the battles plus 300 from the sweep.
    EXPECT_EQ(swept.silver, 100 + 200);
    EXPECT_EQ(swept.info->currentDaGuan, 3);
    EXPECT_EQ(swept.info->status, 1);
    EXPECT_EQ(swept.playerInfo->silver, 300 + 300);
}

TEST_F(RunModeHandlersTest, PassTheGatesTracksKeepTheirFallenGeneralsUntilReset)
{
    const auto fresh = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
    EXPECT_EQ(fresh.normal->current, 1);
    EXPECT_EQ(fresh.hard->current, 1001);
    EXPECT_FALSE(fresh.hardIsOpen);
    EXPECT_EQ(Refused("GuoGuanBattleEnd", Gate(2, true, {})), 915);    // not the current stage
    // 1001 is the hard track's current stage, so this refusal can only come from the closed track;
    // a wrong stage gives 915, as above.
    EXPECT_EQ(Refused("GuoGuanBattleEnd", Gate(1001, true, {})), 929); // the hard track is not open

    const auto won = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(1, true, {"wujiang_guanyu"}));
    EXPECT_EQ(won.info->current, 2);
    EXPECT_TRUE(won.info->isDead("wujiang_guanyu"));
    // Asks again in a separate request, so the fallen general must come from the stored track and
    // not just from the battle's reply.
    EXPECT_TRUE((Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{}).normal->isDead("wujiang_guanyu")))
        << "the fallen stay with the track";
    EXPECT_EQ(won.playerInfo->silver, 50);
    // A lost battle keeps the track on stage 2 but stores the damage done to its enemies. The
    // request gives only the enemy's name and loss, so the total of 2000 has to come from the
    // server's side.
    auto lost = Gate(2, false, {});
    auto hurt = MakeRef<ZevGuoGuanEnemy>();
    hurt->name = Text("wj_guard_a");
    hurt->bloodLoss = 700;
    lost.enemies.Add(hurt);
    const auto kept = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", lost);
    EXPECT_EQ(kept.info->current, 2);
    ASSERT_NE(kept.info->CurretGuanQianInfo(), nullptr);
    EXPECT_EQ(kept.info->CurretGuanQianInfo()->enemies[0]->bloodLoss, 700);
    EXPECT_EQ(kept.info->CurretGuanQianInfo()->enemies[0]->totalBlood, 2000) << "the stage keeps its own total";

    // Resetting from stage 2 takes the whole normal track back to stage 1 and revives its fallen
    // generals.
    ResetGuoGuanGuanQiaReq reset;
    reset.current = 2;
    const auto again = Ask<ZevGuoGuanInfo>("ResetGuoGuanInfo", reset);
    EXPECT_EQ(again.current, 1);
    EXPECT_FALSE(again.isDead("wujiang_guanyu"));

    // The daily reward pays once, by the normal stages passed.
    Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(1, true, {}));
    const auto reward = Ask<ZevRewardGuoGuanResp>("RewardGuoGuan", ServerAccept{});
    EXPECT_EQ(reward.status, 0);
    // Stage 1 was won before and after the reset and paid 50 each time; the daily reward adds 100,
    // making 200. Status 0 means paid and 1 means already taken today.
    EXPECT_EQ(reward.playerInfo->silver, 50 + 50 + 100);
    EXPECT_EQ((Ask<ZevRewardGuoGuanResp>("RewardGuoGuan", ServerAccept{}).status), 1);
    EXPECT_TRUE((Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{}).todayRewarded));
}

TEST_F(RunModeHandlersTest, PassTheGatesTracksShowTheFiveStagesOfTheCurrentGroup)
{
    const struct
    {
        // Counts the wins since the start of the test, not per case: the second case adds five
        // wins to the state the first one left.
        int32_t wins;
        std::vector<int32_t> stages;
    } cases[] = {{0, {1, 2, 3, 4, 5}}, {5, {6, 7, 8, 9, 10}}};
    // Declared outside the loop so that the wins carry over between cases. The next stage to fight
    // is always one above it, hence won + 1 below.
    int32_t won = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.wins);
        for (; won < c.wins; ++won)
            Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(won + 1, true, {}));
        const auto info = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
        std::vector<int32_t> ids;
        for (const auto& stage : info.normal->guanQias)
            ids.push_back(stage->GuanQia);
        // After five wins stage 6 is current and the list moves from stages 1 to 5 on to 6 to 10;
        // it does not slide along by single stages.
        EXPECT_EQ(ids, c.stages);
        ASSERT_NE(info.normal->CurretGuanQianInfo(), nullptr);
        EXPECT_FALSE(info.normal->CurretGuanQianInfo()->fastestPlayer->name.IsNullOrEmpty());
        // The hard track's current stage is filled in from the first case on, when no stage has
        // been won and that track is still closed.
        ASSERT_NE(info.hard->CurretGuanQianInfo(), nullptr);
        EXPECT_GT(info.hard->CurretGuanQianInfo()->debuffPersent, 0);
    }
}

TEST_F(RunModeHandlersTest, APassTheGatesStartIsAnsweredForTheCurrentStageOnly)
{
    ZevGuoGuanBattleReq start;
    // The start follows the same rules as the battle end: stage 2 is refused with 915 because
    // stage 1 is current, and 1001 with 929 because the hard track is closed.
    start.current = 2;
    EXPECT_EQ(Refused("GuoGuanBattle", start), 915);
    start.current = 1001;
    EXPECT_EQ(Refused("GuoGuanBattle", start), 929);
    start.current = 1;
    const auto level = Ask<LevelInfo>("GuoGuanBattle", start);
    // The map must be present, which shows that a level was really loaded and not just an empty
    // reply sent.
    ASSERT_NE(level.map, nullptr);
}
} // namespace zev::devserver
