/*
 * Runs skill hit boxes and weapons that swing for a skill through engine frames and checks what
 * they count and whom they strike. Two kinds of round are at work: the test skill counts the
 * windows that opened, while the listener on the target lets a box strike once per round of the
 * caster. The tests therefore advance the caster's round themselves with life::IncRound when a
 * further hit is expected.
 */
#include "battle/stage/weapon_binder.h"
#include "battle/units/hit_listener.h"
#include "battle/units/skill_collider_new.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/unit_looks_testing.h"
#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class SkillColliderNewTest : public testing::SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        if (HasFatalFailure())
            return;
        caster = &Bind(Data("none"), CampType::Black);
        // Keeps the caster's own body away from the box and the target.
        caster->MoveBody({0, 0, 30});
        target = &Bind(Data("none"), CampType::Red);
        skill = std::make_shared<testing::TestSkill>();
        skill->owner = caster;
        skill->red = false;
    }
    /// A hit box over the target with windows (3, 6) and (12, 15), woken with its windows set.
    SkillColliderNew& Box()
    {
        GameObject& obj = engine.CreateObject("box");
        // Awake builds the frame test from the windows, so the object stays off until they are
        // set; on an active object they would still be empty.
        obj.SetActive(false);
        auto& shape = obj.AddComponent<BoxCollider>();
        shape.size = {2, 2, 2};
        auto& box = obj.AddComponent<SkillColliderNew>();
        box.startFrame = {3, 12};
        box.endFrame = {6, 15};
        obj.SetActive(true);
        box.SetSkill(skill);
        return box;
    }
    static bool On(const SkillColliderNew& box) { return box.gameObject().activeSelf(); }

    Soldier* caster = nullptr;
    Soldier* target = nullptr;
    std::shared_ptr<testing::TestSkill> skill;
};

TEST_F(SkillColliderNewTest, TheBoxIsOnInItsWindowsCountingARoundEachAndHaltsAfterTheLast)
{
    SkillColliderNew& box = Box();
    EXPECT_TRUE(box.GetComponent<BoxCollider>()->isTrigger);
    box.StartTest();
    // Frames of 1/30 s: window frame f is reached after f × 2 / 30 s.
    struct Moment
    {
        int32_t frame;
        bool on;
        int32_t rounds;
    };
    // The windows (3, 6) and (12, 15) become engine frames 6 to 12 and 24 to 30. The moments fall
    // before the first, inside it, in the gap, inside the second and after it.
    const Moment moments[] = {{3, false, 0}, {9, true, 1}, {18, false, 1}, {27, true, 2}, {33, false, 2}};
    int32_t at = 0;
    for (const Moment& m : moments)
    {
        // The moments count from the start, so only the difference to the last one is run.
        engine.RunFrames(m.frame - at);
        at = m.frame;
        EXPECT_EQ(On(box), m.on) << m.frame;
        EXPECT_EQ(skill->rounds, m.rounds) << m.frame;
    }
    EXPECT_EQ(skill->stages, 2);
    EXPECT_EQ(skill->sounds, 2);
    EXPECT_EQ(box.gameObject().layer(), LayerManager::GetWeaponLayer(1));
    EXPECT_EQ(box.runningId, 2); // its start and its halt
    engine.RunFrames(30);
    EXPECT_FALSE(On(box));
    EXPECT_EQ(skill->rounds, 2);
}

TEST_F(SkillColliderNewTest, ANewerStartSupersedesTheRunningTest)
{
    SkillColliderNew& box = Box();
    box.StartTest();
    engine.RunFrames(9); // inside the first window
    ASSERT_EQ(skill->rounds, 1);
    box.StartTest();
    engine.RunFrames(15); // the old test would open its second window here
    // One round from the old test and one from the new, whose first window opened 6 frames after
    // its start. Had the old test gone on, its second window at frame 24 would have made it 3.
    EXPECT_EQ(skill->rounds, 2);
    engine.RunFrames(40);
    // The new test's second window adds the last round; two full tests would have given 4.
    EXPECT_EQ(skill->rounds, 3);
    EXPECT_FALSE(On(box));
}

TEST_F(SkillColliderNewTest, TheTestEndsWithTheCastersLifeAndNeedsALivingCaster)
{
    SkillColliderNew& box = Box();
    box.StartTest();
    engine.RunFrames(9);
    // The test notices this at its next step and halts, so the second window never opens and the
    // count stays at 1.
    skill->alive = false;
    engine.RunFrames(30);
    EXPECT_EQ(skill->rounds, 1);
    EXPECT_FALSE(On(box));

    SkillColliderNew& idle = Box();
    idle.StartTest(); // a dead caster starts nothing
    idle.SetSkill(nullptr);
    skill->alive = true;
    idle.StartTest(); // nor does a box without a skill
    // Both starts were turned away before a run could take a number.
    EXPECT_EQ(idle.runningId, 0);
    idle.Halt();
    EXPECT_FALSE(On(idle));
}

TEST_F(SkillColliderNewTest, ABoxStrikesOncePerCasterRound)
{
    SkillColliderNew& box = Box();
    box.StartTest();
    // The first window opens at frame 6, so 12 frames leave time for the touch to be heard.
    engine.RunFrames(12);
    EXPECT_EQ(target->hitsBySkill, 1);
    EXPECT_EQ(target->lastHitSkill.lock(), skill);
    engine.RunFrames(18); // the second window, the caster's round unchanged
    EXPECT_EQ(target->hitsBySkill, 1);

    life::IncRound(*caster, false);
    SkillColliderNew& next = Box();
    next.StartTest();
    engine.RunFrames(12);
    EXPECT_EQ(target->hitsBySkill, 2);

    life::IncRound(*caster, false);
    // The skill still reports a living owner, so the box does open; the hit fails on the life of
    // the caster itself.
    caster->SetLife(0); // a dead caster's box strikes nothing
    skill->alive = true;
    SkillColliderNew& late = Box();
    late.SetSkill(skill);
    late.StartTest();
    engine.RunFrames(12);
    EXPECT_EQ(target->hitsBySkill, 2);
    EXPECT_EQ(target->hitsByAttack, 0);
}

TEST_F(SkillColliderNewTest, AWeaponSwingingForASkillStrikesByItsFrameTest)
{
    Soldier* armed = binding::Create(*Armed("caocao"), CampType::Black);
    ASSERT_NE(armed, nullptr);
    ASSERT_TRUE(armed->rightWeapon && armed->leftWeapon);
    // The swinging unit has to own the skill, as its round and life stand behind the hits.
    skill->owner = armed;
    armed->rightWeapon->SetSkill(skill);
    armed->leftWeapon->SetSkill(skill);
    const auto swing = [&]
    {
        looks::EnableWeaponCollision(*armed, true);
        // Two frames on let the blades' touches be heard; the frame after switching them off lets
        // them leave, so that the next swing enters anew.
        engine.RunFrames(2);
        looks::EnableWeaponCollision(*armed, false);
        engine.RunFrames(1);
    };
    // Without a frame test every entry strikes: two blades, two swings.
    swing();
    swing();
    EXPECT_EQ(target->hitsBySkill, 4);
    skill->weaponFrameTest = true;
    // Two blades in two swings now give one hit, 4 + 1 = 5, as all four entries fall in one round.
    // The new round further down allows the sixth.
    swing();
    swing();
    EXPECT_EQ(target->hitsBySkill, 5);
    life::IncRound(*armed, false);
    swing();
    EXPECT_EQ(target->hitsBySkill, 6);
    EXPECT_EQ(target->hitsByAttack, 0);
}
} // namespace
} // namespace zev
