/*
 * Sends weapon swings through the blades' binders and counts how often the target takes them as
 * skill hits, with and without the skill's frame test.
 */
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_binding_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class SkillHitRoutingTest : public testing::ArmedAttackerTest
{
protected:
    void SetUp() override
    {
        ArmedAttackerTest::SetUp();
        if (HasFatalFailure())
            return;
        level->gaming = true;
        auto def = MakeRef<SkillData>();
        def->name = Text("swing");
        def->triggerType = SkillData::TRIGGER_QI;
        def->triggerVal = 100;
        skill = SoldierSkill::Create(*attacker, def, 0, false);
        // Both binders get the skill, so an entry of either blade is routed as a skill hit and not
        // as a plain attack.
        for (const Handle<WeaponBinder>& w : {attacker->leftWeapon, attacker->rightWeapon})
            if (WeaponBinder* binder = w.Get())
                binder->SetSkill(skill);
    }

    Ref<SoldierSkill> skill;
};

TEST_F(SkillHitRoutingTest, ASkillSwingWithoutAFrameTestHitsAtEveryEntryWithOneOncePerRound)
{
    Swing();
    const int32_t perSwing = target->hitsBySkill; // one entry per blade
    ASSERT_GE(perSwing, 1);
    Swing();
    EXPECT_EQ(target->hitsBySkill, 2 * perSwing);
    EXPECT_EQ(target->hitsByAttack, 0);
    EXPECT_EQ(target->attacker.Get(), attacker); // the skill's hit reached the unit
    // From here a target is struck once per round: with two entries a swing the count goes from 4
    // to 5 over two swings, then to 6 once IncRound opens a new round.
    skill->hasWeaponFrameTest = true;
    Swing();
    Swing();
    EXPECT_EQ(target->hitsBySkill, 2 * perSwing + 1);
    life::IncRound(*attacker, false);
    Swing();
    EXPECT_EQ(target->hitsBySkill, 2 * perSwing + 2);
}
} // namespace
} // namespace zev
