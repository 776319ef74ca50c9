/*
 * Runs timed tweens as routines on a real Engine and checks which frame delivers which value. Each
 * test builds its own Engine and steps it by hand, so elapsed time depends on the step lengths
 * alone. The last test covers the clock beneath the tweens: its default, and its replacement
 * within a scope.
 */
#include "core/anim/my_tween.h"
#include "core/anim/time_source.h"
#include "core/anim/time_tween.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev::LocalUtils::Animations
{
namespace
{
using TweenType = MyTween::TweenType;

class Host final : public Behaviour
{
};

struct Call
{
    int32_t frame;
    float value;
};
} // namespace

TEST(TimeTween01RoutineTest, RunsFrameByFrameOnTheEngineClockToExactlyOne)
{
    Engine engine;
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::vector<Call> calls;
    const auto record = [&](float v) { calls.push_back({Time::frameCount(), v}); };

    const RoutineHandle r = host.StartRoutine(MyTween::TimeTween01(2, false, TweenType::EaseInQuad, record));
    // Ten steps more than the tween's 60 frames need, so a call made after the end would show up
    // in the count.
    for (int i = 0; i < 70; ++i)
        engine.Step(Engine::DefaultStep);

    // One call per frame, 0 through 60: on frame 60 the game time reaches 2 s.
    ASSERT_EQ(calls.size(), 61u);
    EXPECT_EQ(calls.front().frame, 0);
    EXPECT_EQ(calls.front().value, MyTween::Tween(TweenType::EaseInQuad, 0, 1, 0));
    EXPECT_EQ(calls[30].frame, 30);
    // Frame 30 is half of the duration, and the quadratic curve gives 0.5 * 0.5.
    EXPECT_FLOAT_EQ(calls[30].value, 0.25f);
    EXPECT_EQ(calls.back().frame, 60);
    EXPECT_EQ(calls.back().value, 1.0f);
    // At frame 59 the curve has reached only (59/60) squared, about 0.967.
    EXPECT_LT(calls[59].value, 1.0f);
    EXPECT_TRUE(r.IsDone());
}

TEST(TimeTween01RoutineTest, GameTimeStandsStillAtScaleZeroWhileRealTimeRuns)
{
    struct Case
    {
        bool useRealTime;
        bool wantDone;
    };
    for (const Case c : {Case{true, true}, Case{false, false}})
    {
        SCOPED_TRACE(c.useRealTime);
        Engine engine;
        Host& host = engine.CreateObject("host").AddComponent<Host>();
        Time::SetTimeScale(0);
        // Outside the tween's range, so a final 0 proves that the handler ran.
        float last = -1;
        const RoutineHandle r = host.StartRoutine(
            MyTween::TimeTween01(TimeTween01Info(1, c.useRealTime, TweenType::Linear, [&](float v) { last = v; })));
        // 31 steps cover frames 0 through 30, which is 1 s at the default step.
        for (int i = 0; i < 31; ++i)
            engine.Step(Engine::DefaultStep);
        EXPECT_EQ(r.IsDone(), c.wantDone);
        // At scale zero the game clock never leaves the start time, so the unfinished tween keeps
        // passing 0.
        EXPECT_EQ(last, c.wantDone ? 1.0f : 0.0f);
    }
}

TEST(TimeTween01RoutineTest, TheDefaultClockIsTheEnginesAndAScopeStillOverridesIt)
{
    Engine engine;
    Time::SetTimeScale(0.5f);
    engine.Step(0.1f);
    engine.Step(0.1f);
    const TimeSource& clock = CurrentTimeSource();
    EXPECT_EQ(clock.time(), Time::time());
    EXPECT_EQ(clock.realtimeSinceStartup(), Time::realTime());
    EXPECT_EQ(clock.frameCount(), 2);
    // The 0.1 s step times the scale of 0.5.
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
    // Set through the clock and read back through Time, which shows that both share one scale.
    CurrentTimeSource().SetTimeScale(2);
    EXPECT_EQ(Time::timeScale(), 2.0f);

    ManualTimeSource stub;
    stub.timeValue = 42;
    {
        TimingScope scope(&stub);
        EXPECT_EQ(CurrentTimeSource().time(), 42.0f);
    }
    // Comparing addresses shows that leaving the scope restored the engine's own clock.
    EXPECT_EQ(&CurrentTimeSource(), &EngineClock());
}
} // namespace zev::LocalUtils::Animations
