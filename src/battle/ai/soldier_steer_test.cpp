/*
 * Drives a single walker's steering frame by frame and checks the force, velocity, heading and
 * body position that result. Requests are placed first and the next Update uses them up, so each
 * frame has to ask again. The hook given to Update shows the combined force before it becomes
 * velocity. Velocity and place outlast a frame, so checks that need a known start put them back
 * first.
 */
#include "battle/ai/ai_testing.h"
#include "battle/ai/soldier_targeting.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class SoldierSteerTest : public testing::MarchTest
{
protected:
    Soldier& unit = Walker(CampType::Red, {0, 0}, 0, false);
    // Must stay below unit: members are initialised in order, and ai::Steer creates the steering
    // on first use and leaves it owned by the unit.
    SoldierSteer& steer = ai::Steer(unit);
};

TEST_F(SoldierSteerTest, ForwardAloneAcceleratesUpToTheTopSpeedAndStaysThere)
{
    unit.vel = {};
    steer.Forward({0, 1});
    steer.Update();
    // From rest, a unit-length forward at weight 20 stays under the budget of 40, so one step adds
    // 20 times the step.
    EXPECT_NEAR(unit.vel.y, 20 * Engine::DefaultStep, 1e-5f);
    for (int32_t i = 0; i < 20; ++i)
    {
        steer.Forward({0, 1});
        steer.Update();
    }
    EXPECT_NEAR(unit.vel.y, 3, 1e-5f);
    EXPECT_EQ(unit.vel.x, 0);
    EXPECT_EQ(steer.State(), 0); // requests last one frame
}

TEST_F(SoldierSteerTest, AWallOvershootFillsTheBudgetAndOverridesTheOtherRequests)
{
    unit.MoveTo({6.1f, 0});
    unit.vel = {0, 3};
    steer.Forward({0, 1});
    steer.Update(); // the heading is now +z
    // The frame that set the heading also moved the body, so place and velocity are restored
    // before the probes are measured.
    unit.MoveTo({6.1f, 0});
    unit.vel = {0, 3};
    // The front probe is 0.1 beyond the wall, the one turned -45° 0.1 + 0.25 × sin 45° beyond it.
    EXPECT_NEAR(steer.DoAvoidWall(-6, 6).x, -(0.1f + 0.1f + 0.25f * 0.70710678f), 1e-4f);
    EXPECT_FALSE(steer.TouchRightWall()); // the flags tell of the last probe, turned +45°, which stays inside
    steer.AvoidWall(-6, 6);
    steer.Seek({6.1f, 10});
    steer.Forward({0, 1});
    Vector2 seen;
    steer.Update([&seen](Vector2 f) { return seen = f; });
    // The overshoot of about 0.377 at weight 2000 is about 754, far over 40, so the wall push is
    // cut to 40 and seek and forward get nothing.
    EXPECT_NEAR(seen.x, -40, 1e-4f);
    EXPECT_NEAR(seen.y, 0, 1e-4f);
}

TEST_F(SoldierSteerTest, BudgetCountsTheLengthsOfTheAddedForces)
{
    Vector2 acc;
    float used = 0;
    EXPECT_FALSE(SoldierSteer::AccumForce({30, 0}, acc, used));
    // 30 + 30 reaches the budget although the sum of the two is short.
    EXPECT_TRUE(SoldierSteer::AccumForce({-30, 1}, acc, used));
    EXPECT_EQ(used, 40);
    // The plain sum is (0, 1); filling the budget stretches it to length 40 along its own
    // direction, hence (0, 40).
    EXPECT_NEAR(acc.x, 0, 1e-5f);
    EXPECT_NEAR(acc.y, 40, 1e-4f);
}

TEST_F(SoldierSteerTest, RequestTable)
{
    struct Case
    {
        const char* what;
        std::function<void()> request;
        Vector2 force;
    };
    const Case cases[] = {
        {"lane within 0.5 uses nothing", [&] { steer.KeepLane(0.4f); }, {0, 0}},
        {"lane 2 to the right", [&] { steer.KeepLane(2); }, Vector2(2, 0.1f).normalized() * 40},
        {"two opposite go-alongs cancel",
         [&]
         {
             steer.GoAlong({1, 0});
             steer.GoAlong({-1, 0});
         },
         {0, 0}},
        {"seek ahead at top speed adds nothing",
         [&] {
             steer.Seek({0, 10});
         },
         {0, 0}},
        {"seek sideways",
         [&] {
             // Wanted (3, 0) less current (0, 3) is (3, -3); weighted by 20 its length is about
             // 85, so it is cut to 40 on the same diagonal.
             steer.Seek({10, 0});
         },
         {40 * 0.7071068f, -40 * 0.7071068f}},
    };
    for (const Case& c : cases)
    {
        unit.MoveTo({});
        unit.vel = {0, 3};
        c.request();
        // Starts at a value no row expects, so a hook that is never called fails the zero rows
        // too.
        Vector2 seen{99, 99};
        steer.Update([&seen](Vector2 f) { return seen = f; });
        EXPECT_NEAR(seen.x, c.force.x, 1e-3f) << c.what;
        EXPECT_NEAR(seen.y, c.force.y, 1e-3f) << c.what;
    }
}

TEST_F(SoldierSteerTest, CatchUpBoostsTheRoadSpeedAfterTheClampOnlyForALeaderWellAhead)
{
    // A lead of 0.05 is within CATCH_UP_DIS (0.1) and leaves 3; a lead of 2 gives 3 × 1.25 = 3.75,
    // above the top speed.
    for (const auto& [leaderY, expected] : {std::pair{0.05f, 3.0f}, std::pair{2.0f, 3.75f}})
    {
        unit.MoveTo({});
        unit.vel = {0, 3};
        steer.Forward({0, 1});
        steer.CatchUp(leaderY);
        steer.Update();
        EXPECT_NEAR(unit.vel.y, expected, 1e-5f) << leaderY;
    }
}

TEST_F(SoldierSteerTest, TheSmoothedHeadingIsZeroOnlyAfterFiveStillFrames)
{
    unit.vel = {1, 0};
    steer.Update();
    EXPECT_NEAR(ai::SmoothedHead(unit).x, 1, 1e-5f);
    for (int32_t i = 0; i < 4; ++i)
    {
        unit.vel = {};
        unit.maxSpeed = 0;
        steer.Update();
        EXPECT_NEAR(ai::SmoothedHead(unit).x, 1, 1e-5f) << i; // zero samples shorten the mean, never turn it
    }
    // The fifth still frame pushes the one moving sample out of the five-frame window, leaving
    // nothing but zeros to average.
    steer.Update();
    EXPECT_EQ(ai::SmoothedHead(unit), Vector2());
    steer.SetSmoothedHead({0, -1});
    EXPECT_EQ(ai::SmoothedHead(unit), Vector2(0, -1));
}

TEST_F(SoldierSteerTest, UpdateMovesTheUnitThroughItsController)
{
    unit.vel = {0, 3};
    steer.Forward({0, 1});
    steer.Update();
    // The plane's y is the world's z, so a frame at speed 3 shows up there.
    EXPECT_NEAR(unit.transform().position().z, 3 * Engine::DefaultStep, 1e-5f);
    EXPECT_EQ(unit.Pos(), Vector2()); // the state takes the position over afterwards
}

TEST_F(SoldierSteerTest, ATurnToTheSameHeadingLeavesTheBodyAsATurnMadeAgainWouldWhoeverTurnedItMeanwhile)
{
    Transform& body = unit.transform();
    const Quaternion east = Quaternion::LookRotation({1, 0, 0});
    const Quaternion north = Quaternion::LookRotation({0, 0, 1});
    // Compares exactly, because a skipped turn must leave the very rotation that making it would.
    const auto same = [](Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; };
    steer.TurnTo({1, 0});
    EXPECT_TRUE(same(body.rotation(), east));
    steer.TurnTo({1, 0});
    EXPECT_TRUE(same(body.rotation(), east));
    // Turned by another hand between two turns to one heading.
    body.SetRotation(north);
    // The heading matches the last turn but the body no longer does, so the turn has to be made.
    steer.TurnTo({1, 0});
    EXPECT_TRUE(same(body.rotation(), east));
    steer.TurnTo({0, 1});
    EXPECT_TRUE(same(body.rotation(), north));
    // Under a parent that turns, the same heading needs another local rotation.
    GameObject& holder = engine.CreateObject("holder");
    body.SetParent(&holder.transform());
    steer.TurnTo({1, 0});
    holder.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    steer.TurnTo({1, 0});
    const Quaternion now = body.rotation();
    // Squared, since a quaternion and its negative are the same rotation; the tolerance allows for
    // rounding through the parent.
    EXPECT_NEAR(Quaternion::Dot(now, east) * Quaternion::Dot(now, east), 1, 1e-5f);
}
} // namespace
} // namespace zev
