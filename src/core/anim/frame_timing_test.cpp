/*
 * Checks the timing helpers against clocks moved by hand and scripted random draws, so the
 * expected answers can be worked out exactly. A TimingScope installs the clock and generator that
 * the helpers then read. The cases cover rate limiting on real time, phases, frame windows, the
 * frame-rate meter, time scaling and weighted draws. The last test installs nothing and samples
 * the fallback generator.
 */
#include "core/anim/frame_timing.h"
#include "core/anim/time_source.h"
#include "engine/base/log.h"

#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zev::LocalUtils
{
namespace
{
/// Hands out scripted draws and records what was asked.
class ScriptedRandom final : public GeneralRandom
{
public:
    std::deque<int32_t> ints;
    std::deque<float> unit; // fractions of the float range
    std::vector<std::pair<float, float>> floatRanges;

    int32_t Range(int32_t min, int32_t max) override
    {
        // An exhausted script yields 0, so tests that don't care about a draw needn't supply one.
        const int32_t v = ints.empty() ? 0 : ints.front();
        if (!ints.empty())
            ints.pop_front();
        // The scripted value is folded into the half-open range: 7 asked for in [0, 5) gives 0 + 7
        // % 5 = 2.
        return max <= min ? min : min + v % (max - min);
    }

    float Range(float min, float max) override
    {
        floatRanges.emplace_back(min, max);
        const float f = unit.empty() ? 0.0f : unit.front();
        if (!unit.empty())
            unit.pop_front();
        // A fraction of 1 lands exactly on max, which lets a test reach the upper border on
        // purpose.
        return min + (max - min) * f;
    }
};

struct TimingTest : ::testing::Test
{
    ManualTimeSource clock;
    ScriptedRandom random;
    // Declared last, so the clock and generator exist before they are installed and outlive the
    // scope.
    TimingScope scope{&clock, &random};
};

std::vector<bool> Calls(EveryNTime& every, int n)
{
    std::vector<bool> got;
    for (int i = 0; i < n; ++i)
        got.push_back(every.IsReady());
    return got;
}
} // namespace

TEST_F(TimingTest, EveryDeltaTimeWaitsOnRealTime)
{
    EveryDeltaTime every(0.1f);
    clock.realTimeValue = 5;
    // The mark starts at -1e10, so the first call is due at once.
    EXPECT_TRUE(every.IsReady());
    clock.realTimeValue = 5.05f;
    EXPECT_FALSE(every.IsReady());
    clock.scale = 0; // slow motion does not stretch it
    // Real time moves on although the scale is 0, and reaches 5.1, one interval after the mark at
    // 5.
    clock.Advance(0.05f);
    EXPECT_TRUE(every.IsReady());
    // The true answer just moved the mark to this same instant, so no time has passed.
    EXPECT_FALSE(every.IsReady());
}

/// Real time in double, stepped by whole frames from a given start.
class FrameClock final : public TimeSource
{
public:
    // Kept in double because a float near 18000 s moves in steps of about 0.002 s, far too coarse
    // for this check.
    double real = 0;
    [[nodiscard]] float time() const override { return 0; }
    [[nodiscard]] float unscaledTime() const override { return 0; }
    [[nodiscard]] float realtimeSinceStartup() const override { return static_cast<float>(real); }
    [[nodiscard]] double realtimeSinceStartupAsDouble() const override { return real; }
    [[nodiscard]] float deltaTime() const override { return 0; }
    [[nodiscard]] float unscaledDeltaTime() const override { return 0; }
    [[nodiscard]] int32_t frameCount() const override { return 0; }
    [[nodiscard]] float timeScale() const override { return 1; }
    void SetTimeScale(float) override {}
    [[nodiscard]] float fixedDeltaTime() const override { return 0; }
    void SetFixedDeltaTime(float) override {}
    [[nodiscard]] float initFixedDeltaTime() const override { return 0; }
};

TEST(EveryDeltaTimeTest, AnIntervalOfWholeFramesKeepsItsCadenceHoursIntoTheClock)
{
    // Which of 30 frames of 1/30 s are ready for an interval of 0.1 s, from the given start.
    const auto cadence = [](double start)
    {
        FrameClock clock;
        ScriptedRandom random;
        TimingScope scope{&clock, &random};
        clock.real = start;
        // 0.1f is slightly more than 0.1, so three frames of 1/30 s fall just short of it. Without
        // the tolerance in DueAt the answer would slip to the fourth frame.
        EveryDeltaTime every(0.1f);
        std::vector<bool> ready;
        for (int frame = 0; frame < 30; ++frame)
        {
            ready.push_back(every.IsReady());
            clock.real += 1.0 / 30;
        }
        return ready;
    };
    const std::vector<bool> early = cadence(1.0 / 30);
    std::vector<bool> everyThird;
    for (int frame = 0; frame < 30; ++frame)
        everyThird.push_back(frame % 3 == 0);
    EXPECT_EQ(early, everyThird);
    // Five hours in, the cadence must still be every third frame.
    EXPECT_EQ(cadence(5 * 3600 + 1.0 / 30), everyThird);
}

TEST(EveryDeltaTimeTest, AskedBeforeItsCallersGatesItAnswersAsWhenAskedAfterThem)
{
    // A caller with gates of its own (started, alive) may ask the timer first, by DueAt, and mark it only when the
    // gates pass; it must then answer at the same frames as IsReady asked behind the gates, and keep the same mark,
    // over frames of uneven length (some exactly the interval, some far shorter, one longer than any).
    FrameClock clock;
    ScriptedRandom random;
    TimingScope scope{&clock, &random};
    clock.real = 7.0;
    EveryDeltaTime behind(0.05f);
    EveryDeltaTime ahead(0.05f);
    const double steps[] = {1.0 / 30, 1.0 / 60, 0.05, 0.049999, 1.0 / 24, 0.0001, 1.0 / 30, 0.3, 1.0 / 45, 0.05000001};
    uint32_t draw = 12345;
    int readyCount = 0;
    int gatedOff = 0;
    for (int frame = 0; frame < 20000; ++frame)
    {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same sequence on
        // each run.
        draw = draw * 1103515245u + 12345u;
        const bool gates = (draw >> 16) % 5 != 0; // about one frame in five a gate is shut
        // The && skips IsReady when a gate is shut, so the timer is neither asked nor marked on
        // that frame.
        const bool fromBehind = gates && behind.IsReady();
        const double now = CurrentRealTimeAsDouble();
        // Here the timer is asked first. DueAt changes nothing, so a shut gate costs it nothing,
        // and the mark waits until both agree.
        const bool fromAhead = ahead.DueAt(now) && gates;
        if (fromAhead)
            ahead.MarkRun(now);
        ASSERT_EQ(fromAhead, fromBehind) << "frame " << frame;
        // Exact comparison holds because both marks are copies of the same clock reading, not
        // computed values.
        ASSERT_EQ(ahead.lastRunTime, behind.lastRunTime) << "frame " << frame;
        readyCount += fromBehind ? 1 : 0;
        // A shut gate left the mark alone, so asking again on this frame still tells whether the
        // timer was due.
        gatedOff += !gates && ahead.DueAt(now) ? 1 : 0;
        clock.real += steps[(draw >> 8) % std::size(steps)];
    }
    // The run is worth its length: many answers of each kind, and due timers held back by a shut gate.
    EXPECT_GT(readyCount, 5000);
    // The upper limit guarantees more than 5000 frames without a run, so the false answers are
    // tested as well.
    EXPECT_LT(readyCount, 15000);
    EXPECT_GT(gatedOff, 1000);
}

TEST_F(TimingTest, TheRealTimeReadIsTheInstalledClocksAtFullPrecision)
{
    clock.realTimeValue = 1234.5f;
    // 1234.5 has an exact binary form, so the float converts to double without loss.
    EXPECT_EQ(CurrentRealTimeAsDouble(), 1234.5);
    FrameClock precise;
    precise.real = 5 * 3600 + 1.0 / 30;
    const TimingScope inner{&precise};
    // This value doesn't fit a float, so a read that passed through one anywhere would fail the
    // comparison.
    EXPECT_EQ(CurrentRealTimeAsDouble(), 5 * 3600 + 1.0 / 30);
}

TEST_F(TimingTest, EveryNTimeFiresOnceEachPeriodAtItsPhase)
{
    EveryNTime every(3, 1);
    // cnt runs 0, 1, 2, 0, 1, 2 and matches phase 1 on the second and fifth calls.
    EXPECT_EQ(Calls(every, 6), (std::vector<bool>{false, true, false, false, true, false}));

    // Period 0 becomes 1, which leaves 0 as the sole phase. The given 5 is outside it, so a phase
    // is drawn, and the empty script yields 0.
    EveryNTime single(0, 5);
    EXPECT_EQ(single.maxN, 1);
    EXPECT_EQ(single.trigerN, 0);
    EXPECT_EQ(Calls(single, 3), (std::vector<bool>{true, true, true}));

    // The first draw goes to drawn, the second to outOfRange, whose phase 9 doesn't fit a period
    // of 5.
    random.ints = {2, 7};
    EveryNTime drawn(4);
    EXPECT_EQ(drawn.trigerN, 2);
    EveryNTime outOfRange(5, 9);
    EXPECT_EQ(outOfRange.trigerN, 2); // 7 drawn in [0, 5)
    EXPECT_EQ(Calls(drawn, 8), (std::vector<bool>{false, false, true, false, false, false, true, false}));
}

TEST(FrameTestTest, AnswersWindowEntryStayAndExit)
{
    struct Step
    {
        float t;
        FrameTest::Type want;
    };
    // The borders are 10 / 30 = 0.333 and 20 / 30 = 0.667. The step at 0.7 enters the last
    // interval, so the one at 0.8 finds the test already ended.
    const Step steps[] = {{0.2f, FrameTest::Type::Disable},
                          {0.4f, FrameTest::Type::FirstEnable},
                          {0.5f, FrameTest::Type::Enable},
                          {0.7f, FrameTest::Type::FirstDisable},
                          {0.8f, FrameTest::Type::Ended}};
    for (const bool aniTime : {true, false})
    {
        SCOPED_TRACE(aniTime);
        FrameTest test(10, 20, 30);
        for (const auto& s : steps)
            EXPECT_EQ(test.Test(aniTime ? s.t : s.t * 2, aniTime), s.want) << s.t;
    }
}

TEST(FrameTestTest, SearchNeverGoesBackUntilCleared)
{
    const std::vector<float> starts{10, 40};
    const std::vector<float> ends{20, 50};
    // At 10 frames a second the borders are 1, 2, 4 and 5 s, with an outer one at each end: 6
    // points.
    FrameTest test(starts, ends, 10);
    EXPECT_EQ(test.pointCnt, 6);
    EXPECT_EQ(test.Test(1.5f, true), FrameTest::Type::FirstEnable);
    EXPECT_EQ(test.Test(0.5f, true), FrameTest::Type::Ended); // before the current interval
    // The failed search left the current interval as it was, so the next call can go on from it.
    EXPECT_EQ(test.lastId, 1);
    EXPECT_EQ(test.Test(2.0f, true), FrameTest::Type::Enable); // border: the lower interval wins
    // The jump passes over the gap from 2 to 4 s, so the second window is entered without a
    // FirstDisable in between.
    EXPECT_EQ(test.Test(4.5f, true), FrameTest::Type::FirstEnable);
    test.Clear();
    // Clear goes back to interval 0, which counts as already entered, hence Disable and not
    // FirstDisable.
    EXPECT_EQ(test.Test(0.5f, true), FrameTest::Type::Disable);
}

TEST(FrameTestTest, FailedConstructionAnswersEnded)
{
    LogCapture log;
    FrameTest reversed(20, 10, 30);
    FrameTest empty(std::span<const float>{}, std::span<const float>{}, 30);
    const std::vector<float> two{1, 2};
    const std::vector<float> one{3};
    FrameTest unequal(two, one, 30);
    EXPECT_TRUE(log.Contains(LogType::Error, "StartFrame >= EndFrame"));
    EXPECT_TRUE(log.Contains(LogType::Error, "StartFrame Cnt == 0"));
    EXPECT_TRUE(log.Contains(LogType::Error, "StartFrame Cnt != EndFrame Cnt"));
    for (FrameTest* test : {&reversed, &empty, &unequal})
    {
        // With no borders there is no interval to find, whichever kind of time is given.
        EXPECT_EQ(test->Test(0, true), FrameTest::Type::Ended);
        EXPECT_EQ(test->Test(1, false), FrameTest::Type::Ended);
    }
}

TEST_F(TimingTest, FpsMeterIgnoresSlowedFrames)
{
    PausableFPSDetector fps;
    EXPECT_EQ(fps.FPS(), -1);
    clock.scale = 0.02f;
    clock.Advance(0.5f);
    fps.Update();
    EXPECT_EQ(fps.FPS(), -1);
    // The comparison is strict, so a scale of exactly 0.95 isn't counted either.
    clock.scale = 0.95f;
    clock.Advance(0.5f);
    fps.Update();
    EXPECT_EQ(fps.frame, 0);
    clock.scale = 1;
    for (int i = 0; i < 4; ++i)
    {
        // An eighth of a second is exact in binary, so four frames sum to exactly 0.5 s and 4 /
        // 0.5 can be compared with 8 directly.
        clock.Advance(0.125f);
        fps.Update();
    }
    EXPECT_EQ(fps.FPS(), 8);
    EXPECT_EQ(fps.AccSec(), 0.5f);
    fps.Clear();
    EXPECT_EQ(fps.FPS(), -1);
}

TEST_F(TimingTest, SlowTimeCountsRequestsAndScalesThePhysicsStep)
{
    clock.initFixedStep = 0.02f;
    SlowTime slow(0.02f);
    slow.SlowOne();
    slow.SlowOne();
    EXPECT_EQ(clock.scale, 0.02f);
    // The second request doesn't compound: the step is again derived from the initial 0.02, not
    // from the step already scaled.
    EXPECT_EQ(clock.fixedStep, 0.02f * 0.02f);
    slow.StopOne();
    EXPECT_TRUE(slow.IsRunning());
    EXPECT_EQ(slow.ScaleCnt(), 1);
    // One request is still open, so the slow scale stays until the second stop.
    EXPECT_EQ(clock.scale, 0.02f);
    slow.StopOne();
    EXPECT_FALSE(slow.IsRunning());
    EXPECT_EQ(clock.scale, 1);
    EXPECT_EQ(clock.fixedStep, 0.02f);

    clock.scale = 0.5f; // someone else's scale is not remembered
    // With the count at 0 the stop returns early and leaves the 0.5 in place.
    slow.StopOne();
    EXPECT_EQ(slow.ScaleCnt(), 0);
    EXPECT_EQ(clock.scale, 0.5f);
    slow.SlowOne();
    // Clear drops the open request and restores scale 1 without a matching stop.
    slow.Clear();
    EXPECT_EQ(slow.ScaleCnt(), 0);
    EXPECT_EQ(clock.scale, 1);
}

TEST_F(TimingTest, APauseKeepsThePhysicsStepForTheResume)
{
    clock.initFixedStep = 0.02f;
    ApplyTimeScale(0.5f);
    ApplyTimeScale(0);
    EXPECT_EQ(clock.scale, 0);
    // The pause keeps the 0.01 set by the scale of 0.5 before it.
    EXPECT_EQ(clock.fixedStep, 0.02f * 0.5f);
    ApplyTimeScale(1);
    EXPECT_EQ(clock.fixedStep, 0.02f);
}

TEST_F(TimingTest, PondDrawsByCumulativeWeight)
{
    const std::vector<float> weights{1, 0, 3};
    Pond pond(weights);
    EXPECT_EQ(pond.items, (std::vector<float>{0, 1, 1, 4}));
    struct Case
    {
        float fraction;
        int32_t want;
    };
    // The total is 4, so fraction 0.25 draws 1, which is past index 0 and inside index 2. Fraction
    // 1 draws 4, the open end of the last interval, hence -1.
    const Case cases[] = {{0, 0}, {0.2f, 0}, {0.25f, 2}, {0.5f, 2}, {0.99f, 2}, {1, -1}};
    for (const auto& c : cases)
    {
        random.unit = {c.fraction};
        EXPECT_EQ(pond.Draw(), c.want) << c.fraction;
    }
    EXPECT_EQ(random.floatRanges.back(), (std::pair<float, float>{0, 4}));

    const std::vector<float> none{0, 0};
    random.unit = {0.5f};
    // All borders are 0, so no interval has any length and nothing can be drawn.
    EXPECT_EQ(Pond(none).Draw(), -1);
}

TEST_F(TimingTest, PondLogsNegativeWeightsAndKeepsThem)
{
    LogCapture log;
    const std::vector<float> weights{2, -1, 3};
    Pond pond(weights);
    EXPECT_TRUE(log.Contains(LogType::Error, "weight 1 < 0"));
    // The running sum falls from 2 to 1 at the negative weight, so the borders no longer ascend.
    EXPECT_EQ(pond.items, (std::vector<float>{0, 2, 1, 4}));
}

TEST(GeneralRandomTest, FallbackDrawsStayInRange)
{
    // No scope is installed in this test, so this is the fallback generator.
    GeneralRandom& random = CurrentGeneralRandom();
    for (int i = 0; i < 1000; ++i)
    {
        const int32_t n = random.Range(3, 7);
        ASSERT_GE(n, 3);
        // Whole numbers leave out the upper limit, while the float range below may include it.
        ASSERT_LT(n, 7);
        const float f = random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // An empty range answers its lower limit.
    EXPECT_EQ(random.Range(5, 5), 5);
}
} // namespace zev::LocalUtils
