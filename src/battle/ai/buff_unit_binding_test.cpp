#include "battle/ai/ai_testing.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/level/unit_states.h"
#include "battle/units/routine_ids.h"
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using B = SkillData::BuffIds;
using R = RoutineId_Soldier;

class BuffUnitBindingTest : public MarchTest
{
};

TEST_F(BuffUnitBindingTest, AWokenLevelLetsATauntSendItsTargetTowardsTheSender)
{
    ASSERT_TRUE(BuffUnitHooks::seek);
    Soldier& unit = Walker(CampType::Red, {0, 0});
    Soldier& enemy = Walker(CampType::Black, {0, 40}); // out of sight
    unit.mode = Soldier::FightMode::Alarm;
    frame::Begin(unit);
    Step(2);
    ASSERT_NE(Running(unit), R::Move);
    unit.buff->Enable(B::taunt, &enemy, nullptr, 0, 1);
    Step(2);
    EXPECT_EQ(Running(unit), R::Move);
}

TEST_F(BuffUnitBindingTest, APulledUnitStopsAtASolidWallThroughItsController)
{
    GameObject& wall = engine.CreateObject("wall");
    auto& box = wall.AddComponent<BoxCollider>();
    // Wide and thick: the pull asks each frame for the rest of its way, and a long ask into a small wall leaves it
    // by the side or the back.
    box.size = {20, 4, 10};
    wall.transform().SetPosition({0, 1, 7});
    Soldier& unit = Walker(CampType::Red, {0, 0});
    Soldier& enemy = Walker(CampType::Black, {0, 10});
    ASSERT_TRUE(BuffUnitHooks::moveBody);
    unit.buff->Enable(B::pull, &enemy, nullptr, -5, 1);
    Step(40);
    // The wall's near face is at 2; the controller's radius keeps the unit half a unit short of it.
    EXPECT_NEAR(unit.Pos().y, 1.5f, 0.05f);
    EXPECT_NEAR(unit.Pos().x, 0, 1e-4f);
}
} // namespace
} // namespace zev::testing
