/*
 * Checks the special parameters from both ends: mask and number decoding by direct calls, stages,
 * summons and triggers by loading a definition onto a unit and reading the built skill. Definition
 * values come in groups of four, and their numbers pass through the table convention on the way.
 */
#include "battle/skills/skill_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;
namespace Trigger = skill_trigger;

class SkillParamsTest : public SkillTest
{
};

TEST_F(SkillParamsTest, TriggerMasksGiveSituationsBuffIdsAndTheSkillNumber)
{
    struct Case
    {
        int32_t mask1;
        int32_t mask2;
        std::vector<int32_t> situations;
        int32_t skill;
    };
    // Situations are compared in order. In the first case 1025 is 1024 + 1, bits 10 and 0, which
    // give -1 first and then buff id 0.
    const std::vector<Case> cases = {
        {1025, 1 << 28, {-1, 0}, 2},
        {(1 << 9) | (1 << 23), 0, {-10, 14}, 0},
        {1 << 30, (1 << 20) | (1 << 14) | (15 << 27), {21, 37, 62}, 15},
        {static_cast<int32_t>(0x80000000u), 1 << 21, {}, 0}, // bits that carry nothing
    };
    for (const Case& c : cases)
    {
        const auto p = Trigger::FromMasks(c.mask1, c.mask2);
        EXPECT_EQ(p->situations, c.situations) << c.mask1 << " " << c.mask2;
        EXPECT_EQ(p->triggerSkillId, c.skill);
    }
    EXPECT_EQ(Trigger::ToString(*Trigger::FromMasks(1025, 1 << 28)),
              "[BuffTriggerParam: TriggerSkillId=2, situation=-1,0,]");
    EXPECT_EQ(Trigger::GetTriggerSituation(Trigger::SITUATION_CRIT), "造成暴击");
    EXPECT_EQ(Trigger::GetTriggerSituation(12), "受到buff效果，id号12");
}

TEST_F(SkillParamsTest, AStagedSkillReadsTheSetOfItsStageAndStageZeroOutsideThem)
{
    Soldier& unit = Member(CampType::Red, 1000);
    // Each group here ends in its stage. The push names stage 11, past the last of the ten, so it
    // must not disturb any set read below.
    auto def = Def("staged", SkillData::TRIGGER_QI, 100, {},
                   {B::bounce, 500, 0, 0, B::breakHit, 700, 0, 2, B::push, 1, 1, 11});
    def->scopeType = SkillData::SCOPE_STATIC_COLLIDER_BOX;
    Load(unit, {def});
    SoldierSkill& sk = *unit.skills->GetSkill(0);
    ASSERT_TRUE(sk.SpecParams().IsStaged());
    // Round 1 is stage 0 itself; 0 and 11 lie outside the stages and fall back to it.
    for (const int32_t round : {0, 1, 11})
    {
        sk.multiSkillRound = round;
        EXPECT_EQ(sk.SpecParams().Param().hitType, buffs::HitReactionType::Bounce) << round;
    }
    sk.multiSkillRound = 3;
    EXPECT_EQ(sk.SpecParams().Param().hitType, buffs::HitReactionType::BreakHit);
    EXPECT_FLOAT_EQ(sk.SpecParams().Param().hitReactionP, 0.7f);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // alone.
    EXPECT_EQ(sk.SpecParams().PrintStageParam().rfind("total stage = 10,", 0), 0u);
}

TEST_F(SkillParamsTest, TheFirstSummonOfASetAndTheFirstTriggerOfASkillWin)
{
    Soldier& unit = Member(CampType::Red, 1000);
    // The second summon and second trigger must be dropped. The stored -1 decodes to mask 1, bit
    // 0, situation -1; the -2 would have given situation -2.
    Load(unit, {Def("s", SkillData::TRIGGER_QI, 100,
                    {1, B::summon, 500, 3000, 1, B::summon, 900, 9000, 1, B::triggerParam, -1, 0, 1, B::triggerParam,
                     -2, 0})});
    const SoldierSkill& sk = *unit.skills->GetSkill(0);
    const auto& summon = sk.SpecParams().Param().summonParam;
    // Stops the test here if there is no summon, since the lines below dereference it.
    ASSERT_TRUE(summon.has_value());
    EXPECT_FLOAT_EQ(summon->delaySec, 0.5f);
    EXPECT_FLOAT_EQ(summon->lifeSec, 3);
    EXPECT_EQ(summon->ToString(), "[delaySec: 0.5, lifeSec: 3]");
    ASSERT_NE(sk.triggerSituation, nullptr);
    EXPECT_EQ(sk.triggerSituation->situations, (std::vector<int32_t>{-1}));
}

TEST_F(SkillParamsTest, ValuesDecodeByTheTableConvention)
{
    EXPECT_FLOAT_EQ(DecodeSkillValue(-5), 5);
    EXPECT_FLOAT_EQ(DecodeSkillValue(0), 0);
    EXPECT_FLOAT_EQ(DecodeSkillValue(1500), 1.5f);
    // The lowest 32-bit number has no positive 32-bit counterpart; the expected 2 to the power 31
    // is exact as a float.
    EXPECT_FLOAT_EQ(DecodeSkillValue(INT32_MIN), 2147483648.0f);
}
} // namespace
} // namespace zev
