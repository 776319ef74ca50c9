/*
 * Runs swings of an armed attacker against a target of the other camp and checks how many hits the
 * target counted. The counters run on within a test, so a second hit by the same attacker needs a
 * new round from life::IncRound first. Jamming is checked twice: once by handing a friend's
 * controller straight to the listener, once through engine frames with the battle's layer pairs
 * ignored.
 */
#include "battle/stage/weapon_binder.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_binding_testing.h"
#include "core/layer_manager.h"
#include "engine/base/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using HitListenerTest = testing::ArmedAttackerTest;

TEST_F(HitListenerTest, ASwingHitsOncePerAttackerAndRound)
{
    Swing();
    EXPECT_EQ(target->hitsByAttack, 1); // both blades overlap for three frames: one hit
    EXPECT_EQ(target->attackerId, attacker->SoldierID());
    Swing();
    EXPECT_EQ(target->hitsByAttack, 1); // the same round
    life::IncRound(*attacker, false);
    Swing();
    EXPECT_EQ(target->hitsByAttack, 2);
}

TEST_F(HitListenerTest, ASwingReachesTheAttackRangeInFrontAndNoFurther)
{
    // The attacker faces +z with body radius 0.5 and attack range 2: its swing reaches 2.5 ahead.
    struct Case
    {
        Vector3 at;
        bool hit;
    };
    // 2.2 ahead lies within the reach of 2.5 and 4.0 beyond it; -2.2 is the near distance again
    // but behind the attacker, and 3.0 on x puts the target to the side.
    const Case cases[] = {{{0, 0, 2.2f}, true}, {{0, 0, 4.0f}, false}, {{0, 0, -2.2f}, false}, {{3.0f, 0, 1}, false}};
    for (const Case& c : cases)
    {
        target->MoveBody(c.at);
        const int32_t before = target->hitsByAttack;
        // Without a new round the hit of the first case would block the later ones, and their
        // expected misses would prove nothing.
        life::IncRound(*attacker, false);
        Swing();
        EXPECT_EQ(target->hitsByAttack - before, c.hit ? 1 : 0) << c.at.x << "," << c.at.z;
    }
}

TEST_F(HitListenerTest, ADeadAttackerOrAFriendlyWeaponDoesNotHit)
{
    attacker->SetLife(0);
    Swing();
    EXPECT_EQ(target->hitsByAttack, 0);
    attacker->SetLife(10);
    Soldier& mate = Bind(Data("none"), CampType::Black);
    // No new round is opened here: the dead attacker's swing left the current one unused, so this
    // swing still hits the target.
    Swing();
    EXPECT_EQ(mate.hitsByAttack, 0); // a weapon never strikes its own camp
    EXPECT_EQ(target->hitsByAttack, 1);
}

TEST_F(HitListenerTest, AnUnknownObjectOnAWeaponLayerIsLogged)
{
    GameObject& stray = engine.CreateObject("stray");
    // The layer alone makes the listener react; as nothing on the object leads to an attacker, the
    // touch ends in an error naming it and not in a hit.
    stray.SetLayer(LayerManager::GetWeaponLayer(1));
    auto& body = stray.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    auto& box = stray.AddComponent<BoxCollider>();
    box.isTrigger = true;
    LogCapture logs;
    engine.RunFrames(2);
    EXPECT_TRUE(logs.Contains(LogType::Error, "stray"));
    EXPECT_EQ(target->hitsByAttack, 0);
}

TEST_F(HitListenerTest, AFriendJamsAMarchingUnitWithinTheRadiusSum)
{
    struct Case
    {
        LevelMode mode;
        CampType camp;
        float distance;
        bool jammed;
    };
    // The radius sum lies between 1.1 and 1.3, so only the nearer friend jams. A black pair at 1.1
    // is reported in PVP but not in PVE.
    const Case cases[] = {{LevelMode::PVE, CampType::Red, 1.1f, true},
                          {LevelMode::PVE, CampType::Red, 1.3f, false},
                          {LevelMode::PVP, CampType::Black, 1.1f, true},
                          {LevelMode::PVE, CampType::Black, 1.1f, false}};
    for (const Case& c : cases)
    {
        level->mode = c.mode;
        // A jam left over from an earlier case would otherwise pass for one of this case.
        level->crowdPlayer.clear();
        level->crowdEnemy.clear();
        Soldier& self = Bind(Data("none"), c.camp);
        Soldier& other = Bind(Data("none"), c.camp);
        self.moveState = Soldier::MoveState::Forward;
        other.moveState = Soldier::MoveState::Seek;
        other.MoveTo({c.distance, 0});
        self.hitListener->OnTriggerEnter(*other.Controller());
        const auto& crowd = c.camp == CampType::Red ? level->crowdPlayer : level->crowdEnemy;
        EXPECT_EQ(!crowd.empty(), c.jammed) << static_cast<int>(c.mode) << " " << c.distance;
    }
}
TEST_F(HitListenerTest, UnderTheBattlesLayerMatrixSwingsAndJamsStillReachTheListeners)
{
    // If a pair of layers that matters were ignored, the swing below would miss or the crowd list
    // stay empty.
    HitListener::IgnoreUnheardLayers();
    Swing();
    EXPECT_EQ(target->hitsByAttack, 1);
    level->mode = LevelMode::PVE;
    level->crowdPlayer.clear();
    Soldier& self = Bind(Data("none"), CampType::Red);
    Soldier& other = Bind(Data("none"), CampType::Red);
    self.moveState = Soldier::MoveState::Forward;
    other.moveState = Soldier::MoveState::Seek;
    // Far from the attacker and the target, and 1.1 apart like the jamming pairs above.
    self.MoveTo({20, 0});
    other.MoveTo({21.1f, 0});
    engine.RunFrames(2);
    EXPECT_FALSE(level->crowdPlayer.empty());
}
} // namespace
} // namespace zev
