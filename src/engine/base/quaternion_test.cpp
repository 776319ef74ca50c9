#include "engine/base/quaternion.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}
} // namespace

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirection)
{
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, 0}, {1, 2, -2}, {0, 1, 0}, {0, -5, 0}};
    for (const auto& d : dirs)
    {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward(), d.normalized());
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5);
    }
    // Up stays up when looking level.
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::up(), Vector3::up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, AngleAndSlerpWorkInDegrees)
{
    const Quaternion a = Quaternion::AngleAxis(10, Vector3::up());
    const Quaternion b = Quaternion::AngleAxis(70, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(a, b), 60, 1e-3);
    EXPECT_EQ(Quaternion::Angle(a, a), 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(40, Vector3::up())), 0, 0.05);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2), b), 0, 0.05); // clamped
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
}
} // namespace zev
