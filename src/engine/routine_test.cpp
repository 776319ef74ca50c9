/*
 * Drives an Engine frame by frame and checks when the routines started on a host resume, in what
 * order, and when they end. The routine bodies at the top write counts, marks or frame numbers
 * through pointers to locals of the test, and the tests compare these with a trace worked out by
 * hand. A body runs up to its first wait within StartRoutine, so the first mark is there before
 * any frame has passed. Step runs one frame of the length given; under RunFrames thirty frames
 * make one second, which the frame counts below rely on. Later groups mix frame waits with other
 * waits, with starts made inside a pass, and with FrameSteps, where a plain function is called
 * each frame in place of a resume.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/routine_scheduler.h"
#include "engine/time.h"
#include "engine/world.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// Overrides no step function, so it serves purely as an owner for routines; the step mask test
// counts on it staying empty.
class RoutineHost final : public Behaviour
{
};

// Counts once before its first wait, so the counter is 1 right after the start and n + 1 after n
// frames. It never returns, so its handle becomes done only through a stop.
Routine Count(int* counter)
{
    for (;;)
    {
        ++*counter;
        co_await NextFrame();
    }
}

// Throws after a frame wait, so the exception leaves a resume made by the scheduler's pass and not
// the StartRoutine call of the test.
Routine Throws(int* reached)
{
    *reached = 1;
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Routine Inner(std::vector<std::string>* log)
{
    log->push_back("inner start");
    co_await NextFrame();
    log->push_back("inner end");
}

// Awaits two children in turn; the second one starts in the same step in which the first ends,
// which shows at what moment the parent was resumed.
Routine Outer(std::vector<std::string>* log)
{
    log->push_back("outer start");
    co_await Inner(log);
    log->push_back("outer after inner");
    co_await Inner(log);
}

Routine Immediate(std::vector<std::string>* log)
{
    log->push_back("immediate");
    // Ends the routine without any wait. The keyword is also what makes this function a coroutine;
    // without one it would be a plain function lacking its return value.
    co_return;
}

Routine OuterOfImmediate(std::vector<std::string>* log)
{
    co_await Immediate(log);
    log->push_back("went on at once");
}

// The wait and the mark are taken by value: parameters are kept in the coroutine's frame, while
// the temporaries of the caller are gone by the time the routine resumes.
Routine SleepThenMark(Wait wait, std::string mark, std::vector<std::string>* log)
{
    co_await wait;
    log->push_back(std::move(mark));
}

Routine SleepForever(int* steps)
{
    for (;;)
    {
        ++*steps;
        // A thousand seconds is 30000 frames at 30 a second, far beyond what the tests run, so a
        // second step could only come from a wrong wake-up.
        co_await WaitSeconds(1000.0f);
    }
}

// Two frame waits, through a stored Wait or the direct await.
Routine MarkTwoFrames(std::string mark, bool stored, std::vector<std::string>* log)
{
    // With stored set, this one object is awaited twice, so awaiting a Wait must not use it up.
    const Wait next = NextFrame();
    for (int i = 0; i < 2; ++i)
    {
        log->push_back(mark);
        if (stored)
            co_await next;
        else
            co_await NextFrame();
    }
}

// Takes the handle by pointer because StartRoutine returns it only after the body has reached its
// first wait; a handle passed by value would still be empty.
Routine StopsItselfThenWaits(Behaviour* host, const RoutineHandle* self, bool stored, int* steps)
{
    const Wait next = NextFrame();
    ++*steps;
    // Lets StartRoutine return and the caller assign the handle, which the next step reads.
    co_await NextFrame();
    ++*steps;
    // The routine is running here, so its coroutine cannot be destroyed yet: the stop is requested
    // and takes effect at the wait that follows.
    host->StopRoutine(*self);
    if (stored)
        co_await next;
    else
        co_await NextFrame();
    // Reached only if the wait after the stop resumed; the count would then be 3 where the test
    // expects 2.
    ++*steps;
}

Routine AccessDead(Handle<GameObject> target)
{
    // Gives the test a frame's gap in which to destroy the target before the handle is used.
    co_await NextFrame();
    target->SetActive(false);
}
} // namespace

TEST(RoutineTest, DisablingTheHostKeepsItsRoutinesButDeactivatingStopsThem)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    int counter = 0;
    // The counter is 1 after this line, 2 after the first frame and 3 after the frame with the
    // host disabled.
    const RoutineHandle routine = host.StartRoutine(Count(&counter));
    engine.Step(0.1f);
    host.SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(routine.IsDone());
    // The routine must be done as soon as this call returns, with no pass in between.
    host.gameObject().SetActive(false);
    EXPECT_TRUE(routine.IsDone());
    // One more frame shows that the wait left behind by the stopped routine does not resume it.
    engine.Step(0.1f);
    EXPECT_EQ(counter, 3);
}

TEST(RoutineTest, DestroyingTheHostStopsItsRoutines)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    int counter = 0;
    const RoutineHandle routine = host.StartRoutine(Count(&counter));
    engine.world().Destroy(host.gameObject());
    EXPECT_FALSE(routine.IsDone()); // deferred: still alive in this frame
    engine.Step(0.1f);
    EXPECT_TRUE(routine.IsDone());
    // Checks the scheduler's own list too: a done handle alone would not show that the routine was
    // let go.
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, AwaitingARoutineRunsItOnTheSameHostAndResumesInThePassItEnds)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    const RoutineHandle outer = host.StartRoutine(Outer(&log));
    // The awaited child counts as a routine of the host as well, hence outer plus its first inner.
    EXPECT_EQ(host.RunningRoutineCount(), 2);
    // In this one pass the inner routine ends, the outer one goes on and the second inner one
    // starts; a parent resumed a frame late would leave the last two marks out.
    engine.Step(0.1f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner", "inner start"}));
    engine.Step(0.1f);
    EXPECT_TRUE(outer.IsDone());
    EXPECT_EQ(host.RunningRoutineCount(), 0);

    log.clear();
    // The child has ended before its parent could wait for it, so the parent must go on within the
    // start itself; no frame is run before the check.
    host.StartRoutine(OuterOfImmediate(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"immediate", "went on at once"}));
}

TEST(RoutineTest, StoppingByNameStopsEveryRoutineOfThatName)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    int a = 0, b = 0, c = 0;
    const RoutineHandle first = host.StartRoutine("count", Count(&a));
    const RoutineHandle second = host.StartRoutineAlongside("count", Count(&b));
    const RoutineHandle other = host.StartRoutine("other", Count(&c));
    EXPECT_FALSE(first.IsDone()); // alongside keeps the first
    host.StopRoutine("count");
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(other.IsDone());
    // Ends what the stop by name rightly left alone, whatever its name.
    host.StopAllRoutines();
    EXPECT_TRUE(other.IsDone());
}

TEST(RoutineTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    Engine engine;
    LogCapture log;
    RoutineHost& host = engine.CreateObject("Hero").AddComponent<RoutineHost>();
    int reached = 0, counter = 0;
    // Started before the counting routine, so the pass meets the exception first and still has to
    // reach the other one.
    const RoutineHandle failing = host.StartRoutine("fight", Throws(&reached));
    const RoutineHandle counting = host.StartRoutine(Count(&counter));
    engine.Step(0.1f);
    // The throw comes in the first frame; the second shows that the pass keeps working afterwards,
    // taking the counter from 1 at the start to 3.
    engine.Step(0.1f);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_FALSE(counting.IsDone());
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(log.Contains(LogType::Error, "routine 'fight' of Hero"));
    EXPECT_TRUE(log.Contains(LogType::Error, "broken step"));
}

TEST(RoutineTest, ADeadHandleInARoutineIsCaughtAtItsBoundary)
{
    Engine engine;
    LogCapture log;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    GameObject& target = engine.CreateObject("target");
    const RoutineHandle routine = host.StartRoutine(AccessDead(Handle<GameObject>(target)));
    // Destroyed at once and not at the end of a frame, so the handle is already dead when the
    // routine resumes and uses it.
    engine.world().DestroyImmediate(target);
    engine.Step(0.1f);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(log.Contains(LogType::Error, "'target' has been destroyed"));
}

TEST(RoutineTest, AnExceptionInAStepIsLoggedWithTheObjectNameAndTheFrameGoesOn)
{
    class Faulty final : public Behaviour
    {
    public:
        void Update() override { throw std::runtime_error("bad update"); }
    };
    class Counter final : public Behaviour
    {
    public:
        int updates = 0;
        void Update() override { ++updates; }
    };
    Engine engine;
    LogCapture log;
    engine.CreateObject("Faulty").AddComponent<Faulty>();
    Counter& counter = engine.CreateObject("Counter").AddComponent<Counter>();
    engine.Step(0.1f);
    // The exception of one behaviour must not cost another its update in the same frame.
    EXPECT_EQ(counter.updates, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Exception in Update of Faulty"));
}

TEST(RoutineTest, ABehaviourWithoutPerFrameStepsIsNotCalledEachFrame)
{
    // The mask is worked out from the type: a class that overrides no step gets 0, and one with
    // only LateUpdate gets just that bit.
    EXPECT_EQ(detail::StepMaskOf<RoutineHost>(), 0);
    class Updating final : public Behaviour
    {
    public:
        void LateUpdate() override {}
    };
    EXPECT_EQ(detail::StepMaskOf<Updating>(), detail::StepLateUpdate);
}

TEST(RoutineTest, SleepingRoutinesAreNotLookedAtUntilTheirWaitFallsDue)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    // Three hundred of each kind, due on different frames: scaled at 30, frame waits at 45 and
    // real time at 60. Each group therefore adds its own 300 checks.
    for (int i = 0; i < 300; ++i)
    {
        host.StartRoutineAlongside("s", SleepThenMark(WaitSeconds(1.0f), "s", &log));
        host.StartRoutineAlongside("r", SleepThenMark(WaitRealSeconds(2.0f), "r", &log));
        host.StartRoutineAlongside("f", SleepThenMark(WaitFrames(45), "f", &log));
    }
    // Read after the starts, so that the differences below count only checks made by the passes
    // that follow.
    const uint64_t before = engine.routines().ChecksMade();
    engine.RunFrames(29);
    EXPECT_EQ(engine.routines().ChecksMade(), before); // not one of the 900 was visited
    engine.RunFrames(1);                               // a 1 s wait resumes on frame 30
    EXPECT_EQ(engine.routines().ChecksMade(), before + 300);
    EXPECT_EQ(log.size(), 300u);
    engine.RunFrames(15);
    EXPECT_EQ(engine.routines().ChecksMade(), before + 600);
    engine.RunFrames(15);
    EXPECT_EQ(engine.routines().ChecksMade(), before + 900);
    EXPECT_EQ(log.size(), 900u);
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, WaitsOfEveryKindThatFallDueTogetherResumeInStartOrder)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    bool flag = false;
    auto raised = [&] { return flag; };
    // Raises the flag in frame 15, the same frame in which half a second and fifteen frames are
    // over, so that the four waits end in one pass.
    engine.AddFrameHook(Phase::Update, [&] { flag = engine.clock().frameCount() >= 15; });
    host.StartRoutine(SleepThenMark(WaitUntil(raised), "until", &log));
    host.StartRoutine(SleepThenMark(WaitRealSeconds(0.5f), "real", &log));
    host.StartRoutine(SleepThenMark(WaitFrames(15), "frames", &log));
    host.StartRoutine(SleepThenMark(WaitSeconds(0.5f), "scaled", &log));
    engine.RunFrames(14);
    EXPECT_TRUE(log.empty());
    engine.RunFrames(1);
    // Sorting by due time or by kind of wait would give another order; only the order of the four
    // starts gives this one.
    EXPECT_EQ(log, (std::vector<std::string>{"until", "real", "frames", "scaled"}));
}

TEST(RoutineTest, ManyWaitsOfEveryKindFallingDueTogetherResumeInStartOrder)
{
    // Each kind of wait comes from its own queue in its own order; started interleaved, they must be woken in the
    // order they were started, however many of each there are.
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    std::vector<std::string> want;
    bool flag = false;
    auto raised = [&] { return flag; };
    engine.AddFrameHook(Phase::Update, [&] { flag = engine.clock().frameCount() >= 15; });
    for (int i = 0; i < 9; ++i)
    {
        // The round's number goes into the marks, so that two routines with the same kind of wait
        // can be told apart if they swap places.
        const std::string n = std::to_string(i);
        const Wait waits[] = {WaitSeconds(0.5f), WaitFrames(15), WaitRealSeconds(0.5f), WaitUntil(raised)};
        const char* kinds[] = {"scaled", "frames", "real", "until"};
        // Round 0 starts scaled, frames, real, until; round 1 starts frames, real, until, scaled.
        // Nine rounds make 36 routines due in frame 15, and the wanted order is recorded beside
        // each start.
        for (int k = 0; k < 4; ++k)
        {
            // Rotated, so that no kind always comes first within a round.
            const int at = (k + i) % 4;
            host.StartRoutine(SleepThenMark(waits[at], kinds[at] + n, &log));
            want.push_back(kinds[at] + n);
        }
    }
    engine.RunFrames(14);
    EXPECT_TRUE(log.empty());
    engine.RunFrames(1);
    EXPECT_EQ(log, want);
}

TEST(RoutineTest, AScaledWaitFollowsTimeScaleChangesWhileARealWaitDoesNot)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    host.StartRoutine(SleepThenMark(WaitSeconds(1.0f), "scaled", &log));
    host.StartRoutine(SleepThenMark(WaitRealSeconds(1.0f), "real", &log));
    engine.RunFrames(15); // 0.5 s of game time
    // Stops game time with half of the scaled second still to go, while real time runs on and ends
    // the other wait at frame 30.
    engine.clock().SetTimeScale(0);
    engine.RunFrames(15);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    engine.RunFrames(100);
    EXPECT_EQ(log.size(), 1u); // never at scale 0
    // At half scale a frame adds 1/60 s of game time, so the missing 0.5 s takes 30 frames: still
    // asleep after 29, awake on the next.
    engine.clock().SetTimeScale(0.5f);
    engine.RunFrames(29); // the remaining 0.5 s takes 1 s of real time
    EXPECT_EQ(log.size(), 1u);
    engine.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST(RoutineTest, ASleepingRoutineStoppedByNameOrByDeactivationNeverWakes)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    RoutineHost& other = engine.CreateObject("other").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    const RoutineHandle named = host.StartRoutine("nap", SleepThenMark(WaitSeconds(0.5f), "named", &log));
    const RoutineHandle kept = host.StartRoutine("keep", SleepThenMark(WaitSeconds(0.5f), "kept", &log));
    const RoutineHandle deactivated = other.StartRoutine(SleepThenMark(WaitRealSeconds(0.5f), "other", &log));
    int forever = 0;
    for (int i = 0; i < 1000; ++i) // stopped sleepers must not pile up or wake
        host.StartRoutineAlongside("forever", SleepForever(&forever));
    host.StopRoutine("nap");
    host.StopRoutine("forever");
    other.gameObject().SetActive(false);
    EXPECT_TRUE(named.IsDone());
    EXPECT_TRUE(deactivated.IsDone());
    engine.RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(kept.IsDone());
    // One step each, made at the start; a stopped sleeper that woke would raise the count.
    EXPECT_EQ(forever, 1000);
    EXPECT_EQ(engine.routines().Count(), 0);
}
// Queue entries name a routine by an index that is reused after its end, so an old entry can point
// at a newcomer. The wait token differs, and that must keep the entry from waking it.
TEST(RoutineTest, AStoppedRoutinesOldWaitNeverWakesARoutineStartedAfterIt)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    // Stopped with their waits still queued, so that routines started later may take their places.
    const RoutineHandle frames = host.StartRoutineAlongside("a", SleepThenMark(WaitFrames(3), "a", &log));
    const RoutineHandle next = host.StartRoutineAlongside("b", SleepThenMark(NextFrame(), "b", &log));
    host.StopRoutine(frames);
    host.StopRoutine(next);
    for (int round = 0; round < 2; ++round)
    {
        host.StartRoutineAlongside("c", SleepThenMark(WaitSeconds(1.0f), "c", &log));
        host.StartRoutineAlongside("d", SleepThenMark(WaitFrames(10), "d", &log));
    }
    // The frames in which the stopped waits would have come up, 1 and 3, lie in the run that
    // follows and must not cause a single check.
    const uint64_t before = engine.routines().ChecksMade();
    engine.RunFrames(9);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.routines().ChecksMade(), before);
    // Frame 10 wakes both frame waits, and frame 30 both one-second waits.
    engine.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "d"}));
    engine.RunFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "d", "c", "c"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, StoredAndDirectFrameWaitsResumeTogetherInStartOrder)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    host.StartRoutine(MarkTwoFrames("a", false, &log));
    host.StartRoutine(MarkTwoFrames("b", true, &log));
    host.StartRoutine(MarkTwoFrames("c", false, &log));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    // The second mark is followed by one more wait, so the three are still live here and end in
    // the next frame.
    EXPECT_EQ(engine.routines().Count(), 3);
    engine.Step(0.1f);
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, AStepThatStopsItsOwnRoutineAndAwaitsTheNextFrameIsItsLast)
{
    // Both ways of awaiting a frame must honour a stop that was requested while the routine ran.
    for (const bool stored : {false, true})
    {
        SCOPED_TRACE(stored ? "stored wait" : "direct await");
        Engine engine;
        RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
        int steps = 0;
        // Declared before the start because the routine is given its address, and filled in when
        // StartRoutine returns.
        RoutineHandle self;
        self = host.StartRoutine(StopsItselfThenWaits(&host, &self, stored, &steps));
        engine.Step(0.1f);
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(self.IsDone());
        // Further frames would bring out a wait that was queued in spite of the stop.
        engine.RunFrames(3);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(engine.routines().Count(), 0);
    }
}
} // namespace zev

namespace zev
{
namespace
{
Routine OneFrame(std::vector<int64_t>* frames)
{
    co_await NextFrame();
    frames->push_back(-Time::frameCount()); // the child's end, negated
}

// Leaves a frame wait for every other kind and comes back to it, marking the frame of each step.
Routine Switches(std::vector<int64_t>* frames, Behaviour* host)
{
    // Captures the pointer by value; the closure itself lives in the coroutine's frame and stays
    // valid across the waits.
    const auto mark = [frames] { frames->push_back(Time::frameCount()); };
    mark();
    co_await NextFrame();
    mark();
    co_await WaitSeconds(0.1f);
    mark();
    co_await NextFrame();
    mark();
    co_await WaitFrames(2);
    mark();
    co_await NextFrame();
    mark();
    co_await Child(*host, OneFrame(frames));
    mark();
    // Fixed before the wait begins: started in frame 10, the condition first holds in frame 12.
    const int64_t until = Time::frameCount() + 2;
    auto ready = [until] { return Time::frameCount() >= until; };
    co_await WaitUntil(ready);
    mark();
    co_await NextFrame();
    mark();
}
} // namespace

TEST(RoutineTest, AFrameWaitLeftForAnyOtherWaitAndTakenAgainKeepsEveryStepOnItsFrame)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<int64_t> frames;
    // Moves the clock to frame 1, the number the first mark records.
    engine.Step(Engine::DefaultStep);
    const RoutineHandle handle = host.StartRoutine(Switches(&frames, &host));
    engine.RunFrames(20);
    EXPECT_TRUE(handle.IsDone());
    // From frame 1: next frame 2, 0.1 s or three frames to 5, next 6, two frames to 8, next 9. The
    // child ends in frame 10 and its parent goes on in that same frame, the condition holds at 12,
    // and the last wait ends at 13.
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 5, 6, 8, 9, -10, 10, 12, 13}));
    EXPECT_EQ(engine.routines().Count(), 0);
}
} // namespace zev

namespace zev
{
namespace
{
// Waits after its last mark too, so four steps started in frame 0 mark frames 0 to 3 and the
// routine ends in frame 4. The callback runs between the second mark and the wait after it.
Routine Marks(std::string mark, int32_t steps, std::vector<std::string>* log, std::function<void()> atSecond)
{
    for (int32_t i = 0; i < steps; ++i)
    {
        log->push_back(mark + std::to_string(Time::frameCount()));
        if (i == 1 && atSecond)
            atSecond();
        co_await NextFrame();
    }
}
} // namespace

TEST(RoutineTest, FrameWaitsMadeWithinAPassResumeNextFrameInStartOrder)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    // Called from within a step of "a", so the new routine starts in the middle of a pass, with
    // "b" still to be visited.
    const std::function<void()> startC = [&] { host.StartRoutine(Marks("c", 2, &log, nullptr)); };
    host.StartRoutine(Marks("a", 4, &log, startC));
    host.StartRoutine(Marks("b", 4, &log, nullptr));
    engine.RunFrames(4);
    // In frame 1 "c" marks at once, ahead of "b", because a start runs the body immediately. From
    // frame 2 on it comes after "b", which was started earlier.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "c1", "b1", "a2", "b2", "c2", "a3", "b3"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}
} // namespace zev

namespace zev
{
namespace
{
// A routine whose frames are plain calls until `left` runs out: what a routine stepping a body of its own does.
struct FrameCalls
{
    std::vector<std::string>* log = nullptr;
    std::string mark;
    // Calls still to be made, lowered after each one; a value of 2 gives one call that goes on and
    // one that ends the steps.
    int32_t left = 0;
    std::function<void()> atCall; // run in each call, before it answers
};

// True keeps the routine waiting for frames, false has it resumed in the same pass. Being
// noexcept, it ends the program if the callback lets an exception out.
bool CallFrame(void* context) noexcept
{
    auto& calls = *static_cast<FrameCalls*>(context);
    calls.log->push_back(calls.mark + " call" + std::to_string(Time::frameCount()));
    if (calls.atCall)
        calls.atCall();
    // Reads the context after the callback, which may have stopped this very routine; the
    // coroutine's frame holding the context must therefore outlive the call.
    return --calls.left > 0;
}

Routine SteppedByCalls(FrameCalls calls)
{
    calls.log->push_back(calls.mark + " start" + std::to_string(Time::frameCount()));
    // The parameter lives in the coroutine's frame, so its address stays good for as long as the
    // routine waits here, though the caller's object is gone.
    co_await FrameSteps(&CallFrame, &calls);
    calls.log->push_back(calls.mark + " resumed" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    calls.log->push_back(calls.mark + " end" + std::to_string(Time::frameCount()));
}
} // namespace

TEST(RoutineTest, FrameStepsAreCalledInStartOrderAndTheLastResumesTheRoutineInThatPass)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    host.StartRoutine(Marks("a", 4, &log, nullptr));
    host.StartRoutine(SteppedByCalls({&log, "s", 2, nullptr}));
    host.StartRoutine(Marks("b", 4, &log, nullptr));
    engine.RunFrames(4);
    // With two calls, the one in frame 2 answers false and the body resumes between "a2" and "b2",
    // keeping its place in the order. Its next wait then ends in frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "s start0", "b0", "a1", "s call1", "b1", "a2", "s call2",
                                             "s resumed2", "b2", "a3", "s end3", "b3"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, AFrameStepThatStopsItsOwnRoutineIsItsLastAndNoOtherRoutineStops)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    RoutineHandle self;
    // Reads the handle when called, not when created; the first call comes in frame 1, after the
    // handle has been assigned.
    const std::function<void()> stopSelf = [&] { host.StopRoutine(self); };
    self = host.StartRoutine(SteppedByCalls({&log, "s", 5, stopSelf}));
    host.StartRoutine(Marks("b", 3, &log, nullptr));
    engine.RunFrames(3);
    EXPECT_TRUE(self.IsDone());
    // Four calls were left, yet none follows the stop, while "b" goes on to its third mark.
    EXPECT_EQ(log, (std::vector<std::string>{"s start0", "b0", "s call1", "b1", "b2"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, ARoutineStoppedWhileItsFramesAreCallsIsCalledNoMore)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    const RoutineHandle stepped = host.StartRoutine(SteppedByCalls({&log, "s", 5, nullptr}));
    engine.Step(Engine::DefaultStep);
    // Stopped between two frames, with an entry for the next one already queued; that entry must
    // come to nothing.
    stepped.Stop();
    engine.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"s start0", "s call1"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, AFrameStepThatStartsRoutinesGoesOnAndTheyStepInLaterFrames)
{
    // Enough starts in one call to grow the scheduler's tables under the call that makes them.
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    std::vector<std::string> started;
    bool once = true;
    const std::function<void()> startMany = [&]
    {
        // The callback runs in each of the three calls, and only the first may start routines.
        if (!std::exchange(once, false))
            return;
        for (int i = 0; i < 300; ++i)
            host.StartRoutine(Marks("m", 2, &started, nullptr));
    };
    host.StartRoutine(SteppedByCalls({&log, "s", 3, startMany}));
    engine.RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"s start0", "s call1", "s call2", "s call3", "s resumed3", "s end4"}));
    // Started during frame 1, they mark it at once; their second mark comes in frame 2, not in a
    // second visit by the pass that started them.
    EXPECT_EQ(std::count(started.begin(), started.end(), "m1"), 300);
    EXPECT_EQ(std::count(started.begin(), started.end(), "m2"), 300);
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, AStoppedFrameSteppedRoutinesPlaceTakenByAnotherCallsOnlyTheNewOne)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    const RoutineHandle old = host.StartRoutine(SteppedByCalls({&log, "old", 5, nullptr}));
    engine.Step(Engine::DefaultStep);
    old.Stop();
    // Started right after the stop, so it may be given the freed index while the old frame entry
    // is still queued. It must be called from frame 2 on, once a frame and with its own context.
    host.StartRoutine(SteppedByCalls({&log, "new", 2, nullptr}));
    engine.RunFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"old start0", "old call1", "new start1", "new call2", "new call3",
                                             "new resumed3", "new end4"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST(RoutineTest, FrameSteppedRoutinesStoppedByAnEarlierStepOfTheSamePassAreCalledNoMoreAndTheRestKeepTheirOrder)
{
    // The two stopped are the very next places of the pass, whose frame steps the pass may already have looked at.
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    RoutineHandle c;
    RoutineHandle d;
    const std::function<void()> stopNext = [&]
    {
        // Runs in the second call of "a", when "c" and "d" have been called once each and are
        // still due in this pass.
        if (Time::frameCount() == 2)
        {
            host.StopRoutine(c);
            host.StopRoutine(d);
        }
    };
    host.StartRoutine(SteppedByCalls({&log, "a", 4, stopNext}));
    host.StartRoutine(SteppedByCalls({&log, "b", 6, nullptr}));
    c = host.StartRoutine(SteppedByCalls({&log, "c", 6, nullptr}));
    d = host.StartRoutine(SteppedByCalls({&log, "d", 6, nullptr}));
    host.StartRoutine(SteppedByCalls({&log, "e", 6, nullptr}));
    engine.RunFrames(8);
    EXPECT_TRUE(c.IsDone());
    EXPECT_TRUE(d.IsDone());
    // Frame by frame: 0 and 1 all five, 2 and on without c and d.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a start0",   "b start0", "c start0",   "d start0", "e start0", "a call1",
                                        "b call1",    "c call1",  "d call1",    "e call1",  "a call2",  "b call2",
                                        "e call2",    "a call3",  "b call3",    "e call3",  "a call4",  "a resumed4",
                                        "b call4",    "e call4",  "a end5",     "b call5",  "e call5",  "b call6",
                                        "b resumed6", "e call6",  "e resumed6", "b end7",   "e end7"}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

// Frame-stepped routines of different lengths among plain ones: whichever ends, resumes or waits a frame again, and
// whichever road its next entry takes, every frame steps the routines left in start order.
TEST(RoutineTest, MixedFrameStepsAndResumesKeepStartOrderFrameAfterFrame)
{
    Engine engine;
    RoutineHost& host = engine.CreateObject("host").AddComponent<RoutineHost>();
    std::vector<std::string> log;
    // The number of frame calls for routines "a" to "g". A zero makes a plain routine with 3 + i
    // marks instead: five for "c" and eight for "f".
    const int32_t calls[] = {6, 1, 0, 3, 5, 0, 2};
    for (size_t i = 0; i < std::size(calls); ++i)
    {
        const std::string mark(1, static_cast<char>('a' + i));
        if (calls[i] == 0)
            host.StartRoutine(Marks(mark, 3 + static_cast<int32_t>(i), &log, nullptr));
        else
            host.StartRoutine(SteppedByCalls({&log, mark, calls[i], nullptr}));
    }
    engine.RunFrames(10);
    EXPECT_EQ(engine.routines().Count(), 0);
    // Every routine's marks of one frame, in the order they came: the routines' letters never go back.
    for (int32_t frame = 0; frame <= 10; ++frame)
    {
        std::string order;
        // Compares everything from the first digit on, so frame 1 does not pick up marks of frame
        // 10. The marks hold no other digits.
        for (const std::string& line : log)
            if (line.size() > 1 && line.substr(line.find_first_of("0123456789")) == std::to_string(frame))
                order += line.front();
        // Equal neighbours are allowed, since a routine can mark a frame twice, once for its last
        // call and once for the resume after it.
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "frame " << frame << ": " << order;
    }
    const auto count = [&log](const std::string& what)
    { return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; }); };
    // No call may be lost or made twice, which the order alone would not show.
    EXPECT_EQ(count(" call"), 6 + 1 + 3 + 5 + 2);
    // One for each of the five routines with frame calls; the plain ones write no end mark.
    EXPECT_EQ(count(" end"), 5);
}
} // namespace zev
