/*
 * Checks the rotation code by its effect on known vectors and by the angle left between two
 * rotations, because a quaternion and its negation turn vectors alike. Euler conversion,
 * composition, interpolation and frame building each have a test, and a last one covers scalar
 * helpers at their limits.
 */
#include "engine/base/mathf.h"
#include "engine/base/quaternion.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
} // namespace

TEST(QuaternionTest, EulerAnglesTurnTheAxesTheLeftHandedWay)
{
    struct Case
    {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The last row pins the order: pitch takes up to forward, then yaw takes forward to right. Yaw
    // first would leave up alone, and pitch would end at forward.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()}, // yaw: forward turns right
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // pitch: forward turns down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},      // roll: right turns up
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()}, // z, then x, then y
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripInZeroTo360)
{
    // Each pitch stays within 90 degrees of level (350 is -10). A steeper one returns as another
    // triple for the same rotation: (100, 0, 0) reads back as (80, 180, 180).
    const Vector3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {80, 10, 200}};
    for (const auto& e : cases)
    {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 2e-3f);
    }
    // Straight up takes the branch where roll is set to 0, and -90 wraps to 270.
    ExpectNear(Quaternion::Euler(-90, 0, 0).eulerAngles(), {270, 0, 0}, 2e-3f);
}

TEST(QuaternionTest, MultiplyInverseAndAngleAgree)
{
    const Quaternion a = Quaternion::Euler(0, 30, 0);
    const Quaternion b = Quaternion::Euler(0, 60, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a * b, Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a * Quaternion::Inverse(a), Quaternion::identity()), 0.0f, 1e-3f);
    ExpectNear(Quaternion::Inverse(b) * (b * Vector3(1, 2, 3)), {1, 2, 3});
    // The right-hand rotation applies first.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // Pitch sends forward to down, which a turn about y leaves alone. In the swapped product yaw
    // sends forward to right, which a turn about x leaves alone.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
}

TEST(QuaternionTest, SlerpTakesTheShortArcAndClamps)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w}; // the same rotation
    // The dot product with identity is negative here. Without the sign flip the midpoint would lie
    // 135 degrees round the other way.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);
}

TEST(QuaternionTest, LookRotationAndAngleAxisBuildTheExpectedFrames)
{
    const Quaternion look = Quaternion::LookRotation(Vector3::right());
    ExpectNear(look * Vector3::forward(), Vector3::right());
    ExpectNear(look * Vector3::up(), Vector3::up());
    EXPECT_NEAR(look.eulerAngles().y, 90.0f, 1e-3f);
    // Up cross forward vanishes here, so LookRotation must pick its substitute reference,
    // Vector3::forward().
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()); // up parallel
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(MathfTest, ScalarHelpersBehaveAtTheirEdges)
{
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Equal ends leave no span to divide by; the expected answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    // The short way from 350 to 10 crosses the wrap, giving 20 rather than -340.
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Mathf::Repeat(-1, 360), 359.0f);
    // With length 2 the value climbs to 2, then falls, so 3 lands on 1.
    EXPECT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_NEAR(Mathf::Deg2Rad * 180, Mathf::PI, 1e-6f);
}
} // namespace zev
