/*
 * Runs skill releases frame by frame in a test level and checks their timing, what cuts them short
 * and what they hand back to the state that started them. Each test loads skills built by Strike
 * or Def into a unit, starts one by its doSkillId, and advances the level with Step, where 30
 * steps make one second. Checks sit a step or two on either side of the expected moment, so a
 * change in timing shows up as a failure. Tests about queued requests start the skill under a
 * parent state, which records the messages left over once the skill has ended.
 */
#include "battle/skills/skill_testing.h"
#include "battle/units/routine_ids.h"
#include "engine/base/log.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;
using R = RoutineId_Soldier;

constexpr int32_t ParentId = 90;

// read and parentDone are written by the parent state while the level steps. RunUnderParent clears
// read but not parentDone, so a test that runs a second parent must reset the flag itself, or its
// assertion would pass on the earlier run.
class SkillReleaseTest : public SkillTest
{
protected:
    void SetUp() override
    {
        SkillTest::SetUp();
        // Set after the base set-up, which the level comes from. The charge test switches to
        // another mode later, because halving is expected there.
        level->mode = LevelMode::PVE;
    }

    /// A single-target skill that strikes after hitTime.
    static Ref<SkillData> Strike(const std::string& name, int32_t triggerType, float triggerVal, float hitTime)
    {
        auto d = Def(name, triggerType, triggerVal);
        d->damFactor = 1;
        d->scopeType = SkillData::SCOPE_SINGLE;
        d->lockType = SkillData::LOCK_NEAREST;
        // Zero lets the hit land with the release; a positive time delays it and keeps the skill
        // in its play-out until then, which several tests use to hold a skill open.
        d->hitTime = hitTime;
        return d;
    }

    /// A parent state that pushes the skill as its child, then records what the child left in its box.
    void RunUnderParent(Soldier& unit, int32_t skillId)
    {
        read.clear();
        unit.Bind(
            ParentId,
            [this, &unit, skillId](int32_t, CoroutineBehaviour::Param) -> StateRoutine
            {
                StateYield child = unit.PushRunImmediate(ParentId, skillId, {});
                // The parent sleeps here until the child skill has ended, so the loop below sees
                // the box as the child left it, in the order a real parent state would read it.
                co_yield child;
                int32_t id = 0;
                CoroutineBehaviour::Param body;
                // Reads until the box is empty. The ids are only recorded and never run, so a
                // queued skill request has no effect of its own on the enemy.
                while (unit.GetMessage(ParentId, id, body))
                    read.push_back(id);
                parentDone = true;
            },
            true);
        unit.RunImmediate(ParentId);
    }

    std::vector<int32_t> read;
    bool parentDone = false;
};

TEST_F(SkillReleaseTest, AMinorSkillWaitsForTheRunningMainSkillAndASecondStartOfARunningSkillEndsAtOnce)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
    Load(unit, {Strike("main", SkillData::TRIGGER_QI, 10, 0.4f), Strike("minor", SkillData::TRIGGER_TIME, 5, 0)}, 0);
    SoldierSkill& main = *unit.skills->GetSkill(0);
    SoldierSkill& minor = *unit.skills->GetSkill(1);
    // The stamp changes when the skill is really released, which tells a waiting skill from one
    // that has gone off.
    const float minorStamp = minor.lastReleaseTime;
    unit.RunImmediate(main.doSkillId);
    unit.RunImmediate(main.doSkillId); // ends at once, the first run goes on
    EXPECT_TRUE(main.isPreparing);
    unit.RunImmediate(minor.doSkillId);
    // Twenty steps are about 0.67 s, still inside the main skill's preparation of 1 s.
    Step(20);
    EXPECT_EQ(minor.lastReleaseTime, minorStamp); // waits while the main skill prepares
    EXPECT_EQ(enemy.Hp(), 100000);
    // This makes 50 steps, about 1.67 s, past the main hit expected at 1.4 s, or step 42. It
    // leaves time for the waiting minor skill to go off too.
    Step(30); // 1 s of preparation, the hit 0.4 s later
    EXPECT_LT(enemy.Hp(), 100000);
    EXPECT_FALSE(main.routining);
    EXPECT_NE(minor.lastReleaseTime, minorStamp);
    EXPECT_FALSE(minor.routining); // nothing held it: done in its first step
}

TEST_F(SkillReleaseTest, RequestsDuringThePlayOutAreQueuedOnceAndAMainRequestCutsAMinorSkillShort)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
    // The minor skill's hit time of 1 s keeps it in its play-out while the requests below arrive.
    Load(unit,
         {Strike("main", SkillData::TRIGGER_QI, 10, 0), Strike("minor", SkillData::TRIGGER_TIME, 5, 1),
          Strike("other", SkillData::TRIGGER_TIME, 5, 0)},
         0);
    const SoldierSkill& main = *unit.skills->GetSkill(0);
    SoldierSkill& minor = *unit.skills->GetSkill(1);
    const SoldierSkill& other = *unit.skills->GetSkill(2);
    RunUnderParent(unit, minor.doSkillId);
    Step(3);
    // Three equal requests must leave a single entry in the box, as the expected list shows.
    for (int i = 0; i < 3; ++i)
        unit.Post(other.doSkillId);
    Step(3);
    EXPECT_TRUE(minor.routining);
    // Unlike the request for another minor skill, this one ends the running skill. It is queued
    // behind the earlier request, so the parent reads it second.
    unit.Post(main.doSkillId);
    Step(2);
    EXPECT_TRUE(parentDone);
    EXPECT_TRUE(minor.beInterrupted);
    EXPECT_EQ(read, (std::vector<int32_t>{other.doSkillId, main.doSkillId}));
    // Another 40 steps pass the 1 s at which the minor skill's hit was due. The main request was
    // only read by the parent, so any damage could come from the cut release alone.
    Step(40);
    EXPECT_EQ(enemy.Hp(), 100000); // the cut release's delayed hit never landed
}

TEST_F(SkillReleaseTest, AFloatUpInPreparationInterruptsWithoutAHitAndInThePlayOutEndsUnmarkedBothHandItOnFirst)
{
    struct Case
    {
        const char* what;
        int32_t floatAtFrame;
        bool interrupted;
        bool hit;
    };
    // Frame 10 is about 0.33 s, inside the 1 s preparation. Frame 32 is about 1.07 s, just after
    // the release, when the hit has been dealt but the boot time still holds the skill.
    for (const Case c : {Case{"preparing", 10, true, false}, Case{"playing out", 32, false, true}})
    {
        SCOPED_TRACE(c.what);
        Soldier& unit = Member(CampType::Red, 1000);
        Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
        Load(unit, {Strike("main", SkillData::TRIGGER_QI, 10, 0), Strike("minor", SkillData::TRIGGER_TIME, 5, 0)}, 0);
        SoldierSkill& main = *unit.skills->GetSkill(0);
        main.bootTime = 1; // holds the play-out
        RunUnderParent(unit, main.doSkillId);
        Step(c.floatAtFrame);
        // Posted before the float-up on purpose: the float-up must still come out first, so plain
        // arrival order would fail the check.
        unit.Post(unit.skills->GetSkill(1)->doSkillId);
        unit.Post(R::FloatUp, {Variant(2.0f)});
        Step(2);
        ASSERT_TRUE(parentDone);
        EXPECT_EQ(main.beInterrupted, c.interrupted);
        EXPECT_EQ(enemy.attacker.Get() == &unit, c.hit); // a hit, landed or missed, remembers its attacker
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read.front(), R::FloatUp);
        const bool interruptedText =
            std::any_of(popups.begin(), popups.end(),
                        [&unit](const Popup& p) { return p.unit == &unit && p.type == FightHUDInfoType::Interupted; });
        EXPECT_EQ(interruptedText, c.interrupted);
        // The next case creates its own pair. Without clearing, the units of this case would stay
        // in the level and could be picked as the nearest target.
        level->player.clear();
        level->activeEnemy.clear();
        popups.clear();
    }
}

TEST_F(SkillReleaseTest, TheReleaseDelayTheHitTimeAndTheHalvedChargeOfAHalfChargeLevel)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
    auto main = Strike("main", SkillData::TRIGGER_QI, 80, 0);
    main->delayReleaseSec = 0.5f;
    auto minor = Strike("minor", SkillData::TRIGGER_TIME, 5, 0.4f);
    Load(unit, {main, minor}, 0);
    SoldierSkill& sk = *unit.skills->GetSkill(0);
    unit.RunImmediate(sk.doSkillId);
    // The delay of 0.5 s is 15 steps: at 14 the preparation has not begun, at 16 it has.
    Step(14);
    EXPECT_FALSE(sk.isPreparing);
    Step(2);
    EXPECT_TRUE(sk.isPreparing);
    // The delay and the preparation take 1.5 s, or 45 steps; this brings the total to 56, so the
    // main skill is over before the minor one starts.
    Step(40);
    ASSERT_FALSE(sk.routining);

    SoldierSkill& m = *unit.skills->GetSkill(1);
    unit.RunImmediate(m.doSkillId);
    EXPECT_EQ(m.runningCnt, 2); // the delayed hit holds the play-out
    // The hit is due after 0.4 s, or 12 steps: 11 are too early, 13 are enough.
    Step(11);
    EXPECT_EQ(enemy.Hp(), 100000);
    Step(2);
    EXPECT_LT(enemy.Hp(), 100000);
    EXPECT_FALSE(m.routining);

    level->mode = LevelMode::PVE_HEROS;
    // With the delay left in, each round below would need 45 steps instead of the 35 it gets.
    sk.sData->delayReleaseSec = 0;
    std::vector<float> charges;
    // The trigger value is read after each release, so the first entry is already halved: 80 gives
    // 40, then 20, then 10, where it stays.
    for (int i = 0; i < 4; ++i)
    {
        unit.RunImmediate(sk.doSkillId);
        Step(35);
        charges.push_back(sk.TriggerValue());
    }
    EXPECT_EQ(charges, (std::vector<float>{40, 20, 10, 10}));
}

TEST_F(SkillReleaseTest, AnEnemyMainSkillGrowsTheUnitWhilePreparingAndAPlayerUnitNeverGrows)
{
    struct Case
    {
        CampType camp;
        float at36;
    };
    for (const Case c : {Case{CampType::Black, 1.2f}, Case{CampType::Red, 1.0f}})
    {
        Soldier& unit = Member(c.camp, 1000);
        // An opponent in the other camp gives the skill something to aim at in both cases.
        Member(c.camp == CampType::Red ? CampType::Black : CampType::Red, 100000, {0, 3});
        auto main = Strike("main", SkillData::TRIGGER_QI, 10, 0);
        main->prepareSec = 1.5f;
        Load(unit, {main}, 0);
        SoldierSkill& sk = *unit.skills->GetSkill(0);
        unit.RunImmediate(sk.doSkillId);
        Step(36); // 1.2 s: the peak at 80 % of the preparation
        EXPECT_NEAR(unit.transform().localScale().x, c.at36, 0.01f);
        // Step 44 is about 1.47 s, just before the preparation of 1.5 s ends, and the scale is
        // already on its way down. The small margin lets the player's unit pass, whose scale stays
        // at 1.
        Step(8);
        EXPECT_TRUE(sk.isPreparing);
        EXPECT_LT(unit.transform().localScale().x, c.at36 + 0.001f);
        // At step 46 the preparation is over and the scale must be back at exactly 1, with nothing
        // left over from the growth.
        Step(2);
        EXPECT_FALSE(sk.isPreparing);
        EXPECT_FLOAT_EQ(unit.transform().localScale().x, 1);
        level->player.clear();
        level->activeEnemy.clear();
    }
}

TEST_F(SkillReleaseTest, AMainSkillThatMayInterruptAnEnemyMainSkillSlowsTimeAndPreparesInRealTime)
{
    Soldier& unit = Member(CampType::Red, 1000);
    auto breaker = Strike("breaker", SkillData::TRIGGER_QI, 10, 0);
    // The stun makes this a skill that may interrupt; the slowdown depends on it and on an enemy
    // main skill being under way.
    breaker->debuffs.Add(B::stun);
    breaker->debuffs.Add(1000);
    breaker->debuffs.Add(1000);
    breaker->prepareSec = 1.5f;
    Load(unit, {breaker}, 0);
    Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
    Load(enemy, {Strike("big", SkillData::TRIGGER_QI, 10, 0)}, 0);
    // The enemy's main skill is only made to look busy, by listing the unit and giving its skill a
    // counter unit. It never runs, so nothing else disturbs the time scale.
    level->enemyMainSkilling.emplace_back(enemy);
    enemy.skills->MainSkill()->runningCnt = 1;
    SoldierSkill& sk = *unit.skills->GetSkill(0);
    unit.RunImmediate(sk.doSkillId);
    EXPECT_FLOAT_EQ(Time::timeScale(), LevelBehaviour::SLOW_SCALE);
    EXPECT_EQ(level->LastSlow().Get(), &unit);
    // The 1.5 s are 45 steps of real time, checked at 44 and 46. Counted in slowed time, the
    // preparation would still be going on at step 46.
    Step(44);
    EXPECT_TRUE(sk.isPreparing); // 1.5 s of real time, not of slowed game time
    Step(2);
    EXPECT_FALSE(sk.isPreparing);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(level->LastSlow().Get(), nullptr);
}

TEST_F(SkillReleaseTest, AStunnedReleaseSpendsNothingAndATargetThatIsNotAUnitIsLoggedAndIgnored)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
    Load(unit, {Strike("open", SkillData::TRIGGER_BEGIN, 0, 0)});
    SoldierSkill& sk = *unit.skills->GetSkill(0);
    Apply(unit, B::stun, &unit, nullptr, 1000, 500);
    unit.RunImmediate(sk.doSkillId);
    EXPECT_TRUE(sk.beInterrupted);
    EXPECT_FALSE(sk.routining);
    // A ready rate of 1 means the charge is still whole, so the skill can be released again below
    // without recharging.
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 1);
    Step(20);
    // The capture must exist before the release, since the error is logged while the release
    // starts.
    LogCapture log;
    // The handle points to the enemy's transform, not to the unit, which makes it a target of the
    // wrong kind.
    unit.RunImmediate(sk.doSkillId, {Variant(Handle<Transform>(enemy.transform()))});
    EXPECT_TRUE(log.Contains(LogType::Error, "the release's target is not a unit"));
    EXPECT_LT(enemy.Hp(), 100000); // aimed at the nearest enemy instead
    EXPECT_FLOAT_EQ(sk.ReadyRate(), 0);
}
TEST_F(SkillReleaseTest, TheAfterSkillTriggerIsHandedBackBeforeTheQueuedRequestsAndOnlyForTheFirstThreeSkills)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Member(CampType::Black, 100000, {0, 3});
    auto answer = Def("answer", SkillData::TRIGGER_TIME, 5);
    answer->releaseType = SkillData::RELEASE_TYPE_PASSIVE;
    Load(unit, {Strike("first", SkillData::TRIGGER_TIME, 5, 0.5f), answer,
                Strike("other", SkillData::TRIGGER_TIME, 5, 0), Strike("fourth", SkillData::TRIGGER_TIME, 5, 0.5f)});
    SoldierSkill& first = *unit.skills->GetAnySkill(0);
    const SoldierSkill& triggered = *unit.skills->GetAnySkill(1);
    const SoldierSkill& other = *unit.skills->GetAnySkill(2);
    SoldierSkill& fourth = *unit.skills->GetAnySkill(3);
    // A trigger that always answers the release of any skill with the passive one.
    auto param = std::make_shared<buffs::BuffTriggerParam>();
    // The passive skill answers through this trigger, whose owner is the first skill. The buff
    // below puts it on the unit, so it stays in place for all three runs.
    param->situations = {-8, -9, -10, -11};
    param->triggerSkillId = 1;
    first.triggerSituation = param;
    unit.skills->triggerMap[1] = 1;
    Apply(unit, B::trigger, &unit, &first, -(1000 * 10000), -1000);
    RunUnderParent(unit, first.doSkillId);
    Step(3);
    // The first skill's hit time of 0.5 s is 15 steps, so at step 3 it is still in its play-out
    // and this request is queued. The triggered skill comes later but must be read first.
    unit.Post(other.doSkillId);
    Step(15);
    ASSERT_TRUE(parentDone);
    EXPECT_EQ(read, (std::vector<int32_t>{triggered.doSkillId, other.doSkillId}));
    // Reset by hand, so that the next assertion speaks for the new run.
    parentDone = false;
    // The fourth skill also holds for 0.5 s, and 18 steps are enough to end it. The empty list
    // shows that no trigger was handed back.
    RunUnderParent(unit, fourth.doSkillId);
    Step(18);
    ASSERT_TRUE(parentDone);
    EXPECT_TRUE(read.empty());
    parentDone = false;
    // Running the first skill again rules out that the list above was empty because the trigger
    // had been used up.
    RunUnderParent(unit, first.doSkillId); // the trigger still answers the first skill
    Step(18);
    ASSERT_TRUE(parentDone);
    EXPECT_EQ(read, (std::vector<int32_t>{triggered.doSkillId}));
}

TEST_F(SkillReleaseTest, AStrategistsReleaseIsAnnouncedBeforeItAimsAlsoWhenItIsCutShortInPreparation)
{
    std::vector<std::string> announced;
    // Subscribed before the release, because the message is sent while the skill starts.
    bus->Subscribe(MsgDef::Notify_WiseSkill,
                   MsgAction::Bind(token, &announced,
                                   [&announced](const Variant& v)
                                   {
                                       const VariantList& p = v.AsList();
                                       announced.push_back(p[0].AsString() + (p[1].AsBool() ? " red" : " black"));
                                   }));
    Soldier& wise = Member(CampType::Red, 1000);
    wise.flag = 1048576;
    Member(CampType::Black, 100000, {0, 3});
    Load(wise, {Strike("fire", SkillData::TRIGGER_QI, 10, 0)}, 0);
    SoldierSkill& sk = *wise.skills->GetSkill(0);
    wise.RunImmediate(sk.doSkillId);
    // Checked with no step in between, so the announcement must come from the start of the release
    // itself, before the preparation has run.
    EXPECT_EQ(announced, (std::vector<std::string>{"fire red"}));
    // The stun arrives while the skill prepares and ends it within two steps, after the
    // announcement has already gone out.
    Apply(wise, B::stun, &wise, nullptr, 1000, 1000);
    Step(2);
    EXPECT_TRUE(sk.beInterrupted);
    EXPECT_FALSE(sk.routining);
}
} // namespace
} // namespace zev
