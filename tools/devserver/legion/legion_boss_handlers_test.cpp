/*
 * Plays the legion boss requests through the handler table against a real store, with a clock the
 * tests move by hand. The fixture founds a legion with guanyu as its chief; the helpers send one
 * request each as whoever the session currently names, and Become switches that player. Raising
 * the legion's level comes before any successful summon, because a newly founded legion is below
 * the level needed.
 */
#include "devserver/legion/legion_boss_handlers.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_testing.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <filesystem>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr const char* Dongzhuo = "wujiang_dongzhuo";

class LegionBossHandlersTest : public LegionFixture
{
protected:
    void SetUp() override
    {
        // Fixed, so that cool-downs and day changes come out the same on every run; time passes
        // only where a test adds to it.
        now = 1'700'000'000'000;
        Open();
        RegisterLegionHandlers(table, std::make_shared<LegionStatuses>());
        RegisterLegionBossHandlers(table, std::filesystem::path("res/levels"));
        chief = Player("guanyu");
        legionId = FoundLegion(chief);
        // An id of 0 means that founding failed, and nothing after it would be meaningful.
        ASSERT_NE(legionId, 0);
    }

    // Writes the level straight to the store instead of earning it through requests. A failed
    // ASSERT here leaves only this helper, so the test itself carries on and fails at its next
    // expectation.
    void SetLevel(int32_t level)
    {
        LegionStore store(*database, "zone1");
        auto legion = store.Find(legionId);
        ASSERT_TRUE(legion && *legion);
        (*legion)->level = level;
        ASSERT_TRUE(store.Update(**legion));
    }

    // Affects the requests sent from now on; stored legions, bosses and damage stay as they are.
    void Become(int64_t id) { session.accountId = id; }

    ZevActiveLegionBossResp Summon(const char* boss = Dongzhuo)
    {
        ZevActiveLegionBossReq request;
        request.legionId = legionId;
        request.bossId = Text(boss);
        return Ask<ZevActiveLegionBossResp>("ActiveLegionBoss", request);
    }

    ZevLegionBossBattleEndResp End(int64_t hurt, const char* boss = Dongzhuo)
    {
        ZevLegionBossBattleEndReq request;
        request.legionId = legionId;
        request.bossId = Text(boss);
        request.hurt = hurt;
        return Ask<ZevLegionBossBattleEndResp>("LegionBossBattleEnd", request);
    }

    ZevLegionBossItem Reload(const char* boss = Dongzhuo)
    {
        ZevReloadLegionBossItemReq request;
        request.legionId = legionId;
        request.bossId = Text(boss);
        return Ask<ZevLegionBossItem>("ReloadLegionBossItem", request);
    }

    // Gives the refusal code instead of the level: 0 means the fight may start, anything else that
    // it was refused.
    int32_t Start(const char* boss = Dongzhuo)
    {
        ZevStartLegionBossReq request;
        request.legionId = legionId;
        request.bossId = Text(boss);
        request.wuJiangs.Add(Text("wujiang_guanyu"));
        return Refused("StartLegionBoss", request);
    }

    int64_t chief = 0;
    int32_t legionId = 0;
};
} // namespace

TEST_F(LegionBossHandlersTest, TheBossesOfTheLegionAreListedAndNoneOutsideIt)
{
    const auto reply = Ask<ZevLegionBoss>("InitLegionBoss", ServerAccept{});
    ASSERT_EQ(reply.bosses.Count(), LegionBossRules::Bosses.size());
    const auto& first = *reply.bosses[0];
    EXPECT_EQ(first.bossId, Dongzhuo);
    EXPECT_FALSE(first.isActive);
    // The boss has no row yet, so its cool-down end of 0 lies far in the past and is clamped to 0.
    EXPECT_EQ(first.leaveTime, 0);
    EXPECT_EQ(first.leaveCount, LegionBossRules::AttacksPerDay);
    EXPECT_EQ(first.totalLife, first.leaveLife);
    EXPECT_GT(reply.rankRewards.Count(), 0u);
    Become(Player("loner"));
    EXPECT_EQ(Ask<ZevLegionBoss>("InitLegionBoss", ServerAccept{}).bosses.Count(), 0u);
}

TEST_F(LegionBossHandlersTest, SummoningChecksInTheirOrder)
{
    // The chief passes the duty check, so the level is what stops him. It is raised next, so that
    // the soldier's refusal can only come from his duty.
    EXPECT_EQ(Summon().status, ZevSummonStatus::NotEnoughArmyLevel);
    SetLevel(LegionRules::UnlockBossLevel);
    const int64_t soldier = Player("zhangfei");
    ASSERT_TRUE(LegionStore(*database, "zone1").AddMember(legionId, soldier, "Soldier"));
    Become(soldier);
    EXPECT_EQ(Summon().status, ZevSummonStatus::NoAuthority);
    Become(Player("loner"));
    EXPECT_EQ(Summon().status, ZevSummonStatus::NoSuchArmy);
    Become(chief);
    const auto summoned = Summon();
    EXPECT_EQ(summoned.status, ZevSummonStatus::Success);
    ASSERT_TRUE(summoned.legionBossItem);
    EXPECT_TRUE(summoned.legionBossItem->isActive);
    EXPECT_EQ(Summon().status, ZevSummonStatus::IsActive);
}

TEST_F(LegionBossHandlersTest, DamageIsCreditedUpToTheLifeLeftAndTheKillStartsTheCoolDown)
{
    SetLevel(LegionRules::UnlockBossLevel);
    ASSERT_EQ(Summon().status, 0);
    const int64_t life = LegionBossRules::Bosses[0].life;
    // Leaves exactly 100 of the 50'000 life: 49'900 damage is credited and pays 4990 silver.
    const auto hit = End(life - 100);
    EXPECT_EQ(hit.status, ZevAttackStatus::Attack);
    EXPECT_EQ(hit.totalHurt, life - 100);
    EXPECT_EQ(hit.silver, (life - 100) / LegionBossRules::DamagePerSilver);
    ASSERT_TRUE(hit.playerInfo);
    // The 1000 is the silver the player had before the fight, so the record must show 5990.
    EXPECT_EQ(hit.playerInfo->silver, 1000 + hit.silver);
    const auto item = Reload();
    EXPECT_EQ(item.leaveLife, 100);
    EXPECT_EQ(item.myHurt, life - 100);
    EXPECT_EQ(item.myRank, 1);
    ASSERT_EQ(item.players.Count(), 1u);
    EXPECT_EQ(item.players[0]->playerBaseInfo->playerName, "guanyu");
    EXPECT_EQ(item.leaveCount, LegionBossRules::AttacksPerDay - 1);

    // Far more than the 100 left, to show that the surplus is dropped and that this blow is the
    // kill.
    const auto kill = End(5'000);
    EXPECT_EQ(kill.status, ZevAttackStatus::Kill);
    EXPECT_EQ(kill.totalHurt, 100); // no more than was left
    EXPECT_EQ(kill.jt, LegionBossRules::Bosses[0].killReward);
    // The killing blow's contribution is stored with the member's, not only reported.
    ASSERT_TRUE(kill.playerInfo);
    EXPECT_EQ(kill.playerInfo->jt, LegionTechRules::StartContribution + kill.jt);
    // Read directly from the table, since the reply could show the right total without it having
    // been stored.
    const auto stored = database->Query("SELECT jt FROM legion_tech_players WHERE zone = ? AND account_id = ?",
                                        {std::string("zone1"), chief});
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(SqlInt(stored->front().at(0)), LegionTechRules::StartContribution + kill.jt);

    // A member whose fight ran while the boss fell.
    const int64_t soldier = Player("zhangfei");
    ASSERT_TRUE(LegionStore(*database, "zone1").AddMember(legionId, soldier, "Soldier"));
    Become(soldier);
    // The boss is inactive by now, so the soldier gets the killer's name and no credit, although
    // he has made no attack today.
    const auto late = End(300);
    EXPECT_EQ(late.status, ZevAttackStatus::NotActive);
    EXPECT_EQ(late.lastAttackNickName, "guanyu");
    EXPECT_EQ(late.totalHurt, 0);

    Become(chief);
    EXPECT_EQ(Summon().status, ZevSummonStatus::NotEnoughCooldownTime);
    // The clock has not moved since the kill, so the whole cool-down is still to wait.
    EXPECT_EQ(Reload().leaveTime, LegionBossRules::CoolDownMs);
    // Lands exactly on the end of the cool-down, which must already allow a summon.
    now += LegionBossRules::CoolDownMs;
    EXPECT_EQ(Summon().status, ZevSummonStatus::Success);
    EXPECT_EQ(Reload().myHurt, 0); // a new summon, a new ranking
}

TEST_F(LegionBossHandlersTest, StartingNeedsASummonedBossAndAnAttackLeft)
{
    SetLevel(LegionRules::UnlockBossLevel);
    EXPECT_NE(Start(), 0);
    ASSERT_EQ(Summon().status, 0);
    EXPECT_EQ(Start(), 0);
    // One point per attack leaves the boss alive with 49'997 life, so the refusals that follow
    // come from the used attacks and not from a fallen boss.
    for (int32_t i = 0; i < LegionBossRules::AttacksPerDay; ++i)
        EXPECT_EQ(End(1).status, ZevAttackStatus::Attack);
    EXPECT_NE(Start(), 0);
    EXPECT_EQ(End(1).status, ZevAttackStatus::NoCount);
    // A full day always crosses midnight, whatever the hour of the starting clock. The boss is
    // still active, so only the attack count has to change for the start to be accepted.
    now += 24LL * 3600 * 1000; // the next day gives the attacks again
    EXPECT_EQ(Start(), 0);
}

TEST_F(LegionBossHandlersTest, TheEndOutsideALegionOrOfAnUnknownBossCreditsNothing)
{
    SetLevel(LegionRules::UnlockBossLevel);
    // No boss is summoned in this test: both statuses are decided before any boss state is read.
    EXPECT_EQ(End(10, "nobody").status, ZevAttackStatus::NoSuchBoss);
    Become(Player("loner"));
    const auto outside = End(10);
    EXPECT_EQ(outside.status, ZevAttackStatus::NotInTheArmy);
    EXPECT_EQ(outside.totalHurt, 0);
    // Sent while the session is still the player without a legion. The result is a refusal and not
    // the NotInTheArmy status, because the sign is checked before the legion.
    ZevLegionBossBattleEndReq negative;
    negative.bossId = Text(Dongzhuo);
    negative.hurt = -5;
    EXPECT_NE(Refused("LegionBossBattleEnd", negative), 0);
}
} // namespace zev::devserver
