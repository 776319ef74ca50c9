/*
 * Drives the control buffs through a unit's buff set and checks what they do to speed, place, size
 * and the answers to the control questions. Step runs frames, 30 to the second, so a buff of 1000
 * ms is over after 31. A positive value given to Apply reads as thousandths, a negative one as its
 * whole size: 500 gives 0.5 and -4 gives 4. Where a unit's own routines would act, a test puts its
 * own function into BuffUnitHooks first.
 */
#include "battle/buffs/buff_testing.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/control_buffs.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "core/animation_edit.h"
#include "engine/transform.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace zev
{
namespace
{
class ControlBuffsTest : public testing::BuffTest
{
};

TEST_F(ControlBuffsTest, ControlLandsOnTheBattlesDrawAndAnUninterruptibleUnitDrawsNothing)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Black, 1000);
    Apply(unit, B::invincible, &unit, nullptr, 0, 5000);
    // PeekDraw shows the next random number without taking it, so an unchanged reading proves that
    // nothing was drawn.
    const float next = PeekDraw();
    Apply(unit, B::stun, &enemy, nullptr, 1000, 1000);
    EXPECT_FALSE(buffs::IsStunned(unit));
    EXPECT_EQ(PeekDraw(), next); // refused before the draw
    unit.buff->Terminate(B::invincible);
    // A chance just above the draw lands, just below does not.
    const float r = PeekDraw();
    // In thousandths, so this chance is 0.001 under the draw. The failed try still uses up r, as
    // the changed reading shows.
    Apply(unit, B::silence, &enemy, nullptr, r * 1000 - 1, 1000);
    EXPECT_FALSE(buffs::IsSilenced(unit));
    EXPECT_NE(PeekDraw(), r);
    const float r2 = PeekDraw();
    Apply(unit, B::silence, &enemy, nullptr, r2 * 1000 + 1, 1000);
    EXPECT_TRUE(buffs::IsSilenced(unit));
    EXPECT_FALSE(buffs::IsStunned(unit));
}

TEST_F(ControlBuffsTest, FrostSlowsThroughTheClampsAndRestoresInEitherOrder)
{
    for (bool firstEndsFirst : {true, false})
    {
        Soldier& unit = Fighter(CampType::Red, 1000);
        Soldier& a = Fighter(CampType::Black, 1000);
        Soldier& b = Fighter(CampType::Black, 1000);
        unit.SetSpeed(4);
        Apply(unit, B::frost, &a, nullptr, 500, 5000);
        Apply(unit, B::frost, &b, nullptr, -1, 5000);
        EXPECT_FLOAT_EQ(unit.speed(), 4 / 1.5f / 2);
        // Two records, yet one count: the look is taken for the buff as a whole.
        EXPECT_EQ(unit.freezeCnt, 1);
        auto& recs = unit.buff->GetBuff(B::frost)->recs;
        // Ends either the first or the last record; index 0 is then the one left over.
        unit.buff->GetBuff(B::frost)->DisableAt(firstEndsFirst ? 0 : recs.size() - 1);
        unit.buff->GetBuff(B::frost)->DisableAt(0);
        EXPECT_FLOAT_EQ(unit.speed(), 4);
        EXPECT_EQ(unit.freezeCnt, 0);
    }
    Soldier& fast = Fighter(CampType::Red, 1000);
    fast.SetSpeed(10);
    Apply(fast, B::frost, &fast, nullptr, -1, 5000);
    fast.buff->Terminate(B::frost);
    // Set to 10, the speed comes back as 8, because the accessors clamp it.
    EXPECT_FLOAT_EQ(fast.speed(), 8);
}

TEST_F(ControlBuffsTest, AGirlKeepsActingUnderCharm)
{
    Soldier& girl = Fighter(CampType::Red, 1000);
    Soldier& man = Fighter(CampType::Red, 1000);
    girl.isGirl = true;
    Apply(girl, B::enchant, &girl, nullptr, 1000, 5000);
    Apply(man, B::enchant, &man, nullptr, 1000, 5000);
    // Both hold the record, but only the man counts as stunned, as the charm's handlers return
    // early for a girl.
    EXPECT_TRUE(girl.buff->IsEnabled(B::enchant));
    EXPECT_FALSE(buffs::IsStunned(girl));
    EXPECT_TRUE(buffs::IsStunned(man));
}

TEST_F(ControlBuffsTest, OneGrowthAtATimeAndAGateGrowsOnlyInScale)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& other = Fighter(CampType::Red, 1000);
    unit.midHeight = 1;
    unit.SetBodyRadius(0.5f);
    unit.atkRange = 2;
    Apply(unit, B::scale, &unit, nullptr, 2000, 1000);
    // Refused as a whole: neither its factor 3 nor its 60 seconds touch the running growth, which
    // ends after 1 second.
    Apply(unit, B::scale, &other, nullptr, 3000, 60000);
    EXPECT_EQ(unit.buff->GetBuff(B::scale)->recs.size(), 1U);
    EXPECT_FLOAT_EQ(unit.localScale.x, 2);
    EXPECT_FLOAT_EQ(unit.midHeight, 2);
    EXPECT_FLOAT_EQ(unit.atkRange, 4);
    Step(31);
    EXPECT_FALSE(unit.buff->IsEnabled(B::scale));
    EXPECT_FLOAT_EQ(unit.localScale.x, 1);
    EXPECT_FLOAT_EQ(unit.bodyRadius, 0.5f);
    EXPECT_FLOAT_EQ(unit.transform().localScale().x, 1);

    Soldier& gate = Fighter(CampType::Black, 1000);
    gate.flag = 16; // a gate
    ASSERT_TRUE(gate.IsDoor());
    gate.atkRange = 2;
    // A value of 0 falls back to SCALE. The gate keeps its range of 2, where another unit's would
    // become 2.6.
    Apply(gate, B::scale, &gate, nullptr, 0, 1000);
    EXPECT_FLOAT_EQ(gate.localScale.x, buffs::ScaleBuff::SCALE);
    EXPECT_FLOAT_EQ(gate.atkRange, 2);
}

TEST_F(ControlBuffsTest, ATeleportOfDurationZeroLandsInFrontOfItsTargetFacingIt)
{
    Soldier& caster = Fighter(CampType::Red, 1000);
    Soldier& target = Fighter(CampType::Black, 1000);
    caster.MoveTo({0, 0});
    caster.SetBodyRadius(0.5f);
    target.MoveTo({1, 10});
    target.SetBodyRadius(0.4f);
    caster.buff->teleport().SetTarget(&target, target.Pos());
    Apply(caster, B::teleport, &caster, nullptr, 0, 0);
    const Vector2 f = LevelBehaviour::GetForward(CampType::Black);
    // The centres end 0.5 + 0.4 + 0.1 = 1 apart, so the offset from (1, 10) is exactly one forward
    // vector.
    EXPECT_NEAR(caster.Pos().x, 1 + f.x, 1e-5f);
    EXPECT_NEAR(caster.Pos().y, 10 + f.y, 1e-5f);
    EXPECT_NEAR(caster.transform().position().z, caster.Pos().y, 1e-5f);
    EXPECT_EQ(caster.teleTargetOfSkill.Get(), &target);
    EXPECT_FALSE(caster.buff->IsEnabled(B::teleport));
    const Vector3 look = caster.transform().forward();
    // The caster came from (0, 0), so its position is also its way. A cross product of 0 makes the
    // look parallel to it, and the sign check below rules out facing backwards.
    EXPECT_NEAR(look.x * caster.Pos().y - look.z * caster.Pos().x, 0, 1e-4f); // along the way it came
    EXPECT_GT(look.z * caster.Pos().y, 0);
}

TEST_F(ControlBuffsTest, ATeleportOverTimeBlendsToItsPosition)
{
    Soldier& caster = Fighter(CampType::Red, 1000);
    caster.buff->teleport().SetTarget(nullptr, {0, 3});
    Apply(caster, B::teleport, &caster, nullptr, 0, 1000);
    Step(15);
    // Half the second gives half of 3; the tolerance covers one frame's step of 0.1.
    EXPECT_NEAR(caster.Pos().y, 1.5f, 0.11f);
    Step(20);
    EXPECT_FLOAT_EQ(caster.Pos().y, 3);
}

TEST_F(ControlBuffsTest, ATeleportWithoutAPositionFollowsTheUnitsCurveAlongItsHeading)
{
    Soldier& plain = Fighter(CampType::Red, 1000);
    // FLT_MAX in x asks for the curve move, but this unit has no AnimationEdit, so the routine
    // returns at once.
    plain.buff->teleport().SetTarget(nullptr, {FLT_MAX, 0});
    Apply(plain, B::teleport, &plain, nullptr, 0, 1000);
    Step(10);
    EXPECT_EQ(plain.Pos(), Vector2(0, 0)); // no curve, no move

    Soldier& caster = Fighter(CampType::Red, 1000);
    // Tangents of 0.03 are 3 / 100, the slope between the keys, so the curve is a straight line:
    // 0.5 seconds reads it at 50 and gives 1.5.
    caster.gameObject().AddComponent<AnimationEdit>().aniCurve =
        ui::AnimationCurve{{{0, 0, 0.03f, 0.03f}, {100, 3, 0.03f, 0.03f}}};
    BuffUnitHooks::smoothedHead = [](Soldier&) { return Vector2(1, 0); };
    caster.buff->teleport().SetTarget(nullptr, {FLT_MAX, 0});
    Apply(caster, B::teleport, &caster, nullptr, 0, 1000);
    Step(15);
    EXPECT_NEAR(caster.Pos().x, 1.5f, 1e-3f);
    EXPECT_EQ(caster.Pos().y, 0);
    Step(20);
    // The curve move has no closing placement, so it may rest one frame short, at about 2.9.
    EXPECT_NEAR(caster.Pos().x, 3, 0.11f);
}

TEST_F(ControlBuffsTest, ATauntSeeksItsSenderAndEndsByFightMode)
{
    std::vector<std::string> commands;
    BuffUnitHooks::seek = [&commands](Soldier&, Soldier&) { commands.emplace_back("seek"); };
    BuffUnitHooks::prepare = [&commands](Soldier&) { commands.emplace_back("prepare"); };
    BuffUnitHooks::forward = [&commands](Soldier&) { commands.emplace_back("forward"); };
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Black, 1000);
    Apply(unit, B::taunt, &enemy, nullptr, 0, 1000);
    // This taunt is cut off in the default mode, the next one expires in Passive; both ends give a
    // command.
    unit.buff->Terminate(B::taunt);
    unit.mode = Soldier::FightMode::Passive;
    Apply(unit, B::taunt, &enemy, nullptr, 0, 1000);
    Step(31);
    EXPECT_EQ(commands, (std::vector<std::string>{"seek", "forward", "seek", "prepare"}));
}

TEST_F(ControlBuffsTest, APullMovesItsShareEachFrameUpToItsLengthAndStopsAtABlock)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Black, 1000);
    unit.MoveTo({0, 0});
    enemy.MoveTo({0, 10});
    Apply(unit, B::pull, &enemy, nullptr, -4, 1000); // at most 4 of the 10
    EXPECT_TRUE(buffs::IsStunned(unit));
    Step(15);
    EXPECT_NEAR(unit.Pos().y, 2, 0.15f);
    Step(14);
    // After 29 of 30 frames the unit has gone 4 * 29 / 30, about 3.87.
    EXPECT_NEAR(unit.Pos().y, 4 * 29 / 30.0f, 1e-4f);
    // The record, older than the pull's routine, ends in the frame the pull would arrive.
    Step(1);
    EXPECT_FALSE(buffs::IsStunned(unit));
    EXPECT_NEAR(unit.Pos().y, 4 * 29 / 30.0f, 1e-4f);

    // A wall at y = 1 stops the body.
    BuffUnitHooks::moveBody = [](Soldier& u, float dx, float dz)
    {
        const Vector3 at = u.transform().position();
        u.MoveBody(Vector3(at.x + dx, 0, std::min(at.z + dz, 1.0f)));
    };
    Soldier& blocked = Fighter(CampType::Red, 1000);
    buffs::BuffSkill skill;
    skill.targetPos = {0, 3};
    // The skill's position wins over the enemy's, and 3 is under the cap of 5, so only the wall
    // keeps the unit from reaching 3.
    Apply(blocked, B::pull, &enemy, &skill, -5, 1000);
    Step(40);
    // The unit's own position follows the stopped body, not the point the pull aimed at.
    EXPECT_FLOAT_EQ(blocked.Pos().y, 1);
}

TEST_F(ControlBuffsTest, ToughnessGrowsWithLostLifeUpToItsCapAndEndsWithARecord)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    buffs::BuffSkill skill;
    skill.toughMaxPercent = 0.5f;
    Apply(unit, B::tough, &unit, nullptr, 1000, 5000); // without a skill: no growth
    unit.SetLife(500);
    Step();
    EXPECT_NEAR(unit.fightData->atk(), 1000, 0.01f);
    unit.buff->Terminate(B::tough);
    Apply(unit, B::tough, &unit, &skill, 200, 5000);
    // Checked before a Step: the growth already shows once the buff is applied.
    EXPECT_NEAR(unit.fightData->atk(), 1200, 0.01f); // 0.2 x (1000 / 500 - 1)
    unit.SetLife(100);
    Step();
    // Uncapped it would be 0.2 x (1000 / 100 - 1) = 1.8. The attack is 1500 and not 1700, as the
    // earlier 0.2 comes off first.
    EXPECT_NEAR(unit.fightData->atk(), 1500, 0.01f); // capped at 0.5
    unit.buff->Terminate(B::tough);
    EXPECT_NEAR(unit.fightData->atk(), 1000, 0.01f);
}

TEST_F(ControlBuffsTest, TheControlQuestionsAnswerForTheSetTheUnitHoldsWhateverOtherSetsAreMadeForIt)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Black, 1000);
    // Asked through the unit each time, so the answers follow whichever set it holds at that
    // moment.
    const auto answers = [&]
    {
        return std::array{buffs::IsStunned(unit), buffs::IsSilenced(unit), buffs::CanBeLocked(unit)};
    };
    using Answers = std::array<bool, 3>; // stunned, silenced, can be locked
    Apply(unit, B::stun, &enemy, nullptr, 1000, 1000);
    ASSERT_EQ(answers(), (Answers{true, false, true}));

    // A set made for the unit and never handed to it changes nothing the unit answers, made, used or freed.
    auto apart = std::make_unique<Soldier::Buffs>(unit);
    EXPECT_EQ(answers(), (Answers{true, false, true}));
    apart->Enable(B::silence, &enemy, nullptr, 1000, 1);
    EXPECT_EQ(answers(), (Answers{true, false, true}));
    apart.reset();
    EXPECT_EQ(answers(), (Answers{true, false, true}));
    // The unit's own set is still heard after it.
    unit.buff->Terminate(B::stun);
    EXPECT_EQ(answers(), (Answers{false, false, true}));
    // Hiding is what turns the third answer false; the other two stay as they were.
    Apply(unit, B::hide, &unit, nullptr, 0, 1000);
    EXPECT_EQ(answers(), (Answers{false, false, false}));

    // A new set in place of the old starts clean, though the old one is freed after it is made.
    unit.buff = std::make_unique<Soldier::Buffs>(unit);
    EXPECT_EQ(answers(), (Answers{false, false, true}));
    // A set filled before it is handed over answers with what it holds.
    auto filled = std::make_unique<Soldier::Buffs>(unit);
    filled->Enable(B::silence, &enemy, nullptr, 1000, 1);
    // Freeze counts as a stun, so the first two answers turn true at the hand-over and not before.
    filled->Enable(B::freeze, &enemy, nullptr, 1000, 1);
    EXPECT_EQ(answers(), (Answers{false, false, true}));
    unit.buff = std::move(filled);
    EXPECT_EQ(answers(), (Answers{true, true, true}));

    // Without a set nothing holds it; a set made next, wherever it lands, holds nothing.
    unit.buff.reset();
    EXPECT_EQ(answers(), (Answers{false, false, true}));
    unit.buff = std::make_unique<Soldier::Buffs>(unit);
    EXPECT_EQ(answers(), (Answers{false, false, true}));
    unit.buff->Enable(B::silence, &enemy, nullptr, 1000, 1);
    EXPECT_EQ(answers(), (Answers{false, true, true}));
}

TEST_F(ControlBuffsTest, HidingKeepsTheUnitFromBeingLocked)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Apply(unit, B::hide, &unit, nullptr, 0, 1000);
    EXPECT_FALSE(buffs::CanBeLocked(unit));
    // 31 frames outlast the 1000 ms, and the unit can be locked again without a Terminate.
    Step(31);
    EXPECT_TRUE(buffs::CanBeLocked(unit));
}
} // namespace
} // namespace zev
