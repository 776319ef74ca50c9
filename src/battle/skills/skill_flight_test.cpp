/*
 * Flies skill projectiles through a running scene and checks what they strike, when they end and
 * when they do not launch. Shooter builds a one-skill unit on the fixture's effect templates,
 * RunImmediate releases the skill, and Step passes frames while the flight coroutine moves the
 * effect. Live shows which effects still play, and the enemy's attacker handle tells whether a
 * strike landed. Step counts follow from distance over speed, so a change to either needs them
 * recounted.
 */
#include "battle/ai/soldier_steer.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/skills/skill_fx_testing.h"
#include "battle/units/fly_binder.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillFxTest;

class SkillFlightTest : public SkillFxTest
{
protected:
    /// A projectile skill of the scope at the nearest enemy; no clip, so bootTime holds the release.
    SoldierSkill& Shooter(Soldier& unit, int32_t scope, float flySpeed, std::vector<float> flyInfo = {})
    {
        auto d = Def("shot", SkillData::TRIGGER_TIME, 5);
        d->damFactor = 1;
        d->scopeType = scope;
        // The flight asserts that only a collider sweep goes without a lock, so that scope alone
        // gets LOCK_NONE.
        d->lockType = scope == SkillData::SCOPE_FLY_COLLIDER_BOX ? SkillData::LOCK_NONE : SkillData::LOCK_NEAREST;
        d->flySpeed = flySpeed;
        // A flat run of pairs, start delay then speed: {0, 20, 0.3, 25} makes two stages.
        for (float v : flyInfo)
            d->flyInfo.Add(v);
        Load(unit, {d});
        SoldierSkill& sk = *unit.skills->GetSkill(0);
        // Without a flight effect there is no object to move, and the flight would end at once
        // without a strike.
        sk.flyFxFullName = "fx_fly";
        sk.hitFxFullName = "fx_hit";
        sk.bootTime = 2;
        return sk;
    }
};

TEST_F(SkillFlightTest, StagesLaunchAtTheirDelaysWithRoundsOfTheirOwnAndStrikeAtTheStageSpeed)
{
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    Soldier& enemy = Placed(CampType::Black, 100000, {0, 10});
    SoldierSkill& sk = Shooter(unit, SkillData::SCOPE_SINGLE, 0, {0, 20, 0.3f, 25});
    const int32_t round = unit.round;
    unit.RunImmediate(sk.doSkillId);
    EXPECT_EQ(unit.round, round + 2);
    EXPECT_EQ(sk.multiSkillRound, 2);
    Step(3);
    EXPECT_EQ(Live("fx_fly").size(), 1u);
    Step(8); // past 0.3 s
    EXPECT_EQ(Live("fx_fly").size(), 2u);
    Step(6); // the first covered 10 at 20 a second
    EXPECT_EQ(enemy.attacker.Get(), &unit);
    EXPECT_EQ(Live("fx_fly").size(), 1u);
    // The second needs 10 / 25 = 0.4 s from its launch at 0.3 s.
    Step(10);
    EXPECT_TRUE(Live("fx_fly").empty());
}

TEST_F(SkillFlightTest, ATargetDyingInFlightGetsOnlyTheHitEffectWhereItStoodAndAFarTargetIsNeverReached)
{
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    Soldier& enemy = Placed(CampType::Black, 100000, {0, 10});
    enemy.flag = 1; // a general: its hit effect plays at every graphics level
    SoldierSkill& sk = Shooter(unit, SkillData::SCOPE_SINGLE, 20);
    unit.RunImmediate(sk.doSkillId);
    Step(5);
    // From here the flight keeps the last position it read, so it still flies on to z = 10.
    enemy.SetLife(0);
    Step(12);
    EXPECT_EQ(enemy.attacker.Get(), nullptr);
    const std::vector<GameObject*> hits = Live("fx_hit");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0]->transform().position().z, 10, 1e-4f);
    EXPECT_TRUE(Live("fx_fly").empty());

    enemy.SetLife(100);
    enemy.MoveTo({0, 100});
    enemy.MoveBody({0, 0, 100});
    Step(60);
    unit.RunImmediate(sk.doSkillId);
    // At speed 20 the flight covers about 50 of the 100 before its time limit ends it, with
    // neither a strike nor a hit effect.
    Step(74); // 2.5 s of flight is not enough for 100
    EXPECT_EQ(Live("fx_fly").size(), 1u);
    Step(2);
    EXPECT_TRUE(Live("fx_fly").empty());
    EXPECT_EQ(enemy.attacker.Get(), nullptr);
}

TEST_F(SkillFlightTest, AReleaseEndedInTheStartDelayLaunchesNothing)
{
    for (const bool stunned : {false, true})
    {
        SCOPED_TRACE(stunned);
        Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
        Placed(CampType::Black, 100000, {0, 10});
        SoldierSkill& sk = Shooter(unit, SkillData::SCOPE_SINGLE, 20);
        sk.sData->flyStart = 0.5f;
        sk.sData->breakableAfterPrepare = true; // else the release resists the stun
        unit.RunImmediate(sk.doSkillId);
        Step(6);
        // Lands inside the 0.5 s delay, so the flight wakes to a skill no longer running and
        // leaves before creating its effect.
        if (stunned)
            Apply(unit, B::stun, &unit, nullptr, 1000, 3000);
        Step(12);
        EXPECT_EQ(Live("fx_fly").size(), stunned ? 0u : 1u);
        Step(40);
        // Empties both camps so that the next case's shooter finds only its own enemy.
        level->player.clear();
        level->activeEnemy.clear();
    }
}

TEST_F(SkillFlightTest, ASweepingProjectileFliesAlongTheHeadingAndHaltsOnceItsColliderIsSwitchedOff)
{
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    Placed(CampType::Black, 100000, {5, 10});
    SoldierSkill& sk = Shooter(unit, SkillData::SCOPE_FLY_COLLIDER_BOX, 10);
    // The enemy stands at x = 5, so x stays 0 only if the heading is used.
    ai::Steer(unit).SetSmoothedHead({0, 1});
    unit.RunImmediate(sk.doSkillId);
    Step(10);
    const std::vector<GameObject*> flying = Live("fx_fly");
    ASSERT_EQ(flying.size(), 1u);
    const Vector3 p = flying[0]->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-4f); // along the heading, not towards the enemy
    EXPECT_GT(p.z, 2.5f);
    FlyBinder* binder = flying[0]->GetComponent<FlyBinder>();
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->Owner(), &unit);
    // The sweep's halt test reads the binder, so switching it off ends the flight before its time
    // is up.
    binder->enable = false;
    Step(2);
    EXPECT_TRUE(Live("fx_fly").empty());

    // A projectile with a lock other than a sweep's flies lock-free only after the assertion.
    LogCapture log;
    sk.sData->scopeType = SkillData::SCOPE_SINGLE;
    sk.sData->lockType = SkillData::LOCK_NONE;
    Step(60);
    unit.RunImmediate(sk.doSkillId);
    // The assertion logs and lets the flight go on; with no start delay it is reached inside
    // RunImmediate, so no step is needed.
    EXPECT_TRUE(log.Contains(LogType::Error, "assert failed only fly box can be lock-free."));
}

TEST_F(SkillFlightTest, AnArcWithAVerticalSpeedRisesAndComesDownAtTheTargetAlsoOnAStagesSpeed)
{
    struct Case
    {
        const char* what;
        float flySpeed;
        std::vector<float> flyInfo;
    };
    // A staged definition without a speed of its own solves its arc with the stage's speed.
    for (const Case& c : {Case{"plain", 20, {}}, Case{"staged", 0, {0, 20}}})
    {
        SCOPED_TRACE(c.what);
        Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
        Soldier& enemy = Placed(CampType::Black, 100000, {0, 10});
        SoldierSkill& sk = Shooter(unit, SkillData::SCOPE_SINGLE, c.flySpeed, c.flyInfo);
        // Covering 10 at speed 20 takes 0.5 s, and gravity is solved to bring the rise back to
        // launch height by then: 6 * 0.5 - 12 * 0.25 = 0.
        sk.flySpeedY = 6;
        unit.RunImmediate(sk.doSkillId);
        Step(8); // mid-flight: d / flySpeed is 0.5 s
        ASSERT_EQ(Live("fx_fly").size(), 1u);
        EXPECT_GT(Live("fx_fly")[0]->transform().position().y, 0.5f); // 6t - 12t² peaks at 0.75
        Step(6);
        ASSERT_EQ(Live("fx_fly").size(), 1u);
        EXPECT_NEAR(Live("fx_fly")[0]->transform().position().y, 0, 0.25f);
        Step(3);
        EXPECT_EQ(enemy.attacker.Get(), &unit);
        Step(60);
        level->player.clear();
        level->activeEnemy.clear();
    }
}
} // namespace
} // namespace zev
