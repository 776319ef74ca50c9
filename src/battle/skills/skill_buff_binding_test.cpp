/*
 * Runs the bound hooks on real units of a test level and checks their effect on rage, damage
 * records, message boxes and movement. The tests do not bind anything themselves; they rely on the
 * fixture's level having done so when it woke.
 */
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/skills/skill_buff_binding.h"
#include "battle/skills/skill_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/skills/soldier_parts.h"
#include "battle/units/routine_ids.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;
using R = RoutineId_Soldier;

class SkillBuffBindingTest : public SkillTest
{
};

// Never ends and never reads its messages, so whatever is posted to it stays in the box to be
// inspected.
StateRoutine Listening(int32_t, CoroutineBehaviour::Param)
{
    for (;;)
        co_yield StateYield::NextFrame();
}

TEST_F(SkillBuffBindingTest, AWakingLevelLetsRageBuffsChargeTheMainSkillAndCreditSkillDamage)
{
    // Stops the test here if nothing was bound, before the hook is called.
    ASSERT_TRUE(BuffUnitHooks::addQi);
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 100)}, 0);
    BuffUnitHooks::addQi(unit, 12);
    EXPECT_FLOAT_EQ(skills::RageVal(unit), 12);
    BuffUnitHooks::upSkillDamage(unit, "main0", 40);
    EXPECT_EQ(skills::GetSkillDamage(unit)[0], 40);
}

TEST_F(SkillBuffBindingTest, ARageBuffChargesThroughTheHookEverySecond)
{
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 100)}, 0);
    Apply(unit, B::rage, &unit, nullptr, -5, 2500);
    Step(2);
    EXPECT_GT(skills::RageVal(unit), 0);
}

TEST_F(SkillBuffBindingTest, ATriggerReleasePostsThePassiveCopyFirst)
{
    Soldier& unit = Member(CampType::Red, 1000);
    unit.gameObject().name = "wujiang_K";
    Load(unit, {Def("K0", SkillData::TRIGGER_QI, 100, {1, B::triggerParam, -1, -(1 << 27)}),
                Def("K1", SkillData::TRIGGER_TIME, 5)});
    // Two definitions give three skills: the extra one is the passive copy, at index 2, which is
    // why the ids below are R::Skill + 2.
    ASSERT_EQ(unit.skills->AllCount(), 3);
    static constexpr int32_t listener = 99;
    unit.Bind(listener, &Listening, true);
    unit.RunImmediate(listener);
    // A message is already waiting, so the checks can tell putting the release in front from
    // appending it.
    unit.Post(listener);
    EXPECT_EQ(BuffUnitHooks::getTriggerSkillIdAndPrepare(unit, 1), R::Skill + 2);
    BuffUnitHooks::releaseTriggerSkill(unit, 1);
    const auto& box = unit.routines().at(listener)->msgBox;
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box.front().id, R::Skill + 2);     // ahead of what was waiting
    BuffUnitHooks::releaseTriggerSkill(unit, 7); // no such link: nothing
}

TEST_F(SkillBuffBindingTest, AFleeingUnitRunsBackAlongItsRoadAndStaysOnIt)
{
    level->roadLength = 40;
    Soldier& unit = Member(CampType::Red, 1000, {0, 5});
    // FleeStep starts from the transform's position, so the body is put at z 5 to match the ground
    // y of 5.
    unit.MoveBody({0, 0, 5});
    auto& controller = unit.gameObject().AddComponent<CharacterController>();
    controller.center = {0, 1, 0};
    controller.height = 2;
    controller.radius = 0.5f;
    unit.cc = Handle<CharacterController>(controller);
    unit.maxSpeed = 3;
    unit.SetSpeed(3);
    for (int32_t i = 0; i < 30; ++i)
    {
        engine.Step(Engine::DefaultStep);
        FleeStep(unit);
    }
    EXPECT_LT(unit.Pos().y, 5); // the red camp's road runs towards +y; fleeing goes back
    EXPECT_GE(unit.Pos().y, -level->originYOffset);
    // Ground y is world z, so a unit that faces back along the red road has a negative z in its
    // forward vector.
    EXPECT_LT(unit.transform().forward().z, 0);
}
} // namespace
} // namespace zev
