#include "devserver/legion/legion_war_fight_handlers.h"

#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_testing.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "testing/scoped_temp_dir.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Passed as the time left whenever the war step is set, so the step ends a full step after `now`
// and the next request does not advance the season by itself.
constexpr int64_t WarStep = LegionWarRules::StepMs;
// The order matters: the first name becomes the team's formation name, and the index checks below
// rely on guanyu at 0 and zhangfei at 1.
const std::vector<const char*> Shu = {"guanyu", "zhangfei", "liubei", "zhaoyun", "machao"};

class LegionWarFightHandlersTest : public LegionFixture
{
protected:
    // The season rules force this order: registration is accepted in the first step alone, the
    // opponent is matched on entering Prepare because the legion is registered by then, and
    // formations are accepted in Prepare alone. A request sent in another step would answer
    // WrongDate and fail its assertion.
    void SetUp() override
    {
        // A successful start answers this level; the seed 7 is what a test later looks for to know
        // that the file was read.
        std::ofstream(levels.path() / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        now = 1'767'225'600'000;
        Open();
        RegisterLegionHandlers(table, std::make_shared<LegionStatuses>());
        RegisterLegionWarHandlers(table);
        RegisterLegionWarFightHandlers(table, levels.path());
        chief = Player("guanyu", Shu);
        legionId = FoundLegion(chief);
        ASSERT_NE(legionId, 0);
        ASSERT_EQ(Ask<ZevLegionWarRegisterResp>("LegionWarRegister", Req()).status, 0);
        ASSERT_TRUE(SetLegionWarStep(*database, "zone1", legionId, ZevLegionWarStep::Prepare, now, WarStep));
        ZevLegionWarChangeFormationReq change;
        change.legionId = legionId;
        auto team = MakeRef<ZevLegionWarFormation>();
        team->pos = 1;
        for (const char* g : Shu)
            team->formation->wuJiangs.Add(Text(g));
        change.formations.Add(team);
        ASSERT_EQ(Ask<ZevLegionWarChangeFormationResp>("LegionWarChangeFormation", change).status, 0);
        ASSERT_TRUE(SetLegionWarStep(*database, "zone1", legionId, ZevLegionWarStep::Fight, now, WarStep));
    }

    ZevLegionWarReq Req() const
    {
        ZevLegionWarReq r;
        r.legionId = legionId;
        return r;
    }

    // Teams are addressed by formation name, which is the name of their first general. The default
    // `mine` therefore finds the fixture's team, while another of its generals, such as zhaoyun,
    // finds none.
    Ref<ZevStartLegionWarReq> Start(int32_t lane, const char* mine = "guanyu") const
    {
        auto r = MakeRef<ZevStartLegionWarReq>();
        r->legionId = legionId;
        r->myFormationName = Text(mine);
        r->enemyPlayerId = Text("standin" + std::to_string(lane));
        r->enemyFormationName = Text(LegionWarStandIn::Generals[0]);
        return r;
    }

    // Reports two of the five generals: zhangfei loses `loss` life and guanyu is dead without any
    // loss given. The other three go unreported, which lets the tests check what happens to
    // generals the client leaves out.
    ZevLegionWarBattleEndResp End(const Ref<ZevStartLegionWarReq>& start, bool win, int32_t loss)
    {
        ZevLegionWarBattleEndReq end;
        end.startReq = start;
        end.isWin = win;
        auto mine = MakeRef<ZevLegionWarBattleWuJiang>();
        mine->name = Text("zhangfei");
        mine->bloodLoss = loss;
        end.wuJiangs.Add(mine);
        auto dead = MakeRef<ZevLegionWarBattleWuJiang>();
        dead->name = Text("guanyu");
        dead->isDead = true;
        end.wuJiangs.Add(dead);
        return Ask<ZevLegionWarBattleEndResp>("LegionWarBattleEnd", end);
    }

    ScopedTempDir levels{"legion-war-fights"};
    int64_t chief = 0;
    int32_t legionId = 0;
};

TEST_F(LegionWarFightHandlersTest, StartsAreRefusedWithTheirStatuses)
{
    const struct
    {
        const char* name;
        Ref<ZevStartLegionWarReq> start;
        int32_t status;
    } cases[] = {{"no such own team", Start(1, "zhaoyun"), ZevStartLegionWarStatus::NoMatchLegion},
                 {"another lane", Start(2), ZevStartLegionWarStatus::NoMatchLegion},
                 {"another attacker holds it", Start(1), ZevStartLegionWarStatus::Locked}};
    // The first case also aims at this held lane yet expects NoMatchLegion, so a missing own team
    // is reported before the hold is.
    ASSERT_TRUE(LockLegionWarTeam(*database, "zone1", legionId, 1, "Lu Bu", now, 60'000));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto reply = Ask<ZevStartLegionWarResp>("StartLegionWar", *c.start);
        EXPECT_EQ(reply.status, c.status);
        ASSERT_TRUE(reply.allTeam);
        EXPECT_EQ(reply.allTeam->enemyTeams.Count(), 3u);
    }
    // The held team shows who holds it and for how long.
    now += 20'000;
    const auto teams = Ask<ZevLegionWarAllTeam>("LegionWarGetBattleTeam", Req());
    ASSERT_EQ(teams.enemyTeams.Count(), 3u);
    // Held for 60,000 ms, of which 20,000 have passed, leaving 40,000.
    EXPECT_EQ(teams.enemyTeams[0]->leaveFightTime, 40'000);
    EXPECT_EQ(teams.enemyTeams[0]->attackNickName, "Lu Bu");
    EXPECT_EQ(teams.enemyTeams[1]->leaveFightTime, 0);
    ASSERT_EQ(teams.myTeams.Count(), 1u);
    EXPECT_EQ(teams.myTeams[0]->wuJiangs.Count(), 5u);
    EXPECT_EQ(teams.myTeams[0]->wuJiangs[0]->life, LegionWarFightRules::GeneralLife);

    // This lands exactly on the end of the 60,000 ms hold, so the last moment already counts as
    // free.
    now += 40'000; // the hold ran out
    EXPECT_EQ(Ask<ZevStartLegionWarResp>("StartLegionWar", *Start(1)).status, ZevStartLegionWarStatus::Success);
    ASSERT_TRUE(SetLegionWarStep(*database, "zone1", legionId, ZevLegionWarStep::Prepare, now, WarStep));
    EXPECT_EQ(Ask<ZevStartLegionWarResp>("StartLegionWar", *Start(1)).status, ZevStartLegionWarStatus::WrongDate);
}

TEST_F(LegionWarFightHandlersTest, AFightHoldsTheTeamAppliesLossesScoresAndIsRecorded)
{
    const auto start = Start(1);
    const auto started = Ask<ZevStartLegionWarResp>("StartLegionWar", *start);
    ASSERT_EQ(started.status, ZevStartLegionWarStatus::Success);
    ASSERT_TRUE(started.levelInfo);
    EXPECT_EQ(started.levelInfo->randomSeed, 7);
    // The clock has not moved since the start, so the whole hold is still left.
    EXPECT_EQ(started.allTeam->enemyTeams[0]->leaveFightTime, LegionWarFightRules::LockMs);
    EXPECT_EQ(started.allTeam->enemyTeams[0]->attackNickName, "guanyu");
    // The attacker may start again while he holds it.
    EXPECT_EQ(Ask<ZevStartLegionWarResp>("StartLegionWar", *start).status, ZevStartLegionWarStatus::Success);

    const auto end = End(start, true, 2'500);
    ASSERT_EQ(end.status, ZevLegionWarBattleEndStatus::Success);
    EXPECT_TRUE(end.isWin);
    ASSERT_EQ(end.wuJiangs.Count(), 5u);
    // Being reported dead is enough to bring life to 0, although the report carries no blood loss
    // for him.
    EXPECT_TRUE(end.wuJiangs[0]->isDead);
    EXPECT_EQ(end.wuJiangs[0]->life, 0);
    EXPECT_EQ(end.wuJiangs[1]->life, LegionWarFightRules::GeneralLife - 2'500);
    EXPECT_EQ(end.wuJiangs[2]->life, LegionWarFightRules::GeneralLife);
    ASSERT_EQ(end.enemies.Count(), 5u);
    for (const auto& g : end.enemies)
        EXPECT_TRUE(g->isDead); // a won fight takes the whole enemy team

    // Without a hold the end is refused; the fallen team cannot be attacked again.
    EXPECT_EQ(End(start, true, 0).status, ZevLegionWarBattleEndStatus::NoMatchLegion);
    EXPECT_EQ(Ask<ZevStartLegionWarResp>("StartLegionWar", *start).status, ZevStartLegionWarStatus::NoMatchLegion);

    const auto detail = Ask<ZevRefreshLegionDetailResp>("RefreshLegionDetail", Req());
    ASSERT_TRUE(detail.allTeam);
    EXPECT_TRUE(detail.allTeam->enemyTeams[0]->AllDead());
    ASSERT_TRUE(detail.myLegionDetail && detail.enemyLegionDetail);
    EXPECT_EQ(detail.myLegionDetail->score, LegionWarFightRules::WinScore);
    // Each enemy lane has a single team, so the fallen one leaves lane 1 with none while lane 2
    // keeps its own.
    EXPECT_EQ(detail.enemyLegionDetail->posDetails[0]->leaveDefenseCount, 0);
    EXPECT_EQ(detail.enemyLegionDetail->posDetails[1]->leaveDefenseCount, 1);
    EXPECT_EQ(detail.myLegionDetail->posDetails[0]->aliveAttackWuJiangCount, 4);

    const auto records = Ask<ZevLegionWarFightRecordResp>("LegionWarFightRecord", Req());
    ASSERT_EQ(records.records.Count(), 1u);
    const auto& r = *records.records[0];
    EXPECT_TRUE(r.isAttack && r.isWin);
    EXPECT_EQ(r.pos, 1);
    EXPECT_EQ(r.player->nickName, "guanyu");
    ASSERT_EQ(r.player->wuJiangs.Count(), 5u);
    EXPECT_TRUE(r.player->wuJiangs[0]->isDead);
    EXPECT_EQ(r.player->wuJiangs[1]->life, LegionWarFightRules::GeneralLife - 2'500);
    EXPECT_EQ(r.enemy->wuJiangs.Count(), 5u);

    const auto rewards = Ask<ZevLegionWarRewardResp>("LegionWarReward", Req());
    ASSERT_EQ(rewards.items.Count(), 2u);
    EXPECT_TRUE(rewards.items[0]->isOurTeam);
    // Kills count fallen teams, not generals: the beaten team had five generals and still gives
    // one kill.
    EXPECT_EQ(rewards.items[0]->killCount, 1);
    EXPECT_EQ(rewards.items[0]->aliveCount, 4);
    // One kill and four survivors: 100 + 4 * 10 = 140.
    EXPECT_EQ(rewards.items[0]->expectedRewards,
              LegionWarFightRules::RewardPerKill + 4 * LegionWarFightRules::RewardPerSurvivor);
    EXPECT_FALSE(rewards.items[1]->isOurTeam);
    // Two enemy teams of five are left standing in the other lanes.
    EXPECT_EQ(rewards.items[1]->aliveCount, 10);
}

TEST_F(LegionWarFightHandlersTest, ALostFightTakesTheOwnTeamAndItCannotAttackAgain)
{
    const auto start = Start(1);
    ASSERT_EQ(Ask<ZevStartLegionWarResp>("StartLegionWar", *start).status, ZevStartLegionWarStatus::Success);
    const auto end = End(start, false, -500); // a negative loss heals nothing
    ASSERT_EQ(end.status, ZevLegionWarBattleEndStatus::Success);
    // Defeat costs the whole team, including the three generals the report did not mention.
    for (const auto& g : end.wuJiangs)
        EXPECT_TRUE(g->isDead);
    // A lost attack leaves the defender untouched.
    EXPECT_EQ(end.enemies[0]->life, LegionWarFightRules::GeneralLife);
    EXPECT_EQ(Ask<ZevStartLegionWarResp>("StartLegionWar", *start).status, ZevStartLegionWarStatus::AllDead);
    EXPECT_EQ(Ask<ZevRefreshLegionDetailResp>("RefreshLegionDetail", Req()).enemyLegionDetail->score,
              LegionWarFightRules::WinScore);
    // Outside the fights the detail carries no teams.
    ASSERT_TRUE(SetLegionWarStep(*database, "zone1", legionId, ZevLegionWarStep::Prepare, now, WarStep));
    EXPECT_FALSE(Ask<ZevRefreshLegionDetailResp>("RefreshLegionDetail", Req()).allTeam);
    // The war step is checked before the hold: the hold was already used up by the first End,
    // which during the fights would answer NoMatchLegion instead.
    EXPECT_EQ(End(start, true, 0).status, ZevLegionWarBattleEndStatus::WrongDate);
}
} // namespace
} // namespace zev::devserver
