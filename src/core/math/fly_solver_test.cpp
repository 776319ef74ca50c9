/*
 * Checks the flight solvers against arcs worked out by hand. A manual clock fixes the frame at a
 * thirtieth of a second, so thirty steps make one second, and a stub shooter lets tests change
 * speed and pivot in mid-flight. The static functions are tested first, including flights that
 * have no solution, and then the solver objects, to show which values they keep from construction
 * and which they read anew.
 */
#include "core/math/fly_solver.h"
#include "core/anim/time_source.h"
#include "engine/base/log.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
// Its public fields can be changed between updates, which shows whether a solver reads the shooter
// again or kept the old value.
class StubShooter final : public FlyShooter
{
public:
    Vector3 pivot;
    float speed = 10;
    float speedY = 5;
    Vector3 ShootPivotPosition() const override { return pivot; }
    float RangeFlySpeed() const override { return speed; }
    float RangeFlySpeedY() const override { return speedY; }
};

struct FlyTest : ::testing::Test
{
    FlyTest() { clock.deltaTimeValue = 1.0f / 30.0f; }
    ManualTimeSource clock;
    // Declared after clock, so that it is destroyed first and does not outlive the clock it points
    // to.
    TimingScope scope{&clock};
};
} // namespace

TEST_F(FlyTest, ArcOfOneSecondPeaksHalfWayAndComesBackDown)
{
    float g = 0;
    Vector3 dir_xz;
    FlySolver::GrvFlyInit({0, 0, 0}, {10, 0, 0}, 10, 5, g, dir_xz);
    // The flight takes 10 / 10 = 1 second, so g = (0 - 1 * 5) * 2 / 1 = -10.
    EXPECT_EQ(g, -10.0f);
    EXPECT_EQ(dir_xz, Vector3(1, 0, 0));

    FlyPose pose;
    float vy = 5;
    int peakFrame = 0;
    float peak = 0;
    for (int frame = 1; frame <= 30; ++frame)
    {
        FlySolver::GrvFlyUpdate(g, 10, dir_xz, vy, pose);
        if (pose.position.y > peak)
        {
            peak = pose.position.y;
            peakFrame = frame;
        }
    }
    EXPECT_EQ(peakFrame, 15);
    // Each step takes 1/3 off vy, so fifteen steps move 5, 4 2/3 and so on down to 1/3. These sum
    // to 40, and 40 / 30 = 1.3333 is the peak.
    EXPECT_NEAR(peak, 1.25f + 5.0f / 60.0f, 1e-4); // the continuous peak is 1.25; Euler runs a little high
    EXPECT_NEAR(pose.position.x, 10, 1e-4);
    EXPECT_NEAR(pose.position.y, 5.0f / 30.0f, 1e-4); // 1/6 of Euler error above the target's height
    EXPECT_NEAR(vy, -5, 1e-4);
}

TEST_F(FlyTest, ArcStepMovesBeforeApplyingGravityAndLooksAlongTheVelocity)
{
    FlyPose pose;
    float vy = 3;
    FlySolver::GrvFlyUpdate(-30, 4, {0, 0, 1}, vy, pose);
    // The step uses the old vy: 3 / 30 = 0.1. Applying gravity first would make it 2 / 30.
    EXPECT_FLOAT_EQ(pose.position.y, 0.1f);
    EXPECT_FLOAT_EQ(pose.position.z, 4.0f / 30.0f);
    // Gravity takes off 30 / 30 = 1 after the move.
    EXPECT_FLOAT_EQ(vy, 2);
    const Vector3 look = pose.rotation * Vector3::forward();
    // The velocity of this step is (0, 3, 4), hence the slope of 3/4; with the updated vy it would
    // be 2/4.
    EXPECT_NEAR(look.y / look.z, 3.0f / 4.0f, 1e-5);
    EXPECT_NEAR(look.x, 0, 1e-6);
}

TEST_F(FlyTest, HigherTargetWithSlowLaunchGivesUpwardGravityAndAHorizontalDirection)
{
    float g = 0;
    Vector3 dir_xz;
    FlySolver::GrvFlyInit({0, 0, 0}, {0, 8, 4}, 4, 1, g, dir_xz);
    EXPECT_GT(g, 0);
    // The flight lasts 4 / 4 = 1 second, in which the launch speed alone climbs 1 of the 8 units:
    // g = (8 - 1) * 2 = 14.
    EXPECT_FLOAT_EQ(g, 14);
    EXPECT_EQ(dir_xz, Vector3(0, 0, 1));
}

TEST_F(FlyTest, SideViewArcMatchesTheSameSolution)
{
    float g = 0;
    FlySolver::GryFlyInit({0, 0}, {-10, 0}, 10, 5, g);
    // The target lies at negative x, but the distance is taken as 10, so g is the same as in the
    // arc test above.
    EXPECT_EQ(g, -10.0f);
    Vector2 pos;
    float vy = 5;
    FlySolver::GryFlyUpdate(g, 10, vy, pos);
    EXPECT_FLOAT_EQ(pos.x, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(pos.y, 5.0f / 30.0f);
    EXPECT_FLOAT_EQ(vy, 5 - 1.0f / 3.0f);
}

TEST_F(FlyTest, FlightsWithoutTimeAreGuarded)
{
    LogCapture log;
    struct Case
    {
        const char* what;
        Vector3 target;
        float speed;
    };
    // Two cases have a flight time of 0 / 10 = 0, and the one without speed has 10 / 0, which is
    // infinite.
    const Case cases[] = {
        {"straight above", {0, 5, 0}, 10}, {"no speed", {10, 0, 0}, 0}, {"same point", {0, 0, 0}, 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Start values that no case may leave behind: g must become 0 and the direction must be
        // overwritten with a finite one.
        float g = 7;
        Vector3 dir_xz{9, 9, 9};
        FlySolver::GrvFlyInit({0, 0, 0}, c.target, c.speed, 5, g, dir_xz);
        EXPECT_EQ(g, 0);
        EXPECT_TRUE(std::isfinite(dir_xz.x) && std::isfinite(dir_xz.y) && std::isfinite(dir_xz.z));
        EXPECT_EQ(dir_xz.y, 0);
    }
    float g2 = 7;
    FlySolver::GryFlyInit({1, 1}, {1, 4}, 3, 1, g2);
    EXPECT_EQ(g2, 0);
    // One warning for each of the three cases and one for the side view, where both points have x
    // = 1.
    EXPECT_EQ(log.Count(LogType::Warning), 4);
}

TEST_F(FlyTest, DirectSolverKeepsItsDirectionButTakesTheCurrentSpeed)
{
    auto shooter = MakeRef<StubShooter>();
    shooter->pivot = {1, 0, 1};
    DirectFlySolver solver(shooter, {1, 0, 11});
    EXPECT_EQ(solver.dir, Vector3(0, 0, 1));
    FlyPose pose{{1, 0, 1}, {}};
    solver.Update(pose);
    EXPECT_FLOAT_EQ(pose.position.z, 1 + 10.0f / 30.0f);
    shooter->speed = 30;
    shooter->pivot = {50, 50, 50}; // read only at construction
    solver.Update(pose);
    // The second step adds 30 / 30 = 1 at the new speed.
    EXPECT_FLOAT_EQ(pose.position.z, 1 + 10.0f / 30.0f + 1);
    EXPECT_EQ(pose.position.x, 1);
    EXPECT_EQ(pose.rotation, Quaternion::LookRotation({0, 0, 1}));
}

TEST_F(FlyTest, DirectSolverAnswersAsTheStepItKeepsTheLookOf)
{
    // Its kept look must be the step's own, frame by frame, and follow a direction set anew.
    auto shooter = MakeRef<StubShooter>();
    shooter->pivot = {0.3f, 1.7f, -2.1f};
    DirectFlySolver solver(shooter, {4.9f, 0.2f, 7.3f});
    FlyPose kept{{0.3f, 1.7f, -2.1f}, {}};
    FlyPose stepped = kept;
    // Compares bytes, so a difference in the last bit or between 0 and -0 fails, which a tolerant
    // comparison would let pass.
    const auto same = [](const FlyPose& a, const FlyPose& b)
    { return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
             std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0; };
    for (int32_t frame = 0; frame < 6; ++frame)
    {
        // Frames 0 to 2 compute the look once and then reuse it. The change here must replace the
        // kept look in this same frame, as the pose is compared after each update.
        if (frame == 3)
            solver.dir = Vector3(-0.6f, 0, 0.8f);
        solver.Update(kept);
        FlySolver::DirectFlyUpdate(solver.dir, shooter->speed, stepped);
        EXPECT_TRUE(same(kept, stepped)) << "frame " << frame;
    }
    EXPECT_EQ(kept.rotation, Quaternion::LookRotation({-0.6f, 0, 0.8f}));
}

TEST_F(FlyTest, GravitySolverKeepsGFromConstructionAndReadsSpeedEachFrame)
{
    auto shooter = MakeRef<StubShooter>();
    GravityFlySolver solver(shooter, {10, 0, 0});
    EXPECT_EQ(solver.g, -10.0f);
    EXPECT_EQ(solver.vy, 5);
    EXPECT_EQ(solver.dir_xz, Vector3(1, 0, 0));
    shooter->speed = 20;
    shooter->speedY = 50;
    FlyPose pose;
    solver.Update(pose);
    // The new horizontal speed counts at once: 20 / 30.
    EXPECT_FLOAT_EQ(pose.position.x, 20.0f / 30.0f);
    // The new launch speed does not: vy was copied at construction, so the step is 5 / 30 and not
    // 50 / 30.
    EXPECT_FLOAT_EQ(pose.position.y, 5.0f / 30.0f);
    EXPECT_EQ(solver.g, -10.0f);
}

TEST_F(FlyTest, PausedGameTimeHoldsProjectilesStill)
{
    // With a delta of 0 both the move and the change of vy are multiplied by 0. The rotation is
    // not scaled by time and is still written, so the checks leave it out.
    clock.deltaTimeValue = 0;
    FlyPose pose{{1, 2, 3}, {}};
    float vy = 5;
    FlySolver::GrvFlyUpdate(-10, 10, {1, 0, 0}, vy, pose);
    FlySolver::DirectFlyUpdate({1, 0, 0}, 10, pose);
    EXPECT_EQ(pose.position, Vector3(1, 2, 3));
    EXPECT_EQ(vy, 5);
}
} // namespace zev::LocalUtils::AdditionalMath
