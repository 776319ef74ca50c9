/*
 * Checks the trigger buff from unpacking its code to firing. The fixture swaps the release hook
 * for a recorder, so a test applies a trigger record, reports a situation through the unit's buff
 * and reads which unit released which skill. Time moves by Step, and the gates are told apart by
 * the count of releases or by whether the next random draw changed.
 */
#include "battle/buffs/buff_testing.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/trigger_buff.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class TriggerBuffTest : public testing::BuffTest
{
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        BuffUnitHooks::releaseTriggerSkill = [this](Soldier& unit, int32_t id) { released.emplace_back(&unit, id); };
    }

    /// A trigger skill of the given situations firing skill id.
    buffs::BuffSkill& Skill(std::vector<int32_t> situations, int32_t skillId)
    {
        // The parameter is shared with the skill, while the skill itself stays owned by the
        // fixture, so the reference handed out outlives the Apply call that uses it.
        auto param = std::make_shared<buffs::BuffTriggerParam>();
        param->situations = std::move(situations);
        param->triggerSkillId = skillId;
        skills.push_back(std::make_unique<buffs::BuffSkill>());
        skills.back()->triggerSituation = param;
        return *skills.back();
    }

    std::vector<std::unique_ptr<buffs::BuffSkill>> skills;
    std::vector<std::pair<Soldier*, int32_t>> released;
};

TEST_F(TriggerBuffTest, ThePackedCodeGivesChanceAndCoolDown)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    // The value goes in negated and is read back as the plain code: 500 is the chance in
    // thousandths, 50 the cool-down in tenths of a second.
    Apply(unit, B::trigger, &unit, &Skill({-7}, 1), -(500 * 10000 + 50), 60000);
    const buffs::Trigger& t = unit.buff->trigger();
    EXPECT_FLOAT_EQ(t.p, 0.5f);
    EXPECT_FLOAT_EQ(t.coolDownSec, 5);
    EXPECT_EQ(t.lastTriggerTime, buffs::Trigger::NeverTriggered); // the first match may fire at once
}

TEST_F(TriggerBuffTest, WithoutCoolDownItFiresAtMostOncePerFrame)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Step(); // the game clock past 0
    Apply(unit, B::trigger, &unit, &Skill({-7}, 2), -(1000 * 10000), 60000);
    unit.buff->trigger().Atk();
    // Same frame, so no time has passed since the first firing and the strict cool-down test
    // refuses it.
    unit.buff->trigger().Atk();
    EXPECT_EQ(released.size(), 1U);
    Step();
    unit.buff->trigger().Atk();
    EXPECT_EQ(released.size(), 2U);
    EXPECT_EQ(released.back(), std::make_pair(&unit, 2));
}

TEST_F(TriggerBuffTest, TheFirstMatchFiresAtOnceAndEachFiringStartsTheCoolDown)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Apply(unit, B::trigger, &unit, &Skill({-1}, 4), -(1000 * 10000 + 10), 60000); // 1 s
    unit.buff->trigger().Damed();
    // 29 steps are still within the 1 s cool-down; the 2 further ones below go past it.
    Step(29);
    unit.buff->trigger().Damed();
    EXPECT_EQ(released.size(), 1U);
    Step(2);
    unit.buff->trigger().Damed();
    EXPECT_EQ(released.size(), 2U);
}

TEST_F(TriggerBuffTest, ADisabledOrUnmatchedTriggerDrawsNothing)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Step();
    const float next = PeekDraw();
    // No record is applied yet, so the null situation ends the test before the draw.
    unit.buff->trigger().Damed();
    Apply(unit, B::trigger, &unit, &Skill({-1}, 4), -(500 * 10000), 60000);
    // Atk reports -7, which the situation list {-1} does not hold.
    unit.buff->trigger().Atk();
    EXPECT_EQ(PeekDraw(), next);
    unit.buff->trigger().Damed();
    // The draw is used up whether or not the chance of 0.5 succeeds, so the sequence is compared
    // and not the releases.
    EXPECT_NE(PeekDraw(), next);
    // Without a sender skill there is no situation: it never fires.
    Soldier& bare = Fighter(CampType::Red, 1000);
    Apply(bare, B::trigger, &bare, nullptr, -(1000 * 10000), 60000);
    EXPECT_TRUE(bare.buff->IsEnabled(B::trigger));
    EXPECT_FALSE(bare.buff->trigger().WillTrigger(-1));
}

TEST_F(TriggerBuffTest, AMissReportsDodgedAndAttackWasDodgedOnly)
{
    struct Case
    {
        int32_t situation;
        bool defenderFires, attackerFires;
    };
    // Ids -1 to -4 are damage and critical reports, which a miss must not send; -5 goes to the
    // defender and -6 to the attacker.
    const Case cases[] = {{-1, false, false}, {-2, false, false}, {-3, false, false},
                          {-4, false, false}, {-5, true, false},  {-6, false, true}};
    Step();
    for (const Case& c : cases)
    {
        Soldier& defender = Fighter(CampType::Red, 1000);
        Soldier& attacker = Fighter(CampType::Black, 1000);
        Apply(defender, B::trigger, &defender, &Skill({c.situation}, 1), -(1000 * 10000), 60000);
        Apply(attacker, B::trigger, &attacker, &Skill({c.situation}, 2), -(1000 * 10000), 60000);
        released.clear();
        buffs::DecHp(defender, 0, static_cast<int32_t>(Soldier::HitDamType::Miss), &attacker);
        std::vector<std::pair<Soldier*, int32_t>> expected;
        if (c.defenderFires)
            expected.emplace_back(&defender, 1);
        if (c.attackerFires)
            expected.emplace_back(&attacker, 2);
        // Comparing the whole list also catches a release by the wrong unit or a second one.
        EXPECT_EQ(released, expected) << c.situation;
    }
}

TEST_F(TriggerBuffTest, AfterASkillTheTriggerSkillIsMadeReady)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    BuffUnitHooks::getTriggerSkillIdAndPrepare = [](Soldier&, int32_t id) { return 100 + id; };
    Step();
    EXPECT_EQ(unit.buff->trigger().WillTriggerAfterSK1(), -1);
    Apply(unit, B::trigger, &unit, &Skill({-9}, 3), -(1000 * 10000), 60000);
    // The skill listens to -9, so the report of -8 is refused without starting the cool-down, and
    // the next call can still succeed in the same frame.
    EXPECT_EQ(unit.buff->trigger().WillTriggerAfterSK0(), -1);
    // The hook's answer comes back unchanged: 100 + 3.
    EXPECT_EQ(unit.buff->trigger().WillTriggerAfterSK1(), 103);
}
} // namespace
} // namespace zev
