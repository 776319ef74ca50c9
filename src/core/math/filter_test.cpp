/*
 * Checks the smoothing filters with samples whose results can be worked out by hand. The mean
 * filters average a sliding window and depend on sample order alone; the time filters step towards
 * a target by a fraction of the frame time, so their fixture supplies a manual clock. Several
 * tests compare exactly, because the order of additions and subtractions in the running sum is
 * part of the expected behaviour.
 */
#include "core/math/mean_filter.h"
#include "core/math/time_filter.h"
#include "core/anim/time_source.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace zev::LocalUtils::AdditionalMath
{
TEST(MeanFilterTest, AveragesTheSamplesSoFarThenTheWindow)
{
    FloatMeanFilter filter(3);
    EXPECT_EQ(filter.Filter(3), 3);
    // Until the window is full the divisor is the number of samples so far: (3 + 6) / 2 = 4.5.
    EXPECT_EQ(filter.Filter(6), 4.5f);
    EXPECT_EQ(filter.Filter(9), 6);
    // The oldest sample, 3, has left: (6 + 9 + 12) / 3 = 9.
    EXPECT_EQ(filter.Filter(12), 9);
    EXPECT_EQ(filter.his.size(), 3u);

    filter.Clear();
    EXPECT_EQ(filter.Filter(7), 7);
}

TEST(MeanFilterTest, PrewarmFillsTheWindow)
{
    FloatMeanFilter filter(4);
    filter.Prewarm(5);
    // Prewarm stored four fives and one drops out: (5 + 5 + 5 + 9) / 4 = 6.
    EXPECT_EQ(filter.Filter(9), 6);

    Vec2MeanFilter flat(2);
    flat.Prewarm({1, 2});
    EXPECT_EQ(flat.Filter({3, 4}), Vector2(2, 3));
    EXPECT_EQ(flat.Filter({3, 4}), Vector2(3, 4));
}

TEST(MeanFilterTest, OnlyAPositiveSizeResizesTheVectorWindow)
{
    Vec3MeanFilter filter(3);
    filter.Prewarm({1, 1, 1}, -1);
    EXPECT_EQ(filter.maxCnt, 3);
    filter.Prewarm({1, 1, 1}, 0);
    EXPECT_EQ(filter.maxCnt, 3);
    filter.Prewarm({2, 0, 4}, 8);
    EXPECT_EQ(filter.maxCnt, 8);
    EXPECT_EQ(filter.his.size(), 8u);
    // Seven prewarmed samples remain beside the new one: x is (7 * 2 + 10) / 8 = 3, y is 8 / 8 = 1
    // and z is 32 / 8 = 4.
    EXPECT_EQ(filter.Filter({10, 8, 4}), Vector3(3, 1, 4));
}

TEST(MeanFilterTest, WindowOfZeroIsRefused)
{
    // Must exist before the filters, since the two errors counted below come from their
    // constructors.
    LogCapture log;
    FloatMeanFilter filter(0);
    Vec2MeanFilter flat(-3);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    // The refused size becomes a window of one, so each sample comes back unchanged.
    EXPECT_EQ(filter.maxCnt, 1);
    EXPECT_EQ(filter.Filter(2), 2);
    EXPECT_EQ(filter.Filter(5), 5);
    EXPECT_EQ(flat.Filter({1, 2}), Vector2(1, 2));
}

TEST(MeanFilterTest, RunningSumKeepsItsRoundingHistory)
{
    // 1e8 swallows the first 1; once 1e8 leaves the window the sum holds one 1, not two.
    FloatMeanFilter filter(2);
    filter.Filter(1e8f);
    filter.Filter(1);
    // Floats near 1e8 are 8 apart, so 1e8 + 1 stays 1e8. Taking 1e8 out leaves 0, adding the new 1
    // gives 1, and 1 / 2 = 0.5. Adding before taking out would give 0.
    EXPECT_EQ(filter.Filter(1), 0.5f);
}

TEST(MeanFilterTest, FixedWindowAnswersAsTheQueuedOneBitForBit)
{
    // Samples whose sums round differently by order: the fixed window must add and take them as the queue does.
    Vec2MeanFilter queued(3);
    FixedMeanFilter<Vector2, 3> fixed;
    const Vector2 samples[] = {{1e8f, 0.1f}, {1, -3.3f}, {0.7f, 1e-7f}, {-2.5f, 4}, {3, 0.3f}, {1e-3f, -1e6f}};
    // The second round shows that Clear also drops the rounding error left in the sum, not just
    // the samples.
    for (int32_t round = 0; round < 2; ++round)
    {
        for (const Vector2 s : samples)
        {
            const Vector2 a = queued.Filter(s);
            const Vector2 b = fixed.Filter(s);
            // Comparing bits also tells 0 from -0, which float equality does not.
            EXPECT_EQ(std::bit_cast<uint64_t>(a), std::bit_cast<uint64_t>(b));
        }
        EXPECT_EQ(fixed.Count(), 3);
        queued.Clear();
        fixed.Clear();
        EXPECT_EQ(fixed.Count(), 0);
    }
}

struct TimeFilterTest : ::testing::Test
{
    TimeFilterTest() { clock.deltaTimeValue = 0.1f; }
    ManualTimeSource clock;
    // Declared after clock, so the scope ends before the clock it points to is destroyed.
    TimingScope scope{&clock};
};

TEST_F(TimeFilterTest, Vec3FilterTakesTheFirstTargetThenMovesByFrameTime)
{
    Vec3Filter filter;
    EXPECT_EQ(filter.TimeLowPass({10, 0, 0}, 5), Vector3(10, 0, 0));
    // The fraction is 5 * 0.1 = 0.5, halfway from 10 to 20.
    EXPECT_EQ(filter.TimeLowPass({20, 0, 0}, 5), Vector3(15, 0, 0));
    EXPECT_EQ(filter.TimeLowPass({20, 0, 0}, 50), Vector3(20, 0, 0)); // fraction clamped to 1
    filter.Clear();
    EXPECT_EQ(filter.TimeLowPass({-4, 2, 1}, 1), Vector3(-4, 2, 1));
}

TEST_F(TimeFilterTest, QuaternionFilterSnapsOnlyPastTheMaximumAngle)
{
    const Vector3 up = Vector3::up();
    QuaternionFilter filter;
    EXPECT_EQ(filter.TimeLowPass(Quaternion::identity(), 30, 1), Quaternion::identity());

    const Quaternion far = Quaternion::AngleAxis(45, up);
    // 45 degrees is past the maximum of 30, so the filter jumps straight to the target.
    EXPECT_EQ(filter.TimeLowPass(far, 30, 1), far);

    const Quaternion near = Quaternion::AngleAxis(65, up);
    const Quaternion step = filter.TimeLowPass(near, 30, 1);
    // The target is now 20 degrees away, within the maximum, so the filter turns by the fraction 1
    // * 0.1: 45 + 2 = 47.
    EXPECT_NEAR(Quaternion::Angle(step, Quaternion::AngleAxis(47, up)), 0, 0.05);

    filter.Clear();
    filter.TimeLowPass(Quaternion::identity(), 0, 1);
    // A maximum of 0 turns the snap off: 90 degrees is covered by a tenth, giving 9.
    const Quaternion noSnap = filter.TimeLowPass(Quaternion::AngleAxis(90, up), 0, 1);
    EXPECT_NEAR(Quaternion::Angle(noSnap, Quaternion::AngleAxis(9, up)), 0, 0.05);
}
} // namespace zev::LocalUtils::AdditionalMath
