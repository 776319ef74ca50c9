/*
 * Checks the pause bookkeeping, the waits and the normalised timer by running a real Engine frame
 * by frame. The expected numbers rest on 30 frames making one second. Routines start either on the
 * service itself or on a separate caller object, which shows what happens when the service goes
 * first. Since a routine takes its first step when started, some handles are checked before a
 * frame has run.
 */
#include "core/zev_pause_game.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
// A second host, so that a routine can outlive the service it came from.
class Caller final : public Behaviour
{
};

class ZevPauseGameTest : public ::testing::Test
{
protected:
    // Declared first: the two references below are initialised from it.
    Engine engine;
    ZevPauseGame& pause = engine.CreateObject("pause").AddComponent<ZevPauseGame>();
    Caller& caller = engine.CreateObject("caller").AddComponent<Caller>();
};
} // namespace

TEST_F(ZevPauseGameTest, APauseCountsFromItsFirstWriteAndTheClocksFallBackOnlyWhenItIsLifted)
{
    engine.RunFrames(30);
    pause.SetPaused(true);
    engine.RunFrames(30);
    pause.SetPaused(true); // does not move the start
    engine.RunFrames(30);
    EXPECT_TRUE(pause.Paused());
    EXPECT_NEAR(pause.GameTime(), 3.0f, 1e-4f); // still counting during the pause
    EXPECT_NEAR(pause.RealTime(), 3.0f, 1e-4f);
    pause.SetPaused(false);
    // The pause lasted 60 frames, or 2 s, so both clocks read 3 - 2 = 1.
    EXPECT_NEAR(pause.GameTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(pause.RealTime(), 1.0f, 1e-4f);

    // The scaled clock stops at scale 0; the real one does not.
    engine.clock().SetTimeScale(0);
    pause.SetPaused(true);
    engine.RunFrames(30);
    // The scaled clock stood at 3, so this adds 0 to its total of 2. The real one went from 3 to
    // 4, so its total becomes 3 and it reads 4 - 3 = 1.
    pause.SetPaused(false);
    EXPECT_NEAR(pause.GameTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(pause.RealTime(), 1.0f, 1e-4f);
    EXPECT_EQ(ZevPauseGame::instance(), &pause);
}

TEST_F(ZevPauseGameTest, ATimeWaitSkipsThePauseAndEndsOneFrameAfterItsTimeIsUsedUp)
{
    for (const bool real : {false, true})
    {
        SCOPED_TRACE(real ? "real clock" : "scaled clock");
        const int64_t begin = engine.clock().frameCount();
        const RoutineHandle wait = real ? pause.WaitForRealTime(2) : pause.WaitForTime(2);
        engine.RunFrames(30);
        pause.SetPaused(true);
        engine.RunFrames(150); // five seconds paused
        pause.SetPaused(false);
        engine.RunFrames(30);
        EXPECT_FALSE(wait.IsDone());
        // The 60 unpaused frames have used up the 2 s, but the loop tests what is left only after
        // one more await: 30 + 150 + 30 + 1 = 211.
        engine.RunFrames(1);
        EXPECT_TRUE(wait.IsDone());
        EXPECT_EQ(engine.clock().frameCount() - begin, 211);
    }
    EXPECT_TRUE(pause.WaitForTime(ZevPauseGame::MIN_TIME_EPS).IsDone()); // at its first step
}

TEST_F(ZevPauseGameTest, ASignalThatHoldsEndsTheWaitAtOnceOrAtTheFirstFrameAfterThePause)
{
    int calls = 0;
    auto always = [&]
    {
        ++calls;
        return true;
    };
    EXPECT_TRUE(pause.WaitFor(always).IsDone());
    EXPECT_EQ(calls, 1);

    pause.SetPaused(true);
    const RoutineHandle waiting = pause.WaitFor(always);
    const RoutineHandle plain = pause.Wait();
    engine.RunFrames(5);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_FALSE(plain.IsDone());
    // One call from the first wait, one from the first step of this wait and five from the frames.
    EXPECT_EQ(calls, 7); // called at every step, also while paused
    pause.SetPaused(false);
    engine.RunFrames(1);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_TRUE(plain.IsDone());
}

TEST_F(ZevPauseGameTest, Time01StartedWhilePausedReportsZeroThenWaitsForThePauseAndEndsAtExactlyOne)
{
    std::vector<float> seen;
    auto record = [&](float f) { seen.push_back(f); };
    pause.SetPaused(true);
    const RoutineHandle timer = caller.StartRoutine(pause.Time01(1, false, record));
    EXPECT_EQ(seen, std::vector<float>{0});
    engine.RunFrames(20);
    EXPECT_EQ(seen.size(), 1u);
    pause.SetPaused(false);
    // The timer began at 0 and the total now holds 20 frames, so this frame reads 21/30 - 20/30 =
    // 1/30.
    engine.RunFrames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 1.0f / 30.0f, 1e-4f); // the paused frames do not count
    engine.RunFrames(40);
    EXPECT_TRUE(timer.IsDone());
    // Compared exactly: the last report is the literal 1, not a quotient.
    EXPECT_EQ(seen.back(), 1.0f);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1], seen[i]);

    seen.clear();
    // A duration of 0 leaves before the loop, so no 0 is reported first.
    const RoutineHandle instant = caller.StartRoutine(pause.Time01(0, true, record));
    EXPECT_TRUE(instant.IsDone());
    EXPECT_EQ(seen, std::vector<float>{1});
}

TEST_F(ZevPauseGameTest, ATimerStartedElsewhereEndsOnceTheServiceIsGone)
{
    int calls = 0;
    auto count = [&](float) { ++calls; };
    const RoutineHandle timer = caller.StartRoutine(pause.Time01(10, true, count));
    engine.RunFrames(2);
    engine.world().Destroy(pause.gameObject());
    engine.RunFrames(2);
    EXPECT_TRUE(timer.IsDone());
    // The start and the two frames make three calls; the bound leaves room for one more around the
    // destruction.
    EXPECT_LE(calls, 4);
}
} // namespace zev
