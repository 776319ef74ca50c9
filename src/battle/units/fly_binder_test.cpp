/*
 * Flies arrows into a bound target and counts the hits it takes, running FlyBinder together with
 * HitListener and the engine's trigger pass. A shooter and a target of opposite camps are bound
 * for each test, and every arrow is placed straight inside the target's hit volume, so a few
 * frames are enough for contact. The round given to an arrow decides whether its hit counts, so
 * tests that reuse a target must raise it.
 */
#include "battle/units/fly_binder.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_looks_testing.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class FlyBinderTest : public testing::SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        if (HasFatalFailure())
            return;
        shooter = &Bind(Data("none"), CampType::Black);
        // The shooter's body is moved 30 away from the target, which leaves the arrow as what
        // touches the target's volume.
        shooter->MoveBody({0, 0, 30});
        target = &Bind(Data("none"), CampType::Red);
    }
    /// An arrow of the shooter in the given round, sitting in the target's hit volume from the next pass on.
    FlyBinder& Arrow(int32_t round, Ref<ISkill> skill = nullptr)
    {
        GameObject& obj = engine.CreateObject("arrow");
        auto& sphere = obj.AddComponent<SphereCollider>();
        sphere.radius = 0.3f;
        // Switched off on purpose: Decorate has to turn the collider on, or the arrow would never
        // strike.
        sphere.SetEnabled(false);
        obj.transform().SetPosition({0, 1, 0});
        FlyBinder& arrow = FlyBinder::Decorate(obj);
        arrow.SetOwner(*shooter);
        arrow.round = round;
        arrow.skill = std::move(skill);
        arrow.SetEnabled(true);
        return arrow;
    }

    Soldier* shooter = nullptr;
    Soldier* target = nullptr;
};

TEST_F(FlyBinderTest, DecoratingMakesAKinematicTriggerOnTheShootersWeaponLayerOnce)
{
    FlyBinder& arrow = Arrow(0);
    GameObject& obj = arrow.gameObject();
    // Decorating again must hand back the same binder, not stack a second one that would have no
    // owner.
    EXPECT_EQ(&FlyBinder::Decorate(obj), &arrow);
    EXPECT_EQ(obj.GetComponents<FlyBinder>().size(), 1u);
    ASSERT_NE(obj.GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(obj.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(obj.GetComponent<SphereCollider>()->enabled());
    EXPECT_TRUE(obj.GetComponent<SphereCollider>()->isTrigger);
    EXPECT_EQ(obj.layer(), LayerManager::GetWeaponLayer(1));
    EXPECT_EQ(arrow.Owner(), shooter);

    arrow.SetEnabled(false);
    EXPECT_FALSE(arrow.IsEnabled());
    EXPECT_FALSE(obj.activeSelf());
}

TEST_F(FlyBinderTest, TwoArrowsOfOneVolleyHitOnceAndTheNextVolleyAgain)
{
    FlyBinder& first = Arrow(0);
    FlyBinder& second = Arrow(0);
    engine.RunFrames(2);
    EXPECT_EQ(target->hitsByAttack, 1);
    EXPECT_EQ(target->attackerId, shooter->SoldierID());
    // The first contact records round 0 for this shooter, so the other arrow is refused before
    // OnHit and stays enabled.
    EXPECT_EQ(first.IsEnabled() + second.IsEnabled(), 1); // the arrow that struck falls; the other flies on
    Arrow(1);
    engine.RunFrames(2);
    EXPECT_EQ(target->hitsByAttack, 2);
    // The round is the projectile's: the shooter's own round does not matter.
    life::IncRound(*shooter, false);
    // The shooter's own round has now moved on twice, yet an arrow of round 1 is still refused
    // below, because the target has already recorded round 1 for this shooter.
    life::IncRound(*shooter, false);
    Arrow(1);
    engine.RunFrames(2);
    EXPECT_EQ(target->hitsByAttack, 2);
}

TEST_F(FlyBinderTest, AfterAHitOnlySkillAndPenetratingProjectilesFlyOn)
{
    struct Case
    {
        const char* what;
        int32_t shooterFlag;
        bool withSkill;
        bool skillDamages;
        bool flying;
        int32_t attacks;
        int32_t skillHits;
    };
    // The last case counts twice: a skill without damage gives one skill hit and also one normal
    // attack. The shooter's flag alone separates the first two cases, so it decides whether a
    // plain arrow goes on.
    const Case cases[] = {
        {"plain arrow", 0, false, true, false, 1, 0},
        {"penetrating arrow", 32, false, true, true, 1, 0},
        {"skill projectile", 0, true, true, true, 0, 1},
        {"skill projectile without damage", 0, true, false, true, 1, 1},
    };
    int32_t round = 0;
    for (const Case& c : cases)
    {
        shooter->flag = c.shooterFlag;
        auto skill = std::make_shared<testing::TestSkill>();
        skill->owner = shooter;
        skill->damage = c.skillDamages;
        // The target is shared by the cases and its counters keep growing, so each case compares
        // differences.
        const int32_t attacksBefore = target->hitsByAttack;
        const int32_t skillBefore = target->hitsBySkill;
        // Rounds run from 1 to 4 here. Reusing one would make the target refuse the hit and the
        // case would see no change.
        FlyBinder& arrow = Arrow(++round, c.withSkill ? skill : nullptr);
        engine.RunFrames(2);
        EXPECT_EQ(arrow.IsEnabled(), c.flying) << c.what;
        EXPECT_EQ(arrow.gameObject().activeSelf(), c.flying) << c.what;
        EXPECT_EQ(target->hitsByAttack - attacksBefore, c.attacks) << c.what;
        EXPECT_EQ(target->hitsBySkill - skillBefore, c.skillHits) << c.what;
        if (c.withSkill)
        {
            EXPECT_EQ(target->lastHitSkill.lock(), skill) << c.what;
        }
        // Three of the four arrows are still flying after their hit, so each is removed before the
        // next case starts.
        LocalUtils::Utils::Free(ObjectHandle(arrow.gameObject()));
        engine.RunFrames(1);
    }
}

TEST_F(FlyBinderTest, ADeadShootersArrowHitsNothing)
{
    shooter->SetLife(0);
    FlyBinder& arrow = Arrow(0);
    engine.RunFrames(2);
    EXPECT_EQ(target->hitsByAttack, 0);
    // The hit is refused before OnHit is reached, so the arrow is not switched off either.
    EXPECT_TRUE(arrow.IsEnabled());
}
} // namespace
} // namespace zev
