/*
 * Pins the rules by which a soldier's skills charge, become ready, are released and reach other
 * units. Each case builds units with Member, gives them definitions through Load, drives them by
 * direct calls, hits, buffs or broadcasts, and then reads the SoldierSkill objects. Skills are
 * indexed in the order of the definitions given to Load. A ReadyRate of 1 means ready, and
 * BeginRelease is the step that spends whatever made the skill ready.
 */
#include "battle/combat/soldier_damage.h"
#include "battle/skills/skill_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier_life.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;
using R = RoutineId_Soldier;

class SoldierSkillTest : public SkillTest
{
protected:
    // Gives the skill at index 0, also in cases that load several. It dereferences without a
    // check, so Load must have run for the unit first.
    SoldierSkill& Only(Soldier& unit) { return *unit.skills->GetSkill(0); }
};

TEST_F(SoldierSkillTest, AFullChargeIgnoresEveryGainWhileBelowTheCapANegativeGainMayGoBelowZero)
{
    Soldier& unit = Member(CampType::Red, 100);
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 100)}, 0, 250);
    SoldierSkill& sk = Only(unit);
    EXPECT_FLOAT_EQ(sk.RageVal(), 100); // InitQi above the cap gives the cap
    // A skill at its cap ignores a loss as well as a gain, so the charge stays at 100 instead of
    // falling to 70.
    sk.AddQi(-30);
    EXPECT_FLOAT_EQ(sk.RageVal(), 100);
    // This has to come before the next loss: at the cap the -5 would be ignored. The result of -5,
    // not 95, shows that the charge was emptied to 0 here.
    sk.LoseHeart();
    sk.AddQi(-5);
    EXPECT_FLOAT_EQ(sk.RageVal(), -5);
    // The rate is held at 0 for a negative charge instead of going to -0.05.
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 0);
    // -5 + 200 would be 195; the sum is cut to the cap of 100.
    sk.AddQi(200);
    EXPECT_FLOAT_EQ(sk.RageVal(), 100);
}

TEST_F(SoldierSkillTest, ChargeGainsFollowTheOwnersFactors)
{
    Soldier& unit = Member(CampType::Red, 1000);
    unit.fightData->qiRoundFactor = 4;
    unit.secPerAtk = 1.5f;
    unit.fightData->qiDamFactor = 2;
    unit.fightData->qiKillFactor = 7;
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 100)}, 0);
    // The round's charge is the round factor times the seconds per attack: 4 × 1.5 = 6.
    life::IncRound(unit, true);
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 6);
    unit.skills->AccQiByDamage(50); // 2 × 100 × 50 / 1000
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 16);
    // The kill factor is added as it stands, without scaling by the cap or by life: 16 + 7 = 23.
    unit.skills->AccQiByEnemyDead();
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 23);
}

TEST_F(SoldierSkillTest, HitsKillsAndGradesInTheFightReachTheSkills)
{
    Soldier& general = Member(CampType::Red, 1000);
    general.flag = 1; // a general
    general.fightData->qiKillFactor = 7;
    Soldier& defender = Member(CampType::Black, 1000000); // survives every hit
    defender.fightData->qiDamFactor = 2;
    Load(general, {Def("main", SkillData::TRIGGER_QI, 100)}, 0);
    Load(defender, {Def("main", SkillData::TRIGGER_QI, 100), Def("hurt", SkillData::TRIGGER_HURT, 0.5f)}, 0);

    // One attack is not relied on to charge the defender, so up to 20 are tried and the loop stops
    // at the first that does. The amount depends on the damage dealt, hence the check for more
    // than 0 and not for an exact value.
    for (int i = 0; i < 20 && skills::RageVal(defender) == 0; ++i)
        (void)combat::DoHitByAttack(defender, general);
    EXPECT_GT(skills::RageVal(defender), 0); // charge from the damage taken
    EXPECT_GT(defender.skills->GetSkill(1)->hurt, 0);

    Soldier& victim = Member(CampType::Black, 10);
    // 100 damage against 10 life makes this single hit a kill. The exact 7 also shows that the
    // attacks dealt above gave the general no charge of its own.
    combat::DecHp(victim, 100, Soldier::HitDamType::Normal, &general);
    EXPECT_FLOAT_EQ(skills::RageVal(general), 7); // the kill charge of a general

    general.maxGrade = 2;
    combat::GradeUp(general, 1);
    EXPECT_EQ(general.skills->nowGrade, 1);
    combat::GradeClear(general);
    EXPECT_EQ(general.skills->nowGrade, 0);
}

TEST_F(SoldierSkillTest, ReadyOnlyAtAFullRateAndBlockedByStunOrSilence)
{
    Soldier& unit = Member(CampType::Red, 100);
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 1), Def("round", SkillData::TRIGGER_ROUND, 1)}, 0);
    SoldierSkill& sk = Only(unit);
    // The charge is written directly, bypassing AddQi. With a cap of 1 the charge equals the rate,
    // so this checks that 0.9999 is not rounded up to ready.
    sk.rageVal = 0.9999f;
    EXPECT_FALSE(sk.IsReady());
    sk.rageVal = 1;
    EXPECT_TRUE(sk.IsReady());
    Apply(unit, B::silence, &unit, nullptr, 1000, 5000);
    EXPECT_TRUE(sk.canNotSkill());
    EXPECT_FALSE(unit.skills->GetSkill(1)->canNotSkill()); // a skill of every attack is not silenced
    // The silence has to go before the stun is applied, or the first skill would still be blocked
    // by it and the check would prove nothing about the stun.
    unit.buff->Terminate();
    Apply(unit, B::stun, &unit, nullptr, 1000, 5000);
    EXPECT_TRUE(sk.canNotSkill());
    EXPECT_TRUE(unit.skills->GetSkill(1)->canNotSkill());
}

TEST_F(SoldierSkillTest, ReachCountsOnlyForSkillsThatTargetEnemies)
{
    Soldier& unit = Member(CampType::Red, 100, {0, 0});
    Soldier& enemy = Member(CampType::Black, 100, {0, 10});
    // One row of the reach table: the skill's distance, its damage factor, and whether the
    // distance check should pass with the enemy 10 ahead.
    struct Case
    {
        float effectDist;
        float damFactor;
        bool ready;
    };
    // A distance of 5 falls short of the enemy and 10 reaches it. A distance of 0 or -1 sets no
    // limit, and a damage factor of 0 takes the skill out of the check, so 5 passes there.
    for (const Case c : {Case{5, 1, false}, Case{0, 1, true}, Case{-1, 1, true}, Case{5, 0, true}, Case{10, 1, true}})
    {
        auto def = Def("s", SkillData::TRIGGER_BEGIN, 0);
        def->effectDist = c.effectDist;
        def->damFactor = c.damFactor;
        // Loading again replaces the earlier skills, so index 0 is this round's definition. The
        // skill is fetched anew each time and no reference is kept across a Load.
        Load(unit, {def});
        EXPECT_EQ(Only(unit).IsDistReady(), c.ready) << c.effectDist << " " << c.damFactor;
    }
    enemy.MoveTo({0, 5.4f}); // its body reaches into the box 5 ahead
    EXPECT_TRUE(Only(unit).IsDistReady());
}

TEST_F(SoldierSkillTest, ReadingARateChangesNothingAndAReleaseSpendsAOneShotTriggerOnce)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Soldier& ally = Member(CampType::Red, 1000);
    Load(unit, {Def("open", SkillData::TRIGGER_BEGIN, 0), Def("low", SkillData::TRIGGER_HP_LOW_THAN, 30),
                Def("team", SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN, 0.3f),
                Def("first", SkillData::TRIGGER_TEAM_FIRST_DEAD, 0)});
    // Both thresholds are met: the unit has 290 of 1000, 29 % against 30, and the team has 580 of
    // 2000, 0.29 against 0.3. The single trigger takes a percentage, the team trigger a fraction.
    unit.SetLife(290); // below 30 % of its base life
    ally.SetLife(290);
    ally.oriFightData->totalLife = 1000;
    unit.oriFightData->totalLife = 1000;
    bus->Broadcast(MsgDef::Notify_TeamFirstDead, Variant(static_cast<int32_t>(CampType::Black)));
    EXPECT_EQ(unit.skills->GetSkill(3)->firstDead, 0); // the other camp's first death
    bus->Broadcast(MsgDef::Notify_TeamFirstDead, Variant(static_cast<int32_t>(CampType::Red)));
    // If the next draw is the same before and after the 20 reads, ReadyRate took nothing from the
    // random stream. A rate of 1 on every pass also shows that reading does not use up a one-shot
    // trigger.
    const float before = PeekDraw();
    for (int32_t read = 0; read < 5; ++read)
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(unit.skills->GetSkill(i)->ReadyRate(), 1) << i;
    EXPECT_FLOAT_EQ(PeekDraw(), before);
    for (int32_t i = 0; i < 4; ++i)
    {
        SoldierSkill& sk = *unit.skills->GetSkill(i);
        // Life is still at 29 %, so the low-life conditions still hold afterwards. The rate of 0
        // therefore comes from the trigger being spent.
        sk.BeginRelease();
        EXPECT_FLOAT_EQ(sk.ReadyRate(), 0) << i;
    }
    bus->Broadcast(MsgDef::Notify_TeamFirstDead, Variant(static_cast<int32_t>(CampType::Red)));
    EXPECT_EQ(unit.skills->GetSkill(3)->firstDead, -1); // used, never back
}

TEST_F(SoldierSkillTest, TheHurtTriggerCountsWholeStepsAndTheyAreTakenWithTheRelease)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("hurt", SkillData::TRIGGER_HURT, 0.5f)});
    SoldierSkill& sk = Only(unit);
    // 400 of 1000 is 0.4, less than one step of 0.5. A part of a step counts for nothing, so the
    // rate is 0 and not 0.8.
    unit.skills->AccHurt(400);
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 0);
    unit.skills->AccHurt(1100); // 1500 of 1000 at 0.5 a step: three steps
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 1);
    EXPECT_EQ(sk.gradeUp, 0);
    // The steps become grades only here, which is why gradeUp was still 0 while the skill was
    // ready. The 1500 damage is exactly three steps of 500, so hurt ends at 0.
    sk.BeginRelease();
    EXPECT_EQ(sk.gradeUp, 3);
    EXPECT_FLOAT_EQ(sk.hurt, 0);
}

TEST_F(SoldierSkillTest, ATimedSkillWithoutARowIsReadyAtOnceAndDrawsItsCooldownWhenReleased)
{
    // Only "timed" gets a row. Its entry of 1 spreads the 4 second cooldown by one second either
    // way, hence the range of 3 to 5 below.
    UseSkillRows({{"skill__timed", {{44, "1"}}}});
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("timed", SkillData::TRIGGER_TIME, 4), Def("bare", SkillData::TRIGGER_TIME, 4)});
    SoldierSkill& withRow = *unit.skills->GetSkill(0);
    SoldierSkill& bare = *unit.skills->GetSkill(1);
    EXPECT_FLOAT_EQ(bare.cooldownSec, 0);
    EXPECT_FLOAT_EQ(bare.ReadyRate(), 1);
    EXPECT_GE(withRow.cooldownSec, 3);
    EXPECT_LE(withRow.cooldownSec, 5);
    // Without a row the skill starts with no cooldown, so the first wait begins with this release.
    bare.BeginRelease();
    EXPECT_FLOAT_EQ(bare.cooldownSec, 4); // no spread without a row
    Step(10);
    EXPECT_LT(bare.ReadyRate(), 1);
}

TEST_F(SoldierSkillTest, AShortPresentationRowKeepsItsDefaultsAndIsReportedOnce)
{
    UseSkillRows({{"skill__short", {{0, "act_prepare"}, {8, "act_skill"}, {21, "fx_hit"}}}}, 22);
    // The capture has to exist before Load, because the short row is reported while the skills are
    // being loaded.
    LogCapture log;
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("short", SkillData::TRIGGER_QI, 100)});
    SoldierSkill& sk = Only(unit);
    EXPECT_EQ(sk.prepareActionFullName, "act_prepare");
    EXPECT_EQ(sk.actionFullName, "act_skill");
    EXPECT_EQ(sk.hitFxFullName, "fx_hit");
    EXPECT_FLOAT_EQ(sk.pushDieDist, 3);
    EXPECT_FLOAT_EQ(sk.flyLifeSec, 2.5f);
    EXPECT_EQ(sk.aniId, 20);
    EXPECT_EQ(sk.prepareAniId, 30);
    // Matches are counted over the whole log, since a plain search for the text would not notice a
    // second report.
    int32_t reports = 0;
    for (const auto& [type, text] : log.entries)
        reports += text.find("skill_res row has 22 of 44 columns") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "skillName: short solider: "));
}

TEST_F(SoldierSkillTest, SpecialEntriesBecomeParametersAndFlags)
{
    Soldier& unit = Member(CampType::Red, 1000);
    // The first list is read in groups of four, the second in groups of three. Positive amounts
    // here are thousandths, so 1500 gives 1.5 and 500 gives 0.5; negative ones are whole units
    // without their sign, so -4 gives 4 seconds and -3 a distance of 3.
    auto def =
        Def("s", SkillData::TRIGGER_BEGIN, 0, {1, B::gradeUp, 0, 0, 1, B::saf, 1500, 0, 1, B::reviveOnDead, -4, 0},
            {B::push, 500, 200, B::pushParam, -3, 1, B::skillDamAmp, 2000, 16, B::skillDamAmpParam, 300, 0, B::decAtk,
             -10, -1});
    Load(unit, {def});
    SoldierSkill& sk = Only(unit);
    const SkillSpecParam& p = sk.SpecParams().Param();
    EXPECT_EQ(p.hitType, buffs::HitReactionType::CirclePush);
    EXPECT_FLOAT_EQ(p.hitReactionP, 0.5f);
    EXPECT_FLOAT_EQ(p.pushSec, 0.2f);
    EXPECT_FLOAT_EQ(p.pushDist, 3);
    EXPECT_EQ(p.damAmpMask, 16);
    EXPECT_FLOAT_EQ(p.damAmpFactor, 2);
    EXPECT_FLOAT_EQ(p.damAmpParam1, 0.3f);
    EXPECT_EQ(sk.gradeType, SoldierSkill::GradeType::Up);
    EXPECT_FLOAT_EQ(sk.gradeUpP, 1); // 0 means certain
    // These two land on the unit itself, and already at Load: nothing has been released yet.
    EXPECT_FLOAT_EQ(unit.summonFactor, 1.5f);
    EXPECT_FLOAT_EQ(unit.autoReviveSec, 4);
    EXPECT_TRUE(sk.canInterruptEnemy);
    EXPECT_TRUE(sk.hasDebuffHalo);
}

TEST_F(SoldierSkillTest, AnOpeningSkillsHaloGivesLaterEnemiesItsLastingAbilityDebuffs)
{
    Soldier& unit = Member(CampType::Red, 1000);
    // The last number of a debuff entry is its duration. -1 makes it lasting, which the halo
    // passes on; 3000 makes it a timed one, which it does not.
    Load(unit, {Def("halo", SkillData::TRIGGER_BEGIN, 0, {}, {B::decAtk, -10, -1, B::decHit, -10, 3000})});
    Soldier& late = Member(CampType::Black, 1000);
    Soldier& friendly = Member(CampType::Red, 1000);
    // The halo works on the creation message, not on Load, so units that appear later are reached
    // when they are announced.
    bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(late)));
    bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(friendly)));
    EXPECT_TRUE(late.buff->IsEnabled(B::decAtk));
    EXPECT_FALSE(late.buff->IsEnabled(B::decHit)); // not a lasting one
    EXPECT_FALSE(friendly.buff->IsEnabled(B::decAtk));
    unit.skills->Clear();
    Soldier& later = Member(CampType::Black, 1000);
    bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(later)));
    EXPECT_FALSE(later.buff->IsEnabled(B::decAtk)); // an inactive skill no longer listens
}

TEST_F(SoldierSkillTest, AReleaseIsNotPostedWhileTheReleaseRoutineRunsButAFirstPostIs)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("s", SkillData::TRIGGER_BEGIN, 0)});
    SoldierSkill& sk = Only(unit);
    // Set by hand to stand for a release in progress. The empty message box below shows that
    // ToRelease posts nothing in that state.
    sk.routining = true;
    sk.ToRelease();
    EXPECT_TRUE(unit.routines().at(R::Skill)->msgBox.empty());
    // Starting the routine directly goes around the check in ToRelease, so the routine has to test
    // the flag itself.
    unit.RunImmediate(R::Skill);
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 1); // a run started while one runs ends at once and spends nothing
    sk.routining = false;
    unit.RunImmediate(R::Skill);        // nothing to play or wait for: the release ends in its first step
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 0); // and took the opening trigger
    EXPECT_FALSE(sk.routining);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SoldierSkillTest, ASkillBreakingDebuffMayInterruptARunningEnemyMainSkillOnlyForThePlayer)
{
    level->mode = LevelMode::PVE;
    Soldier& unit = Member(CampType::Red, 1000);
    // Starts fully charged, 10 of 10. The stun among its debuffs is what makes canInterruptEnemy
    // true.
    Load(unit, {Def("breaker", SkillData::TRIGGER_QI, 10, {}, {B::stun, 1000, 1000})}, 0, 10);
    Soldier& enemy = Member(CampType::Black, 1000, {0, 3});
    Load(enemy, {Def("big", SkillData::TRIGGER_QI, 10)}, 0);
    level->enemyMainSkilling.emplace_back(enemy);
    SoldierSkill& sk = Only(unit);
    ASSERT_TRUE(sk.canInterruptEnemy);
    EXPECT_FALSE(sk.MayInterruptEnemyMainSkill()); // its main skill does not run
    // Being on the level's list is not enough: the enemy's main skill must also have a running
    // count above 0.
    enemy.skills->MainSkill()->runningCnt = 1;
    EXPECT_TRUE(sk.MayInterruptEnemyMainSkill());
    EXPECT_TRUE(skills::CanInterruptEnemyMainSkillRightNow(unit));
    level->mode = LevelMode::PVP;
    EXPECT_FALSE(sk.MayInterruptEnemyMainSkill());
    level->mode = LevelMode::PVE;
    // The mode is PVE again and the running count is still 1, so only the enemy's death can turn
    // the answer to false.
    enemy.SetLife(0);
    EXPECT_FALSE(sk.MayInterruptEnemyMainSkill());
    EXPECT_TRUE(level->enemyMainSkilling.empty()); // the dead are taken off the list
}
} // namespace
} // namespace zev
