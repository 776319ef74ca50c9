/*
 * Sends run-mode requests through the fixture's Ask and Refused and checks the replies, and calls
 * the functions that prepare a sample run or fill the main data directly against the same
 * database. Requests come from two builders, one reporting an always-attack chapter and one a
 * pass-the-gates stage. Each battle end changes the stored run or track that the next request
 * reads, so the steps within a test cannot be reordered. Expected silver is a running total of
 * what the account earned earlier in the same test, so an extra battle shifts the later sums.
 */
#include "devserver/modes/campaign_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/modes/run_mode_handlers.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <filesystem>
#include <tuple>

namespace zev::devserver
{
namespace
{
class RunModeHandlersTest : public ModeHandlersFixture
{
protected:
    // The battle-start handlers get a relative level folder, so the tests that ask for a level
    // depend on the directory they are run from.
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterRunModeHandlers(table);
        RegisterGuoGuanStartHandler(table, std::filesystem::path("res") / "levels");
        RegisterAlwaysAttackStartHandler(table, std::filesystem::path("res") / "levels");
        RegisterCampaignHandlers(table); // "GetPassChapterReward" hands mode 2 to pass-the-gates
        RegisterPvpHandlers(table);      // and "LoadLadder" its two tracks
    }
    // Reports a battle of Guan Yu and Zhao Yun, where Zhao Yun keeps his default loss and death
    // values. The request names no chapter: the server takes it from the stored run, so sending
    // the same report twice plays two successive chapters.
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
    // Unlike an always-attack report, this one names its stage, which is how a test can send a
    // stage that is not the current one. The enemies stay empty unless the test adds them.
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
    // No start request comes first: a battle end with no run under way opens one itself and counts
    // it against the day.
    const auto first = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 300, false));
    EXPECT_EQ(first.alwaysAttackInfo->status, 1);
    EXPECT_EQ(first.alwaysAttackInfo->currentDaGuan, 1) << "chapters are numbered from 0";
    EXPECT_EQ(first.alwaysAttackInfo->todayCount, 1);
    EXPECT_EQ(first.resp->silver, 100);
    // The second report gives a smaller loss than the first. The expected 300 is the larger of 300
    // and 200, not their sum of 500 nor the latest figure. Guan Yu's death does not end the run,
    // because Zhao Yun still stands.
    const auto second = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 200, true));
    ASSERT_EQ(second.resp->wuJiangs.Count(), 2u);
    EXPECT_EQ(second.resp->wuJiangs[0]->name, Text("wujiang_guanyu"));
    EXPECT_EQ(second.resp->wuJiangs[0]->bloodLoss, 300); // the most lost so far
    EXPECT_TRUE(second.resp->wuJiangs[0]->isDead);
    EXPECT_FALSE(second.resp->isGameOver);

    // A restart ends the run; the next run starts at chapter 0 and a charge reaches the best chapter.
    EXPECT_TRUE((Ask<ZevAlwaysAttackRestartResp>("AlwaysAttackRestart", ServerAccept{}).success));
    // Right after a restart no run is under way, and the charge answers success false instead of
    // an error code. A sweep sent from the same situation does start a run, as the sweep test
    // shows.
    EXPECT_FALSE((Ask<ZevAlwaysAttackSaoDangResp>("AlwaysAttackChongFeng", ZevAlwaysAttackSaoDangReq{}).success));
    // The defeat alone ends the run here, since no general lost health or died. It is the day's
    // second run, so the next battle end is refused with 930, while the sweep reports the same
    // shortage as success false.
    const auto lost = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(false, 0, false));
    EXPECT_TRUE(lost.resp->isGameOver);
    EXPECT_EQ(lost.alwaysAttackInfo->status, 0);
    EXPECT_EQ(lost.alwaysAttackInfo->todayCount, 2);
    EXPECT_EQ(Refused("AlwaysAttackBattleEnd", Chapter(true, 0, false)), 930);
    EXPECT_FALSE((Ask<ZevAlwaysAttackSaoDangResp>("AlwaysAttackSaoDang", ZevAlwaysAttackSaoDangReq{}).success));
}

TEST_F(RunModeHandlersTest, AnAlwaysAttackBattleStartsARunAndRefusesItsFallenGeneralsAndSpentDays)
{
    // A start request carries only the team; as with the battle end, the chapter comes from the
    // stored run.
    const auto start = [](std::initializer_list<const char*> names)
    {
        ZevAlwaysAttackBattleReq req;
        for (const char* name : names)
            req.wuJiangs.Add(Text(name));
        return req;
    };
    EXPECT_TRUE(Ask<LevelInfo>("AlwaysAttackBattle", start({"wujiang_guanyu", "wujiang_zhaoyun"})).map);
    // Guan Yu falls in the first chapter: the run goes on without him.
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 500, true));
    // The fallen general stands second in the team, so the check has to cover every name and not
    // just the first. Leaving him out lets the same run continue.
    EXPECT_EQ(Refused("AlwaysAttackBattle", start({"wujiang_zhaoyun", "wujiang_guanyu"})), 929);
    EXPECT_TRUE(Ask<LevelInfo>("AlwaysAttackBattle", start({"wujiang_zhaoyun", ""})).map);
    // Both of the day's runs spent: no battle starts.
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(false, 0, false));
    // Deaths belong to a run, so Guan Yu may fight once a new one begins. This start also shows
    // that a battle end does not count its run a second time: otherwise the first run's start and
    // end would have used up both runs, and this would be refused.
    Ask<LevelInfo>("AlwaysAttackBattle", start({"wujiang_guanyu"})); // the second run, with Guan Yu again
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(false, 0, false));
    EXPECT_EQ(Refused("AlwaysAttackBattle", start({"wujiang_guanyu"})), 930);
}

// Two wins make chapter 2 the first one not passed, and the restart ends that run so that the
// sweep has to open a new one.
TEST_F(RunModeHandlersTest, ASweepStartsARunPastTheBestChapterAndPaysEveryChapterOnTheWay)
{
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 0, false));
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 0, false));
    Ask<ZevAlwaysAttackRestartResp>("AlwaysAttackRestart", ServerAccept{});
    const auto swept = Ask<ZevAlwaysAttackSaoDangResp>("AlwaysAttackSaoDang", ZevAlwaysAttackSaoDangReq{});
    EXPECT_TRUE(swept.success);
    // Chapter 0 pays 100 and chapter 1 pays 200. The two battles had already paid the same 300, so
    // the player ends with 600.
    EXPECT_EQ(swept.silver, 100 + 200);
    EXPECT_EQ(swept.info->currentDaGuan, 2) << "the first chapter not passed";
    EXPECT_EQ(swept.info->status, 1);
    EXPECT_EQ(swept.playerInfo->silver, 300 + 300);
}

TEST_F(RunModeHandlersTest, TheSampleRunIsUnderWayAtItsFirstChapterWithOneRunLeftToRestartInto)
{
    // After a finished run and a run that passed a chapter, whatever the day had spent.
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(false, 0, false));
    // The loss before this closed the first run, so this win opens the second and spends the day's
    // allowance. It also leaves a loss of 300, a death and a passed chapter behind, which the
    // sample run has to treat differently.
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 300, true));
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    ASSERT_TRUE(StartAlwaysAttackRun(*database, *session.accountId, *zone));
    // The state is loaded after the run is set up, so that the record is built from what is stored
    // now.
    auto state = players.Load(*session.accountId, *zone);
    ASSERT_TRUE(state);
    auto info = StoredAlwaysAttackInfo(*database, *session.accountId, *zone, *state);
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)->status, 1);
    EXPECT_EQ((*info)->currentDaGuan, 0);
    EXPECT_EQ((*info)->todayCount, 1);
    EXPECT_EQ((*info)->wuJiangs.Count(), 0u) << "no battle of the run fought, so no one fell in it";
    EXPECT_TRUE((*info)->passed) << "the chapter passed before stays passed";
    // The restart ends it, and the run left starts the next.
    EXPECT_TRUE((Ask<ZevAlwaysAttackRestartResp>("AlwaysAttackRestart", ServerAccept{}).success));
    // This battle only goes through because the sample run put the day's count back from 2 to 1;
    // with both runs still spent it would be refused with 930.
    const auto next = Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(false, 0, false));
    EXPECT_EQ(next.alwaysAttackInfo->todayCount, 2);
}

TEST_F(RunModeHandlersTest, TheMainDataNumbersChaptersFromZeroAndGivesEachGeneralHisFullHealth)
{
    Ask<ZevAlwaysAttackBattleEndRespEx>("AlwaysAttackBattleEnd", Chapter(true, 300, false));
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    auto state = players.Load(*session.accountId, *zone);
    ASSERT_TRUE(state);
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    // Full health comes to 1000 a level, with the level raised to at least 1: level 10 gives 10 x
    // 1000 = 10000 and level 0 gives 1000. The third general would get 3000 by his level, but his
    // 777 is already set and is kept.
    for (auto [name, level, life] : {std::tuple{"wujiang_guanyu", 10, 0}, std::tuple{"wujiang_zhaoyun", 0, 0},
                                     std::tuple{"wujiang_zhangfei", 3, 777}})
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->level = level;
        general->life = life;
        ext.wuJiangs.Add(general);
    }
    // The generals already in the message are changed in place, so they must be added before this
    // call.
    ASSERT_TRUE(AddAlwaysAttackMainData(*database, *session.accountId, *zone, *state, ext));

    ASSERT_EQ(ext.alwaysAttackDaGuans.Count(), 5u);
    EXPECT_EQ(ext.alwaysAttackDaGuans[0]->id, 0);
    EXPECT_EQ(ext.alwaysAttackDaGuans[0]->silver, 100);
    EXPECT_EQ(ext.alwaysAttackDaGuans[4]->id, 4);
    EXPECT_EQ(ext.alwaysAttackInfo->currentDaGuan, 1);
    EXPECT_EQ(ext.wuJiangs[0]->life, 10000);
    EXPECT_EQ(ext.wuJiangs[1]->life, 1000) << "a level below 1 counts as 1";
    EXPECT_EQ(ext.wuJiangs[2]->life, 777) << "a health already given stays";
    Ref<ZevAlwaysAttackWuJiang> guanyu;
    // The search goes by name, so the test does not depend on the order of the list. The assertion
    // after it stops the test before a null reference could be used.
    for (const auto& w : ext.alwaysAttackWuJiangs)
        if (w && w->name == Text("wujiang_guanyu"))
            guanyu = w;
    ASSERT_TRUE(guanyu);
    EXPECT_EQ(guanyu->bloodLoss, 300) << "carried against the full health";
}

TEST_F(RunModeHandlersTest, PassTheGatesTracksKeepTheirFallenGeneralsUntilReset)
{
    const auto fresh = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
    EXPECT_EQ(fresh.normal->current, 96);
    EXPECT_EQ(fresh.hard->current, 1001);
    EXPECT_FALSE(fresh.hardIsOpen);
    EXPECT_EQ(Refused("GuoGuanBattleEnd", Gate(97, true, {})), 915);   // not the current stage
    // Stage 1001 is the hard track's current stage, yet it is refused: being current is not enough
    // while the track is closed, and the code differs from the 915 for a wrong stage.
    EXPECT_EQ(Refused("GuoGuanBattleEnd", Gate(1001, true, {})), 929); // the hard track is not open

    const auto won = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(96, true, {"wujiang_guanyu"}));
    EXPECT_EQ(won.info->current, 97);
    EXPECT_TRUE(won.info->isDead("wujiang_guanyu"));
    EXPECT_TRUE((Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{}).normal->isDead("wujiang_guanyu")))
        << "the fallen stay with the track";
    EXPECT_EQ(won.playerInfo->silver, 50);
    // The report gives a loss but no total health. The stage's own figure of 2000 must survive it,
    // and a defeat leaves the track at stage 97.
    auto lost = Gate(97, false, {});
    auto hurt = MakeRef<ZevGuoGuanEnemy>();
    hurt->name = Text("wj_guard_a");
    hurt->bloodLoss = 700;
    lost.enemies.Add(hurt);
    const auto kept = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", lost);
    EXPECT_EQ(kept.info->current, 97);
    ASSERT_NE(kept.info->CurretGuanQianInfo(), nullptr);
    EXPECT_EQ(kept.info->CurretGuanQianInfo()->enemies[0]->bloodLoss, 700);
    EXPECT_EQ(kept.info->CurretGuanQianInfo()->enemies[0]->totalBlood, 2000) << "the stage keeps its own total";

    ResetGuoGuanGuanQiaReq reset;
    // The reset names the stage the track stands at, 97, and the whole track goes back to 96 with
    // its fallen generals restored.
    reset.current = 97;
    const auto again = Ask<ZevGuoGuanInfo>("ResetGuoGuanInfo", reset);
    EXPECT_EQ(again.current, 96);
    EXPECT_FALSE(again.isDead("wujiang_guanyu"));

    // The daily reward pays once, by the normal stages passed.
    Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(96, true, {}));
    const auto reward = Ask<ZevRewardGuoGuanResp>("RewardGuoGuan", ServerAccept{});
    EXPECT_EQ(reward.status, 0);
    // Stage 96 paid 50 on each of its two wins, the second after the reset, and the daily reward
    // adds 100. The lost battle paid nothing. A second claim on the same day answers status 1
    // instead of being refused.
    EXPECT_EQ(reward.playerInfo->silver, 50 + 50 + 100);
    EXPECT_EQ((Ask<ZevRewardGuoGuanResp>("RewardGuoGuan", ServerAccept{}).status), 1);
    EXPECT_TRUE((Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{}).todayRewarded));
}

TEST_F(RunModeHandlersTest, PassTheGatesTracksShowTheFiveStagesOfTheCurrentGroup)
{
    const struct
    {
        int32_t wins;
        std::vector<int32_t> stages;
    } cases[] = {{0, {96, 97, 98, 99, 100}}, {5, {101, 102, 103, 104, 105}}};
    // The count lives outside the loop because the track keeps its progress between cases: the
    // second case plays only the wins still lacking. After wins at 96 to 100 the current stage is
    // 101, so the next group of five is shown.
    int32_t won = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.wins);
        for (; won < c.wins; ++won)
            Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(96 + won, true, {}));
        const auto info = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
        std::vector<int32_t> ids;
        for (const auto& stage : info.normal->guanQias)
            ids.push_back(stage->GuanQia);
        EXPECT_EQ(ids, c.stages);
        ASSERT_NE(info.normal->CurretGuanQianInfo(), nullptr);
        EXPECT_FALSE(info.normal->CurretGuanQianInfo()->fastestPlayer->name.IsNullOrEmpty());
        // The hard track's current stage is described even in the first case, when that track is
        // still closed.
        ASSERT_NE(info.hard->CurretGuanQianInfo(), nullptr);
        EXPECT_GT(info.hard->CurretGuanQianInfo()->debuffPersent, 0);
    }
}

// A start is checked like a battle end: 915 for a stage that is not current, 929 for the closed
// hard track.
TEST_F(RunModeHandlersTest, APassTheGatesStartIsAnsweredForTheCurrentStageOnly)
{
    ZevGuoGuanBattleReq start;
    start.current = 97;
    EXPECT_EQ(Refused("GuoGuanBattle", start), 915);
    start.current = 1001;
    EXPECT_EQ(Refused("GuoGuanBattle", start), 929);
    start.current = 96;
    const auto level = Ask<LevelInfo>("GuoGuanBattle", start);
    ASSERT_NE(level.map, nullptr);
}
TEST_F(RunModeHandlersTest, ALostStagesEnemyLossesStayWithTheStageUntilItIsWonOrTheTrackReset)
{
    auto lost = Gate(96, false, {"wujiang_guanyu"});
    // The first loss is beyond the 32-bit range, so it must be held in 64 bits all the way to
    // storage and back. It also exceeds the stage's total of 1000 and is still returned whole, so
    // it is not capped. The second enemy is dead with a loss of 0, which shows that the death flag
    // is kept apart from the loss.
    for (const auto& [name, loss, dead, anger] :
         {std::tuple{"wj_guard_a", int64_t{5'000'000'000}, false, 40}, std::tuple{"wj_guard_b", int64_t{0}, true, 0},
          std::tuple{"wj_stranger", int64_t{10}, false, 1}})
    {
        auto enemy = MakeRef<ZevGuoGuanEnemy>();
        enemy->name = Text(name);
        enemy->bloodLoss = loss;
        enemy->isDead = dead;
        enemy->anger = anger;
        lost.enemies.Add(enemy);
    }
    Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", lost);

    // A later state request, as after a main sync, still shows them.
    const auto later = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
    const auto stage = later.normal->CurretGuanQianInfo();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->enemies.Count(), 2u) << "an enemy the stage does not have is not taken";
    EXPECT_EQ(stage->enemies[0]->bloodLoss, 5'000'000'000);
    EXPECT_FALSE(stage->enemies[0]->isDead);
    EXPECT_EQ(stage->enemies[0]->anger, 40);
    EXPECT_EQ(stage->enemies[0]->totalBlood, 1000) << "the stage keeps its own totals";
    EXPECT_EQ(stage->enemies[0]->maxAnger, 100);
    EXPECT_TRUE(stage->enemies[1]->isDead);
    EXPECT_EQ(later.normal->guanQias[1]->enemies[0]->bloodLoss, 0) << "the losses are the stage's own";
    EXPECT_EQ(later.hard->CurretGuanQianInfo()->enemies[0]->bloodLoss, 0);

    // A second loss replaces the losses: the client reports the enemies as that battle left them.
    auto again = Gate(96, false, {});
    auto hurt = MakeRef<ZevGuoGuanEnemy>();
    hurt->name = Text("wj_guard_b");
    hurt->isDead = true;
    again.enemies.Add(hurt);
    hurt = MakeRef<ZevGuoGuanEnemy>();
    hurt->name = Text("wj_guard_a");
    hurt->bloodLoss = 900;
    again.enemies.Add(hurt);
    const auto second = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", again);
    EXPECT_EQ(second.info->CurretGuanQianInfo()->enemies[0]->bloodLoss, 900);

    const auto won = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(96, true, {}));
    EXPECT_EQ(won.info->guanQias[0]->enemies[0]->bloodLoss, 0) << "a won stage forgets its losses";
    // The same report is sent again for stage 97 so that the track holds losses when it is reset;
    // otherwise the check for zero losses below would prove nothing.
    again.current = 97;
    Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", again);
    ResetGuoGuanGuanQiaReq reset;
    reset.current = 97;
    const auto fresh = Ask<ZevGuoGuanInfo>("ResetGuoGuanInfo", reset);
    EXPECT_EQ(fresh.current, 96);
    for (const auto& s : fresh.guanQias)
        for (const auto& enemy : s->enemies)
            EXPECT_EQ(enemy->bloodLoss, 0) << "a reset track starts whole";
}

TEST_F(RunModeHandlersTest, TheHardTrackOpensAtNormalStageOneHundred)
{
    // Each pass looks before it wins. Four wins, 96 to 99, move the track to stage 100, and
    // reaching that stage opens the hard track without winning it.
    for (int32_t stage = 96; stage < 100; ++stage)
    {
        EXPECT_FALSE(Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{}).hardIsOpen) << stage;
        Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(stage, true, {}));
    }
    const auto open = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
    EXPECT_EQ(open.normal->current, 100);
    EXPECT_TRUE(open.hardIsOpen);
    EXPECT_EQ((Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(1001, true, {})).info->current), 1002);
}

TEST_F(RunModeHandlersTest, ChapterRewardsOpenOncePassedAndAreClaimedOnceThroughModeTwo)
{
    const auto fresh = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
    std::vector<int32_t> stages;
    for (const auto& reward : fresh.guoGuanReward)
    {
        stages.push_back(reward->daGuan);
        EXPECT_EQ(reward->status, 0) << reward->daGuan;
    }
    // Each group of five stages has its rewards at the first, third and fifth: 96, 98 and 100,
    // then 101, 103 and 105, and likewise on the hard track.
    EXPECT_EQ(stages, (std::vector<int32_t>{96, 98, 100, 101, 103, 105, 1001, 1003, 1005, 1006, 1008, 1010}));

    // Wins at 96, 97 and 98 open the first two rewards, so their status goes from 0 to 1. The lost
    // battle at 99 leaves the reward of stage 100 closed.
    for (int32_t stage = 96; stage < 99; ++stage)
        Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(stage, true, {}));
    const auto lost = Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(99, false, {}));
    ASSERT_EQ(lost.guoGuanReward.Count(), 12u) << "a battle end carries the rewards the facade keeps";
    EXPECT_EQ(lost.guoGuanReward[0]->status, 1);
    EXPECT_EQ(lost.guoGuanReward[1]->status, 1);
    EXPECT_EQ(lost.guoGuanReward[2]->status, 0);

    const int64_t silverBefore = lost.playerInfo->silver;
    // The order matters because the claims share one account. The refused claim for 98 under mode
    // 1 must not use the reward up, since the same stage succeeds under mode 2 later and only then
    // fails as a repeat.
    const struct
    {
        int32_t daGuan;
        int32_t mode;
        bool success;
    } claims[] = {
        {98, 1, false},   // the campaign's mode is not pass-the-gates
        {100, 2, false},  // not passed yet
        {97, 2, false},   // no reward at that stage
        {98, 2, true},    //
        {98, 2, false},   // once only
        {1001, 2, false}, // the hard track has passed nothing
    };
    // Adds up the counts of the items granted, which are paid in silver, so the balance is
    // compared with everything claimed so far.
    int64_t paid = 0;
    for (const auto& c : claims)
    {
        SCOPED_TRACE(c.daGuan);
        ZevPveChapterRewardReq req;
        req.daguanId = c.daGuan;
        req.chapterRewardMode = c.mode;
        const auto reply = Ask<ZevGetPassChapterRewardResp>("GetPassChapterReward", req);
        EXPECT_EQ(reply.success, c.success);
        if (c.success)
        {
            ASSERT_EQ(reply.rewardItems.Count(), 1u);
            paid += reply.rewardItems[0]->count;
            EXPECT_GT(reply.rewardItems[0]->count, 0);
            EXPECT_EQ(reply.playerInfo->silver, silverBefore + paid);
        }
    }
    const auto later = Ask<ZevGuoGuanInitInfo>("GuoGuanInfo", ServerAccept{});
    EXPECT_EQ(later.guoGuanReward[0]->status, 1);
    // Status 2 marks a claimed reward. The reward of stage 96 was never asked for and stays at 1,
    // so a claim touches its own stage only.
    EXPECT_EQ(later.guoGuanReward[1]->status, 2) << "the claim is kept";
}
TEST_F(RunModeHandlersTest, TheTrackLaddersRankTheZonesPlayersByTheirTracksCurrentStage)
{
    Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(96, true, {}));
    // The login changes whose requests follow: the win before it leaves the first account at stage
    // 97, and the two wins after it take the second to 98. The ladder requests are then the second
    // player's, so the caller's own rank and value are his.
    const int64_t second = Login("caocao");
    for (const int32_t stage : {96, 97})
        Ask<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", Gate(stage, true, {}));

    const struct
    {
        int32_t rankType;
        int32_t count;
        std::vector<std::pair<int64_t, int64_t>> shown; // account, value
        int32_t myRank;
        int64_t myVal;
    } cases[] = {
        {ZevRankType::NormalGuoGuanRank, 10, {{second, 98}, {first, 97}}, 1, 98},
        {ZevRankType::HardGuoGuanRank, 1, {{first, 1001}}, 2, 1001}, // the caller past the count keeps his rank
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rankType);
        ZevRankReq req;
        req.rankType = c.rankType;
        req.count = c.count;
        const auto ladder = Ask<ZevRankResp>("LoadLadder", req);
        std::vector<std::pair<int64_t, int64_t>> shown;
        for (const auto& info : ladder.infos)
        {
            // Ranks start at 1 and rise by one per entry. The check must come before the entry is
            // appended, because it uses the number of entries already seen.
            EXPECT_EQ(info->rank, static_cast<int32_t>(shown.size()) + 1);
            // A player who is not the first account is taken to be the second, which holds only
            // while the zone has these two players.
            shown.emplace_back(info->playerBaseInfo->playerID == Text(PlayerIdOf(first)) ? first : second, info->val);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ladder.myRank, c.myRank);
        EXPECT_EQ(ladder.myVal, c.myVal);
    }
}
} // namespace zev::devserver
