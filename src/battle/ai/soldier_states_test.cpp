/*
 * Steps units through their states frame by frame and checks which state runs, whom they lock and
 * how far they have walked. The cases place walkers on a straight road, bind their states with
 * frame::Begin and advance with Step; a walker without Begin serves as a target or an obstacle to
 * the formation. Red marches towards larger y, Black towards smaller y. Several cases count frames
 * exactly, so they depend on the order of the checks inside DoMove and on its slow-frame limit.
 */
#include "battle/ai/ai_testing.h"
#include "battle/ai/soldier_states.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/level/unit_states.h"
#include "battle/units/routine_ids.h"
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using R = RoutineId_Soldier;

class SoldierStatesTest : public testing::MarchTest
{
protected:
    void SetUp() override
    {
        MarchTest::SetUp();
        // Set after the base set-up, so that these values replace whatever it gave the level.
        level->roadLength = 1000;
        level->originYOffset = 10;
    }

    /// A solid block across the road whose near face is at z.
    void WallAt(float z)
    {
        GameObject& wall = engine.CreateObject("wall");
        // The centre lies half the depth behind the face: WallAt(0.5f) fills z from 0.5 to 1.5 and
        // x from -6 to 6.
        wall.transform().SetPosition({0, 1, z + 0.5f});
        wall.AddComponent<BoxCollider>().size = {12, 2, 1};
    }
};

TEST_F(SoldierStatesTest, BeginBindsEveryStateOnceAndStartsByTheFightMode)
{
    struct Case
    {
        Soldier::FightMode mode;
        int32_t first;
    };
    for (const Case c : {Case{Soldier::FightMode::Positive, R::Move}, Case{Soldier::FightMode::Passive, R::Move},
                         Case{Soldier::FightMode::PVZ, R::Move}, Case{Soldier::FightMode::Alarm, R::Idle}})
    {
        Soldier& unit = Walker(CampType::Red, {0, 0});
        unit.mode = c.mode;
        unit.DefendAt({0, 5}); // away from the post: defenders walk there
        frame::Begin(unit);
        for (int32_t id : {R::Idle, R::Attack, R::Dead, R::Crowd, R::Move, R::FloatUp})
            EXPECT_TRUE(unit.IsBound(id)) << id;
        EXPECT_FALSE(unit.IsBound(R::AutoRevive));
        Step();
        EXPECT_EQ(Running(unit), c.first) << static_cast<int32_t>(c.mode);
        // Crowd is taken away by hand as a marker: a second Begin that bound the states again
        // would bring it back.
        unit.UnBind(R::Crowd);
        frame::Begin(unit); // started: binds nothing again
        EXPECT_FALSE(unit.IsBound(R::Crowd));
    }
}

TEST_F(SoldierStatesTest, APreviewedUnitStartsHalfHurt)
{
    level->mode = LevelMode::PVE_SHOWSKILL;
    Soldier& unit = Walker(CampType::Red, {0, 0});
    // An odd life shows the rounding: half of 1001 is 500 in whole numbers, while the total stays
    // at 1001.
    unit.oriFightData->life = 1001;
    frame::Begin(unit);
    EXPECT_EQ(unit.fightData->life, 500);
    EXPECT_EQ(unit.fightData->totalLife, 1001);
}

TEST_F(SoldierStatesTest, AnAlarmedUnitIdlesUntilAnEnemyComesIntoSight)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    unit.mode = Soldier::FightMode::Alarm;
    // 40 away is out of the unit's sight, 20 away is within it.
    Soldier& foe = Walker(CampType::Black, {0, 40});
    frame::Begin(unit);
    Step(5);
    EXPECT_EQ(Running(unit), R::Idle);
    EXPECT_EQ(unit.Pos(), Vector2());
    foe.MoveTo({0, 20});
    Step(3);
    EXPECT_EQ(Running(unit), R::Move);
    EXPECT_EQ(unit.lockTarget.Get(), &foe);
    EXPECT_EQ(unit.StateOfMove(), Soldier::MoveState::Seek);
    EXPECT_GT(unit.Pos().y, 0);
}

TEST_F(SoldierStatesTest, APassiveUnitAwayFromItsPostWalksThereFacesForwardAndIdles)
{
    Soldier& unit = Walker(CampType::Black, {1, 10});
    unit.mode = Soldier::FightMode::Passive;
    unit.DefendAt({0, 8});
    frame::Begin(unit);
    // The limit of 60 steps ends the loop even if the unit never arrives; the assertion after it
    // then fails.
    for (int32_t i = 0; i < 60 && Running(unit) != R::Idle; ++i)
        Step();
    ASSERT_EQ(Running(unit), R::Idle);
    EXPECT_TRUE(unit.IsInDefPos());
    EXPECT_EQ(unit.StateOfMove(), Soldier::MoveState::NotInMove);
    const Vector3 facing = unit.transform().rotation() * Vector3::forward();
    // Black's road runs towards -z. Advance turns the unit that way at the post, though it came in
    // at a slant.
    EXPECT_NEAR(facing.z, -1, 1e-4f);
    Step(10); // no enemy in range: it never searches the field
    EXPECT_EQ(Running(unit), R::Idle);
}

TEST_F(SoldierStatesTest, NineSlowFramesInARowSendTheUnitIntoTheCrowdState)
{
    WallAt(0.5f);
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    int32_t slowMoveFrames = 0;
    // The ninth slow step brings slowFrame to 9, and the step after it leaves for the crowd. That
    // last step is not counted, because Move no longer runs. With no enemy about, the jam cannot
    // end in an attack.
    for (int32_t i = 0; i < 30 && Running(unit) != R::Crowd; ++i)
    {
        Step();
        if (Running(unit) == R::Move && unit.isMoveSlow)
            ++slowMoveFrames;
    }
    EXPECT_EQ(Running(unit), R::Crowd);
    EXPECT_EQ(slowMoveFrames, 9);
    EXPECT_EQ(unit.StateOfMove(), Soldier::MoveState::Forward); // kept for the crowd
}

TEST_F(SoldierStatesTest, OneWaitHoldsAMovingUnitForNineFrames)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    Step(5);
    ASSERT_EQ(Running(unit), R::Move);
    unit.Wait();
    const float held = unit.Pos().y;
    // Eight frames are held by the wait itself. In the ninth the wait is dropped while the unit
    // still stands, which is why the flag is already false after the loop.
    for (int32_t i = 0; i < 9; ++i)
    {
        Step();
        EXPECT_EQ(unit.Pos().y, held) << i;
    }
    EXPECT_FALSE(unit.wait);
    Step();
    EXPECT_GT(unit.Pos().y, held);
}

TEST_F(SoldierStatesTest, AWaitOutsideMoveHoldsTheStartOfTheNextMove)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    unit.mode = Soldier::FightMode::Alarm;
    frame::Begin(unit);
    Step(2);
    unit.Wait();
    Step(3);
    EXPECT_TRUE(unit.wait); // only the move state reads it
    Walker(CampType::Black, {0, 20});
    Step(2); // idle hands over, move starts
    ASSERT_EQ(Running(unit), R::Move);
    // The move's first step was the first held frame, and these eight make up the nine.
    Step(8);
    EXPECT_EQ(unit.Pos().y, 0);
    Step(2);
    EXPECT_GT(unit.Pos().y, 0);
}

TEST_F(SoldierStatesTest, AGeneralTooFarAheadOfTheRearmostWaitsForItButNeverLongerThanNinetyFrames)
{
    Walker(CampType::Red, {0, 0}, 1); // the rearmost melee general, standing
    // A lead of 6 is over the 5 that KeepFormation allows. The rearmost one has no states bound,
    // so it never closes the gap.
    Soldier& ahead = Walker(CampType::Red, {0, 6}, 1);
    frame::Begin(ahead);
    int32_t held = 0; // frames of the move state in which it stood
    // The limit of 200 is well above the expected 90, so a unit that is never released fails the
    // count instead of hanging the test.
    while (held < 200)
    {
        Step();
        if (ahead.Pos().y != 6)
            break;
        ++held;
    }
    EXPECT_EQ(held, 90);
    EXPECT_EQ(Running(ahead), R::Move);
    // A general within 5 of the rearmost is not held.
    Soldier& near = Walker(CampType::Red, {3, 4}, 1);
    frame::Begin(near);
    Step(3);
    EXPECT_GT(near.Pos().y, 4);
}

TEST_F(SoldierStatesTest, ATargetWithThreeMeleeLockersMakesOnlyANonBossSearchAgain)
{
    for (const auto& [flag, switches] : {std::pair{0, true}, std::pair{1, false}})
    {
        // Both rosters are emptied, so the walkers of the first round are neither found nor
        // counted in the second.
        level->player.clear();
        level->activeEnemy.clear();
        Soldier& unit = Walker(CampType::Red, {0, 0}, flag);
        Soldier& busy = Walker(CampType::Black, {0, 5});
        Soldier& free = Walker(CampType::Black, {1, 6});
        frame::Begin(unit);
        Step(2);
        ASSERT_EQ(unit.lockTarget.Get(), &busy);
        // Set by hand to the number at which UpkeepTarget looks for another enemy. The search then
        // gives the slightly farther one, at (1, 6).
        busy.lockCnt = 3;
        Step();
        EXPECT_EQ(unit.lockTarget.Get(), switches ? &free : &busy) << flag;
    }
}

TEST_F(SoldierStatesTest, AUnitThatReachesItsTargetHandsOverToAttack)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    Soldier& foe = Walker(CampType::Black, {0, 4});
    frame::Begin(unit);
    for (int32_t i = 0; i < 60 && Running(unit) != R::Attack; ++i)
        Step();
    EXPECT_EQ(Running(unit), R::Attack);
    EXPECT_TRUE(ai::IsInAtkRange(unit, foe));
    EXPECT_EQ(unit.StateOfMove(), Soldier::MoveState::NotInMove);
    // Leaving the move sets maxSpeed back to the unit's speed, which is 3 here.
    EXPECT_EQ(unit.maxSpeed, 3);
    // The target dies: a marching unit goes on.
    foe.SetLife(0);
    Step(2);
    EXPECT_EQ(Running(unit), R::Move);
    EXPECT_EQ(unit.StateOfMove(), Soldier::MoveState::Forward);
}

TEST_F(SoldierStatesTest, AnAttackIgnoresASeekOfItsOwnTargetAndEndsOnForward)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    Soldier& foe = Walker(CampType::Black, {0, 1.2f});
    frame::Begin(unit);
    // At 1.2 away the foe is in range almost at once, so three steps are enough to get from the
    // start into the attack.
    Step(3);
    ASSERT_EQ(Running(unit), R::Attack);
    ai::Seek(unit, foe);
    Step(2);
    EXPECT_EQ(Running(unit), R::Attack);
    ai::Forward(unit);
    Step(2);
    EXPECT_EQ(Running(unit), R::Move);
}

TEST_F(SoldierStatesTest, ATauntPullsTheEnemiesWithinItsRadius)
{
    Soldier& taunter = Walker(CampType::Red, {0, 0});
    Soldier& bait = Walker(CampType::Red, {4, 8});
    Soldier& near = Walker(CampType::Black, {0, 8});
    Soldier& far = Walker(CampType::Black, {5, 20});
    // The near one stands 8 from the taunter, the far one about 20.6, so a radius of 10 separates
    // them.
    for (Soldier* s : {&near, &far})
    {
        s->mode = Soldier::FightMode::Passive; // they hold their posts until told
        s->DefendAt(s->Pos());
        frame::Begin(*s);
    }
    Step(3);
    // The move state comes first and the target second, the order in which the Move state reads
    // them.
    near.Post(RoutineId_Soldier::Move,
              {Variant(static_cast<int32_t>(Soldier::MoveState::Seek)), Variant(Handle<Soldier>(bait))});
    Step(2); // idle hands over, the move seeks the bait
    ASSERT_EQ(near.lockTarget.Get(), &bait);
    ai::Taunt(taunter, 10);
    Step(2);
    EXPECT_EQ(near.lockTarget.Get(), &taunter);
    EXPECT_EQ(near.StateOfMove(), Soldier::MoveState::Seek);
    EXPECT_NE(far.lockTarget.Get(), &taunter);
}

TEST_F(SoldierStatesTest, AGateHitFromFullToThirtyPercentPassesBothStagesOnConsecutiveFrames)
{
    Soldier& gate = Walker(CampType::Black, {0, 20}, 16);
    frame::Begin(gate);
    EXPECT_TRUE(gate.IsBound(RoutineId_Door::Idle));
    EXPECT_FALSE(gate.IsBound(R::Move));
    Step(2);
    EXPECT_EQ(gate.doorIdleState, Soldier::DoorIdleState::Full);
    // 30 is below both thresholds at once, yet each step passes a single stage.
    gate.SetLife(30);
    Step();
    EXPECT_EQ(gate.doorIdleState, Soldier::DoorIdleState::Half);
    Step();
    EXPECT_EQ(gate.doorIdleState, Soldier::DoorIdleState::ToBroken);
}

TEST_F(SoldierStatesTest, ADeadUnitHandsOverToDead)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    Step(2);
    unit.SetLife(0);
    Step(3);
    // 0 means that no state is running any more.
    EXPECT_EQ(Running(unit), 0);
    EXPECT_EQ(unit.GetState(R::Move), CoroutineBehaviour::State::Ended);
}
TEST_F(SoldierStatesTest, AUnitKilledBetweenTwoFramesIsHandedOverInTheVeryNextOne)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    Step(2);
    ASSERT_EQ(Running(unit), R::Move);
    unit.SetLife(0);
    // A single step is enough because DoMove checks for death at the head of its loop, before
    // messages and targets.
    Step();
    EXPECT_EQ(unit.GetState(R::Move), CoroutineBehaviour::State::Ended);
}
} // namespace
} // namespace zev
