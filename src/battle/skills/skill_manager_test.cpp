/*
 * Loads small skill sets onto units through the shared fixture and checks what the skill manager
 * decides from them: which skill replaces an attack or follows a combo, where charge goes, and
 * which releases are posted. GetRoundSkillId and GetPoundSkillId count as they answer, so the
 * order and number of calls is part of each test. Posted releases are read from the message box of
 * a routine that never empties it, and expected ids are written as R::Skill plus an index.
 */
#include "battle/skills/skill_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/skills/soldier_parts.h"
#include "battle/units/routine_ids.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;
using R = RoutineId_Soldier;

class SkillManagerTest : public SkillTest
{
};

TEST_F(SkillManagerTest, RoundSkillsReplaceEveryNthAttackAndTakeTurns)
{
    struct Case
    {
        std::vector<float> values;
        std::map<int32_t, int32_t> fires; ///< attack number -> routine id; other attacks give -1
    };
    // The count starts again after each firing and the turn passes to the next skill. With values
    // 2 and 3 the firings fall on attack 2, then 2 + 3 = 5, 5 + 2 = 7 and 7 + 3 = 10.
    const std::vector<Case> cases = {
        {{3}, {{3, R::Skill}, {6, R::Skill}, {9, R::Skill}}},
        {{2, 3}, {{2, R::Skill}, {5, R::Skill + 1}, {7, R::Skill}, {10, R::Skill + 1}}},
    };
    for (const Case& c : cases)
    {
        // Each case takes its own unit, so attacks counted for one case cannot shift the next.
        Soldier& unit = Member(CampType::Red, 100);
        std::vector<Ref<SkillData>> defs;
        for (float v : c.values)
            defs.push_back(Def("round", SkillData::TRIGGER_ROUND, v));
        Load(unit, defs);
        for (int32_t attack = 1; attack <= 10; ++attack)
        {
            const auto it = c.fires.find(attack);
            EXPECT_EQ(unit.skills->GetRoundSkillId(), it == c.fires.end() ? -1 : it->second)
                << "attack " << attack << " with " << c.values.size() << " skills";
        }
    }
}

TEST_F(SkillManagerTest, PoundSkillsCountFinishedCombos)
{
    Soldier& unit = Member(CampType::Red, 100);
    Load(unit, {Def("a", SkillData::TRIGGER_QI, 100), Def("b", SkillData::TRIGGER_POUND, 2)});
    EXPECT_EQ(unit.skills->GetRoundSkillId(), -1);
    // Each call stands for one finished combo: with a value of 2 the second call fires and the
    // third begins a new count.
    EXPECT_EQ(unit.skills->GetPoundSkillId(), -1);
    EXPECT_EQ(unit.skills->GetPoundSkillId(), R::Skill + 1);
    EXPECT_EQ(unit.skills->GetPoundSkillId(), -1);
}

TEST_F(SkillManagerTest, AGradedUnitSharesRoutineIdsAcrossGradesAndKeepsItsChargeOnAGradeChange)
{
    Soldier& unit = Member(CampType::Red, 100);
    unit.maxGrade = 1;
    std::vector<Ref<SkillData>> defs;
    // Indices 0 to 2 get grade 0 and 3 to 5 grade 1; each grade opens with a charge skill, s0 and
    // s3.
    for (int32_t i = 0; i < 6; ++i)
    {
        defs.push_back(Def("s" + std::to_string(i), i % 3 == 0 ? SkillData::TRIGGER_QI : SkillData::TRIGGER_TIME, 100));
        defs.back()->grade = i / 3;
    }
    Load(unit, defs, 0, 40);
    ASSERT_EQ(unit.skills->Count(), 3);
    // Index 4 is s4, the second skill of grade 1: 4 - 3 = 1, so it answers to the same routine id
    // as s1.
    EXPECT_EQ(unit.skills->GetAnySkill(4)->SkillId(), R::Skill + 1);
    EXPECT_EQ(unit.skills->GetSkill(0)->Name(), "s0");
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 40);
    unit.skills->SetGrade(1);
    ASSERT_EQ(unit.skills->Count(), 3);
    EXPECT_EQ(unit.skills->GetSkill(0)->Name(), "s3");
    EXPECT_TRUE(unit.skills->GetSkill(0)->isActive);
    EXPECT_FALSE(unit.skills->GetAnySkill(0)->isActive);
    EXPECT_FLOAT_EQ(unit.skills->GetSkill(0)->RageVal(), 40); // the charge goes with the grade
    // Setting the grade already in force must leave the charge as it is.
    unit.skills->SetGrade(1);
    EXPECT_FLOAT_EQ(unit.skills->GetSkill(0)->RageVal(), 40);
    EXPECT_TRUE(unit.IsBound(R::Skill));
}

TEST_F(SkillManagerTest, AGeneralsTriggerBuffNamesItsSkillByNumberAndGetsAPassiveCopy)
{
    Soldier& unit = Member(CampType::Red, 100);
    unit.gameObject().name = "wujiang_K";
    // K0's trigger: mask1 = 1 (took damage), mask2 = skill 2 in bits 27 to 30; stored negated.
    const int32_t mask2 = 2 << 27;
    // Order matters here: the trigger names number 2, which is K2, and its passive copy goes
    // behind the three definitions, at index 3.
    Load(unit, {Def("K0", SkillData::TRIGGER_QI, 100, {1, B::triggerParam, -1, -mask2}),
                Def("K1", SkillData::TRIGGER_TIME, 5), Def("K2", SkillData::TRIGGER_TIME, 5)});
    ASSERT_EQ(unit.skills->AllCount(), 4);
    SoldierSkill* copy = unit.skills->GetAnySkill(3);
    EXPECT_EQ(copy->Name(), "K2");
    EXPECT_EQ(copy->releaseType(), SkillData::RELEASE_TYPE_PASSIVE);
    EXPECT_EQ(unit.skills->triggerMap.at(2), 3);
    EXPECT_EQ(unit.skills->GetTriggerSkillIdAndPrepare(2), R::Skill + 3);
    EXPECT_TRUE(skills::IsSkillMsg(unit, R::Skill + 3));
    EXPECT_TRUE(skills::IsSkillMsg(unit, R::Skill));
    EXPECT_FALSE(skills::IsSkillMsg(unit, R::Skill - 1));
    // K1 is loaded but no trigger names it, and number 9 has no skill at all; both give -1.
    EXPECT_EQ(unit.skills->GetTriggerSkillIdAndPrepare(1), -1);
    EXPECT_EQ(unit.skills->GetTriggerSkillIdAndPrepare(9), -1);
    EXPECT_EQ(unit.skills->GetOriginSkillId(*unit.skills->GetAnySkill(2)), 2);
}

TEST_F(SkillManagerTest, ATriggerNumberNamingNoSkillFiresNothing)
{
    Soldier& unit = Member(CampType::Red, 100);
    // One definition is loaded, so number 7 matches nothing: the skill keeps -1 as its trigger
    // index and the map gets no entry.
    Load(unit, {Def("a", SkillData::TRIGGER_QI, 100, {1, B::triggerParam, -1, -(7 << 27)})});
    EXPECT_EQ(unit.skills->GetSkill(0)->SkillITriggerByBuff(), -1);
    EXPECT_TRUE(unit.skills->triggerMap.empty());
}

TEST_F(SkillManagerTest, SkillDamageGoesToTheIndexOfTheNamesLastDigitOrIsAppended)
{
    Soldier& unit = Member(CampType::Red, 100);
    unit.skills->UpSkillDamage("K1", 10);
    unit.skills->UpSkillDamage("K5", 7);
    unit.skills->UpSkillDamage("K", 99);
    // The list holds three zeros before the first call. K1 adds 10 at index 1; 5 lies past the
    // end, so its 7 is appended and lands at index 3; the name without a digit adds nothing.
    EXPECT_EQ(skills::GetSkillDamage(unit), (std::vector<int64_t>{0, 10, 0, 7}));
}

TEST_F(SkillManagerTest, TheMainSkillIsNeitherARoundNorAPoundSkillAndStartsWithItsCappedCharge)
{
    Soldier& unit = Member(CampType::Red, 100);
    Load(unit, {Def("a", SkillData::TRIGGER_ROUND, 2)}, 0, 50);
    EXPECT_EQ(unit.skills->MainSkill(), nullptr);
    // The requested 500 is cut to the skill's trigger value of 100.
    Load(unit, {Def("a", SkillData::TRIGGER_QI, 100)}, 0, 500);
    ASSERT_NE(unit.skills->MainSkill(), nullptr);
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 100);
    // Only index 0 exists, so main id 3 leaves the unit without a main skill, and the one from the
    // load before is gone.
    Load(unit, {Def("a", SkillData::TRIGGER_QI, 100)}, 3, 50);
    EXPECT_EQ(unit.skills->MainSkill(), nullptr);
}

TEST_F(SkillManagerTest, ChargeIsDroppedWhileImmunityCoversRage)
{
    Soldier& unit = Member(CampType::Red, 100);
    Load(unit, {Def("a", SkillData::TRIGGER_QI, 100)}, 0);
    unit.skills->AddQi(10);
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 10);
    // Bit 20 of the immunity mask covers rage changes (value stored negated).
    Apply(unit, B::immune, &unit, nullptr, -static_cast<float>(1 << 20), 5000);
    ASSERT_TRUE(unit.buff->immune().ImmuneRage());
    // This call must add nothing: 10 + 5 gives the 15 expected below, where a counted call would
    // give 25. SetMainQ adds its value to the charge and does not replace it.
    unit.skills->AddQi(10);
    skills::SetMainQ(unit, 5); // the unit's own pass-through is not the manager's forwarding
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 15);
}

// Runs for ever and takes no message out, so whatever is posted to it stays in its box in order of
// arrival. Tests bind it under id 99 and then list or count the box.
StateRoutine ListeningRoutine(int32_t, CoroutineBehaviour::Param)
{
    for (;;)
        co_yield StateYield::NextFrame();
}

TEST_F(SkillManagerTest, UpdatePostsReadySkillsButNotTheMainSkillUnlessItReleasesByItself)
{
    Soldier& unit = Member(CampType::Red, 100);
    // Both skills are ready from the load on; the main one starts with all 10 of the charge it
    // needs.
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 10), Def("open", SkillData::TRIGGER_BEGIN, 0)}, 0, 10);
    // Static, so the lambda below can use it without a capture.
    static constexpr int32_t listener = 99;
    unit.Bind(listener, &ListeningRoutine, true);
    unit.RunImmediate(listener);
    auto posted = [&unit]
    {
        std::vector<int32_t> ids;
        for (const auto& m : unit.routines().at(listener)->msgBox)
            ids.push_back(m.id);
        return ids;
    };
    unit.skills->Update();
    EXPECT_EQ(posted(), (std::vector<int32_t>{R::Skill + 1}));
    unit.autoReleaseMainSkill = true;
    unit.skills->Update();
    // The first update's entry is still in the box; the second update added R::Skill and R::Skill
    // + 1, in the order of the skills.
    EXPECT_EQ(posted(), (std::vector<int32_t>{R::Skill + 1, R::Skill, R::Skill + 1}));
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SkillManagerTest, AnAutomaticReleaseWaitsForAnEnemyInReach)
{
    Soldier& unit = Member(CampType::Red, 100, {0, 0});
    Soldier& enemy = Member(CampType::Black, 100, {0, 10});
    auto def = Def("open", SkillData::TRIGGER_BEGIN, 0);
    def->effectDist = 5;
    def->damFactor = 1;
    Load(unit, {def});
    unit.Bind(99, &ListeningRoutine, true);
    unit.RunImmediate(99);
    const auto& box = unit.routines().at(99)->msgBox;
    // The bound lies 0.5 beyond effectDist and is itself out of reach: 5.5 posts nothing, 5.4
    // does. The -5.4 shows that reach holds on the other side of the unit too.
    for (const float y : {10.0f, 5.5f, 5.4f, -5.4f})
    {
        enemy.MoveTo({0, y});
        const size_t before = box.size();
        unit.skills->Update();
        EXPECT_EQ(box.size() - before, unit.skills->GetSkill(0)->IsDistReady() ? 1u : 0u) << y;
        EXPECT_EQ(box.size() - before, std::abs(y) < 5.5f ? 1u : 0u) << y;
    }
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SkillManagerTest, FightPowerTakesTheSkillsDamageAndTheShareOfAttacksTheyReplace)
{
    Soldier& unit = Member(CampType::Red, 100);
    unit.oriFightData->_atk = 1000;
    unit.oriFightData->isPhyAtk = true;
    unit.secPerAtk = 2;
    auto main = Def("main", SkillData::TRIGGER_QI, 100);
    main->damFactor = 3;
    auto round = Def("round", SkillData::TRIGGER_ROUND, 4);
    round->damFactor = 2;
    Load(unit, {main, round}, 0);
    float p = 0;
    float m = 0;
    float dt = 0;
    // ComputeDps overwrites its outputs, so p is 3 * 1000 / 10 = 300 and no running sum.
    unit.skills->GetSkill(0)->ComputeDps(p, m, dt);
    EXPECT_FLOAT_EQ(dt, 10); // a charge skill's period
    EXPECT_FLOAT_EQ(p, 300);
    EXPECT_FLOAT_EQ(m, 0);
    // The period is 4 attacks of 2 seconds, so 2 * 1000 / 8 = 250.
    unit.skills->GetSkill(1)->ComputeDps(p, m, dt);
    EXPECT_FLOAT_EQ(dt, 8);
    EXPECT_FLOAT_EQ(p, 250);
    float pDps = 400;
    float mDps = 0;
    // pDps goes in as the 400 of plain attacks. The skills add 300 + 250 and three quarters of the
    // 400 remain, 850 in all.
    unit.skills->AjustFCWithSkill(0, 0, pDps, mDps);
    EXPECT_FLOAT_EQ(pDps, 550 + 3 * 400.0f / 4); // one attack in four is the round skill's
    EXPECT_FLOAT_EQ(mDps, 0);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SkillManagerTest, AFramesTickSharesEachCampsBodiesUntilTheNextFrameAPostedReleaseOrAChangedCamp)
{
    Soldier& a = Member(CampType::Red, 100, {0, 0});
    Soldier& b = Member(CampType::Red, 100, {0, 0});
    Soldier& enemy = Member(CampType::Black, 100, {0, 10});
    for (Soldier* unit : {&a, &b})
    {
        auto def = Def("open", SkillData::TRIGGER_BEGIN, 0);
        def->effectDist = 5;
        def->damFactor = 1;
        Load(*unit, {def});
        unit->Bind(99, &ListeningRoutine, true);
        unit->RunImmediate(99);
    }
    // Runs one frame tick and returns how many releases it added; the box keeps older posts, so
    // only the difference counts.
    const auto posts = [](Soldier& unit)
    {
        const size_t before = unit.routines().at(99)->msgBox.size();
        unit.skills->UpdateInFrame();
        return unit.routines().at(99)->msgBox.size() - before;
    };
    EXPECT_EQ(posts(a), 0u); // out of reach
    enemy.MoveTo({0, 1});
    EXPECT_EQ(posts(b), 0u); // the camp was read once this frame
    Step();
    EXPECT_EQ(posts(b), 1u); // read again in the next frame; the posted release drops the read
    enemy.MoveTo({0, 10});
    // This must be a new read within the same frame: the read that had the enemy at 1 would have
    // put it in reach and posted a release.
    EXPECT_EQ(posts(a), 0u);
    // There is no Step before the next tick, so the new member alone has to force the camp to be
    // read again.
    Member(CampType::Black, 100, {0, 2});
    EXPECT_EQ(posts(a), 1u); // a unit joined the camp
}
} // namespace
} // namespace zev
