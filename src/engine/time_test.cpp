/*
 * Pins down the clock's arithmetic frame by frame: when waits resume, how times react to scale
 * changes and jumps, and how many fixed steps a frame gives. Most tests step an Engine by hand and
 * read its clock directly or through Time; the fixed-step test drives a bare Clock.
 */
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class ClockHost final : public Behaviour
{
};

// Leaves *frame untouched until the wait ends, so a 0 there means the routine has not resumed.
Routine ResumeOnce(int* frame, bool real, float seconds)
{
    if (real)
        co_await WaitRealSeconds(seconds);
    else
        co_await WaitSeconds(seconds);
    *frame = Time::frameCount();
}
} // namespace

TEST(ClockTest, WaitsResumeOnTheFramesOfTheClockTable)
{
    struct Case
    {
        float seconds;
        float scale;
        bool real;
        int expectedFrame; // 0: never within 120 frames
    };
    // At 30 frames a second 0.5 s takes 15 frames, or 30 at half scale. At scale 0 a real wait
    // still ends, but a scaled one does not, even for 0 s.
    const Case cases[] = {
        {0.5f, 1.0f, false, 15}, {1.0f, 1.0f, false, 30}, {0.5f, 0.5f, false, 30},
        {0.5f, 0.0f, true, 15},  {0.5f, 0.0f, false, 0},  {0.0f, 0.0f, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at scale " << c.scale << (c.real ? " real" : ""));
        Engine engine;
        Time::SetTimeScale(c.scale);
        ClockHost& host = engine.CreateObject("host").AddComponent<ClockHost>();
        int frame = 0;
        host.StartRoutine(ResumeOnce(&frame, c.real, c.seconds));
        for (int i = 0; i < 120 && frame == 0; ++i)
            engine.Step(1.0f / 30.0f);
        EXPECT_EQ(frame, c.expectedFrame);
    }
}

TEST(ClockTest, TimesAreProductsOfTheStepNotRunningSums)
{
    Engine engine;
    for (int i = 0; i < 15; ++i)
        engine.Step(1.0f / 30.0f);
    // Widened from the same float the steps use; 1.0 / 30.0 in double is another number and would
    // fail the exact comparisons below.
    const double h = static_cast<double>(1.0f / 30.0f);
    EXPECT_EQ(engine.clock().time(), 15 * h);
    EXPECT_EQ(engine.clock().realTime(), 15 * h);
    EXPECT_EQ(Time::frameCount(), 15);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 30.0f);
}

TEST(ClockTest, ScaleChangesRebaseGameTimeOnly)
{
    Engine engine;
    for (int i = 0; i < 10; ++i)
        engine.Step(0.1f);
    const double before = engine.clock().time();
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i)
        engine.Step(0.1f);
    // Four frames at half scale add 0.2 to the 1.0 before the change, while unscaled time counts
    // all 14 frames in full.
    EXPECT_DOUBLE_EQ(engine.clock().time(), before + 4 * static_cast<double>(0.1f) * 0.5);
    EXPECT_DOUBLE_EQ(engine.clock().unscaledTime(), 14 * static_cast<double>(0.1f));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);

    // Scale 0 freezes game time, yet the fifteenth frame still moves real time.
    Time::SetTimeScale(0);
    engine.Step(0.1f);
    EXPECT_DOUBLE_EQ(engine.clock().time(), before + 4 * static_cast<double>(0.1f) * 0.5);
    EXPECT_GT(engine.clock().realTime(), 14 * 0.1);
}

TEST(ClockTest, AdvanceRealOnlyMovesRealTimeAlone)
{
    Engine engine;
    engine.Step(0.5f);
    engine.clock().AdvanceRealOnly(10);
    EXPECT_DOUBLE_EQ(engine.clock().realTime(), 10.5);
    EXPECT_DOUBLE_EQ(engine.clock().time(), 0.5);
    EXPECT_DOUBLE_EQ(engine.clock().unscaledTime(), 0.5);
    // A step after the jump shows that both times go on from their new bases.
    engine.Step(0.5f);
    EXPECT_DOUBLE_EQ(engine.clock().realTime(), 11.0);
    EXPECT_DOUBLE_EQ(engine.clock().unscaledTime(), 1.0);
}

TEST(ClockTest, FixedStepsFollowScaledTimeAtMostEightAFrame)
{
    struct Case
    {
        float dt;
        float scale;
        int32_t expected;
    };
    // 0.02f is about 4.5e-10 below the double 0.02, so the first and third cases get their step
    // only through the tolerance. In the last, 0.3 s holds some 15 steps and stops at 8.
    const Case cases[] = {{0.02f, 1, 1}, {0.05f, 1, 2}, {0.04f, 0.5f, 1}, {0.1f, 0, 0}, {0.3f, 1, 8}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.dt << " at " << c.scale);
        Clock clock(ClockMode::Virtual);
        clock.SetTimeScale(c.scale);
        clock.BeginFrame(c.dt);
        EXPECT_EQ(clock.TakeFixedSteps(), c.expected);
    }
}

TEST(ClockTest, NegativeTimeScaleIsRefused)
{
    Engine engine;
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(ClockTest, RunUntilStopsAtTheFrameTheConditionHoldsOrAtItsBound)
{
    struct Case
    {
        int holdsAt; // the frame count from which the condition holds
        int maxFrames;
        bool expected;
        int framesRun;
    };
    // The condition is tested before the first frame, hence 0 frames in the first case, and once
    // more after the last, hence true at 10 of 10.
    const Case cases[] = {{0, 10, true, 0}, {4, 10, true, 4}, {10, 10, true, 10}, {11, 10, false, 10}};
    for (const auto& c : cases)
    {
        Engine engine;
        const int start = Time::frameCount();
        const bool held = engine.RunUntil([&] { return Time::frameCount() - start >= c.holdsAt; }, c.maxFrames);
        EXPECT_EQ(held, c.expected) << c.holdsAt;
        EXPECT_EQ(Time::frameCount() - start, c.framesRun) << c.holdsAt;
    }
}
} // namespace zev
