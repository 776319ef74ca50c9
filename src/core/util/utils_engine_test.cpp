/*
 * Runs the coroutine, timing, random and message helpers of Utils against a live Engine that is
 * stepped by hand, so the expected frames and values can be worked out beforehand. The fixture
 * owns one engine with a host object, and routines are started on that host or on one in an engine
 * local to the test. Their callbacks write into the fixture's list or into locals, which the
 * assertions read once the steps are done. Time is read through static calls, so nothing here
 * advances unless an engine is stepped.
 */
#include "core/anim/time_source.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::LocalUtils
{
namespace
{
class Host final : public Behaviour
{
};

// Answers the float draws it was given, in order.
class FixedDraws final : public GeneralRandom
{
public:
    std::vector<float> draws;
    std::size_t next = 0;
    // Gives back the lower bound and uses up none of the scripted floats.
    int32_t Range(int32_t min, int32_t) override { return min; }
    // Ignores the bounds. at() throws once the list is used up, so one draw more than was scripted
    // fails the test.
    float Range(float, float) override { return draws.at(next++); }
};

// Answers "Greet" with the argument it was given.
class Greeter final : public Behaviour
{
public:
    Variant heard;
};
ZEV_REGISTER_TYPE(Greeter).Handler("Greet",
                                   [](Greeter& self, std::span<const Variant> args) -> Variant
                                   {
                                       self.heard = args[0];
                                       return {};
                                   });

struct Call
{
    int32_t frame;
    float value;
};

class UtilsRoutineTest : public ::testing::Test
{
protected:
    // Stamps each value with the frame count at the moment of the call. The function holds this,
    // so it may only be called while the fixture lives.
    std::function<void(float)> Recorder()
    {
        return [this](float v) { calls.push_back({Time::frameCount(), v}); };
    }

    // Has to stay above host: members are built in the order they are declared, and host's
    // initialiser creates an object in this engine.
    Engine engine;
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::vector<Call> calls;
};
} // namespace

TEST_F(UtilsRoutineTest, NLerp01CallsOnceAFrameFromZeroToExactlyOne)
{
    // Four frames give five calls, value i/4 on frame i: 0 on frame 0 and 1 on frame 4.
    const RoutineHandle r = host.StartRoutine(Utils::NLerp01(4, Recorder()));
    for (int i = 0; i < 5; ++i)
        engine.Step(Engine::DefaultStep);
    ASSERT_EQ(calls.size(), 5u);
    // Quarters are exact in binary floating point, so the values can be compared without a
    // tolerance.
    const float want[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(calls[i].frame, i);
        EXPECT_EQ(calls[i].value, want[i]);
    }
    EXPECT_TRUE(r.IsDone());

    calls.clear();
    // With no frames to spread over there is no leading 0: the single call is the 1, made inside
    // StartRoutine before any step.
    host.StartRoutine(Utils::NLerp01(0, Recorder()));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value, 1.0f);
}

TEST_F(UtilsRoutineTest, TimeLerp01RunsOnGameOrRealTimeAsAsked)
{
    struct Case
    {
        bool realTime;
        // For a duration of 2: at scale 0.5 game time needs 2 / 0.5 = 4 real seconds, while real
        // time ignores the scale and needs 2.
        double wantSeconds; // real seconds until it finishes, at time scale 0.5
    };
    for (const Case c : {Case{false, 4.0}, Case{true, 2.0}})
    {
        SCOPED_TRACE(c.realTime);
        // An engine for each case starts the clock afresh, so finishedAt can be held directly
        // against the wanted seconds.
        Engine local;
        Host& h = local.CreateObject("h").AddComponent<Host>();
        Time::SetTimeScale(0.5f);
        std::vector<float> seen;
        // A negative value means not finished yet, and the loop below runs on that.
        double finishedAt = -1;
        h.StartRoutine(Utils::TimeLerp01(
            2, c.realTime, [&](float v) { seen.push_back(v); }, true, [&] { finishedAt = Time::realTimeAsDouble(); }));
        // 200 steps of 1/30 s are about 6.7 s, enough for the 4 s case, and the cap keeps a
        // routine that never ends from hanging the test.
        for (int i = 0; i < 200 && finishedAt < 0; ++i)
            local.Step(Engine::DefaultStep);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), 0.0f);
        EXPECT_EQ(seen.back(), 1.0f); // forced
        // It ends on the first frame past the duration: within two frames of it.
        EXPECT_GE(finishedAt, c.wantSeconds - 1e-6);
        EXPECT_LE(finishedAt, c.wantSeconds + 2.0 / 30.0);
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_GE(seen[i], seen[i - 1]);
    }
}

TEST_F(UtilsRoutineTest, TimeLerp01WithoutForcingEndsWithTheLastValueBelowTheEnd)
{
    bool finished = false;
    // 0.25 s is 7.5 frames of 1/30 s, so the last value inside the duration is about 7 / 7.5 =
    // 0.93. That is why it can be held above 0.8 without being exactly 1.
    host.StartRoutine(Utils::TimeLerp01(0.25f, false, Recorder(), false, [&] { finished = true; }));
    for (int i = 0; i < 12 && !finished; ++i)
        engine.Step(Engine::DefaultStep);
    ASSERT_TRUE(finished);
    ASSERT_FALSE(calls.empty());
    EXPECT_LE(calls.back().value, 1.0f);
    EXPECT_GT(calls.back().value, 0.8f);

    // No duration: it ends at once, with the forced 1 only.
    calls.clear();
    finished = false;
    const RoutineHandle r = host.StartRoutine(Utils::TimeLerp01(0, false, Recorder(), true, [&] { finished = true; }));
    EXPECT_TRUE(r.IsDone());
    EXPECT_TRUE(finished);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value, 1.0f);
}

TEST_F(UtilsRoutineTest, TimeLerp01GivesTheSameStepsHoweverLateOnTheClockItStarts)
{
    // Hours into a run the float clock is coarse; the steps must not depend on it.
    const auto run = [](float startAt, bool realTime)
    {
        Engine local;
        Host& h = local.CreateObject("h").AddComponent<Host>();
        // One big step moves the clock on before the routine starts; a start at 0 takes no step at
        // all.
        if (startAt > 0)
            local.Step(startAt);
        std::vector<float> seen;
        bool finished = false;
        h.StartRoutine(Utils::TimeLerp01(
            2.3333333f, realTime, [&](float v) { seen.push_back(v); }, false, [&] { finished = true; }));
        for (int i = 0; i < 200 && !finished; ++i)
            local.Step(Engine::DefaultStep);
        EXPECT_TRUE(finished);
        return seen;
    };
    for (const bool realTime : {false, true})
    {
        SCOPED_TRACE(realTime);
        const std::vector<float> early = run(0, realTime);
        EXPECT_EQ(early.size(), 70u); // 2.3333333 s is a hair short of 70 frames of 1/30 s
        // Near 18000 s neighbouring floats lie about 0.002 s apart, some 6% of a frame. Progress
        // worked out from a float clock would drift from the early run, and the exact comparison
        // would show it.
        EXPECT_EQ(run(5 * 3600 + 0.123f, realTime), early);
    }
}

TEST_F(UtilsRoutineTest, WaitForCallsBackAfterScaledSecondsOnItsHost)
{
    int firedOn = -1;
    // 0.5 s at 1/30 s a frame is 15 frames, hence frame 15 below.
    const RoutineHandle r = Utils::WaitFor(host, 0.5f, [&] { firedOn = Time::frameCount(); });
    for (int i = 0; i < 20; ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_EQ(firedOn, 15);
    EXPECT_TRUE(r.IsDone());

    // It stops with its host.
    bool fired = false;
    Utils::WaitFor(host, 0.1f, [&] { fired = true; });
    // Switched off before any step, so the 0.1 s wait, about three frames, runs out during the ten
    // steps without a call.
    host.gameObject().SetActive(false);
    for (int i = 0; i < 10; ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(fired);

    LogCapture log;
    // An empty host still yields a handle, one that is already done, so a caller can poll it as
    // usual.
    EXPECT_TRUE(Utils::WaitFor(Handle<Behaviour>(), 1, [] {}).IsDone());
    EXPECT_TRUE(log.Contains(LogType::Error, "WaitFor"));
}

TEST_F(UtilsRoutineTest, DoWithWinsWhenThePossibilityReachesTheDraw)
{
    FixedDraws random;
    // One draw per call, and a possibility equal to the draw wins: 0.5 against 0.5 wins, 0.49
    // against 0.5 loses, 0 against 0 wins, 0.99 against 1 loses.
    random.draws = {0.5f, 0.5f, 0.0f, 1.0f};
    TimingScope scope(nullptr, &random);
    std::string outcome;
    const auto win = [&] { outcome += "W"; };
    const auto lose = [&] { outcome += "L"; };
    Utils::DoWith(0.5f, win, lose);
    Utils::DoWith(0.49f, win, lose);
    Utils::DoWith(0.0f, win, lose);
    Utils::DoWith(0.99f, win, lose);
    EXPECT_EQ(outcome, "WLWL");
}

TEST_F(UtilsRoutineTest, AlphaBydeltaTimeScalesThisFramesGameTimeIntoZeroToOne)
{
    Time::SetTimeScale(0.5f);
    // The frame's game time is 0.1 * 0.5 = 0.05. Times 10 that is 0.5; times 100 it is 5, held to
    // 1; times -1 it is negative, held to 0.
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(Utils::AlphaBydeltaTime(10), 0.5f);
    EXPECT_EQ(Utils::AlphaBydeltaTime(100), 1.0f);
    EXPECT_EQ(Utils::AlphaBydeltaTime(-1), 0.0f);
}

TEST_F(UtilsRoutineTest, SendCallsARegisteredHandlerByName)
{
    Greeter& greeter = engine.CreateObject("g").AddComponent<Greeter>();
    EXPECT_TRUE(Utils::Send(greeter, "Greet", Variant("hello")));
    EXPECT_EQ(greeter.heard.AsString(), "hello");
    // Names match by exact case unless asked otherwise, and a miss is told by the return value.
    EXPECT_FALSE(Utils::Send(greeter, "greet", Variant(1)));
    EXPECT_TRUE(Utils::Send(greeter, "greet", Variant(2), Case::Insensitive));
    EXPECT_EQ(greeter.heard.AsInt(), 2);
    EXPECT_FALSE(Utils::Send(host, "Greet", Variant(3))); // an unregistered type
    EXPECT_FALSE(Utils::Send(Handle<Component>(), "Greet", Variant(3)));
}
} // namespace zev::LocalUtils
