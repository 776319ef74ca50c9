/*
 * Checks that skipping idle frames ends in the same state as stepping through them. Each case sets
 * up a scene, which Play runs twice for 10 s of game time, once frame by frame and once calling
 * SkipIdleFrames wherever it can. The two outcomes, made of clock readings and a trace of what
 * happened and when, must be equal, and the number of frames really stepped must match the case.
 * The behaviours and routines at the top each stand for one kind of idle or busy work, and write
 * to the trace through a pointer that is set only while Play runs.
 */
#include "engine/anim/animation.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/base/handle.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::idle_frames
{
namespace
{
std::vector<std::string>* trace = nullptr;

void Note(const std::string& what)
{
    // Frame and time go into each line, so an event that happens one frame off makes the traces
    // differ.
    trace->push_back(std::to_string(Time::frameCount()) + " " + what + " at " + std::to_string(Time::timeAsDouble()));
}

// Has no steps of its own; it only gives routines an object to run on.
class Host final : public Behaviour
{
};

// A behaviour that moves something every frame, as a tween does.
class Tween final : public Behaviour
{
public:
    float x = 0;
    // Gives no UpdateIdle answer, so each of the 300 frames is expected to be stepped.
    void Update() override { x += Time::deltaTime(); }
};

// A behaviour whose step does nothing until something flags it, as an effect waiting for a play does.
class Flagged : public Behaviour
{
public:
    bool flagged = false;
    void Update() override
    {
        if (!flagged)
            return;
        // Cleared when taken, so the behaviour answers idle again from the next frame on.
        flagged = false;
        Note("flag taken");
    }
    [[nodiscard]] bool UpdateIdle() const override { return !flagged; }
};

// Its own late step has no answer, so the answered update does not make it idle.
class FlaggedWithALateStep final : public Flagged
{
public:
    int32_t lateSteps = 0;
    void LateUpdate() override { ++lateSteps; }
};

Routine FlagsAfter(Handle<Flagged> target, float seconds)
{
    co_await WaitSeconds(seconds);
    if (Flagged* f = target.Get())
        f->flagged = true;
    // Keeps the routine alive and asleep past the end of the 10 s, so its ending does not add an
    // event or a step to the case.
    co_await WaitSeconds(1000);
}

void FlagMidWay(Engine& e, Flagged& target)
{
    // The routine runs on an object of its own and reaches the target by handle, so the flag comes
    // from outside the flagged behaviour.
    e.CreateObject("host").AddComponent<Host>().StartRoutine(FlagsAfter(Handle<Flagged>(target), 2.5f));
}

Routine SleepsThenNotes(float seconds)
{
    co_await WaitSeconds(seconds);
    Note("woke");
    co_await WaitSeconds(1000);
}

Routine CountsFrames(int32_t frames)
{
    co_await WaitFrames(frames);
    Note("counted");
}

Routine SleepsOnRealTime(float seconds)
{
    co_await WaitRealSeconds(seconds);
    Note("woke on real time");
}

Routine PollsEveryFrame()
{
    // Resumes every frame without any effect, yet no frame can be skipped, as nothing tells that
    // the next resume will do nothing.
    for (;;)
        co_await NextFrame();
}

// A countdown summed frame by frame, as a notice poll keeps it; the sum's bits show any step added twice or lost.
class Summer final : public Behaviour
{
public:
    float sum = 0;
    float limit = 0;
};

std::string Bits(float value)
{
    // The exact bit pattern as a number: printing the float with to_string would round to six
    // decimals and hide a small difference in how the sum was reached.
    return std::to_string(std::bit_cast<uint32_t>(value));
}

Routine SumsInRounds(Handle<Summer> self, float limit)
{
    for (;;)
    {
        co_await WaitSum(self->sum, limit);
        Note("sum reached " + Bits(self->sum));
        // Starts the next round from zero, dropping what went over the limit, so the rounds do not
        // drift into each other.
        self->sum = 0;
    }
}

// Tested before each frame's step is added, against a limit another routine lowers mid-way.
Routine ChecksThenSums(Handle<Summer> self)
{
    for (;;)
    {
        // The limit must be above 0 here. After the reset the test is 0 >= limit, so a limit of 0
        // would keep the loop from ever reaching its wait.
        while (self->sum >= self->limit)
        {
            Note("checked " + Bits(self->sum));
            self->sum = 0;
        }
        self->sum += Time::deltaTime();
        // The step is added by the routine itself before it waits, so the first wait already
        // starts from a sum that holds one frame.
        co_await WaitSumReached(self->sum, self->limit);
    }
}

Routine LowersTheLimit(Handle<Summer> self)
{
    co_await WaitSeconds(5);
    // By then the sum has been growing since frame 92 and is well over 0.75, so the check comes up
    // on the next frame, 151, instead of waiting for 3. After that a round takes 23 frames, as
    // 0.75 s is 22.5 frames of 1/30 s.
    self->limit = 0.75f;
    Note("lowered");
}

void StartCheckedSumming(Engine& e)
{
    Summer& summer = e.CreateObject("summer").AddComponent<Summer>();
    // Set before the routine starts, since the default of 0 would trap it in its check loop.
    summer.limit = 3;
    summer.StartRoutine(ChecksThenSums(Handle<Summer>(summer)));
    summer.StartRoutine(LowersTheLimit(Handle<Summer>(summer)));
}

void StartSumming(Engine& e, float limit)
{
    Summer& summer = e.CreateObject("summer").AddComponent<Summer>();
    summer.StartRoutine(SumsInRounds(Handle<Summer>(summer), limit));
}

Routine WaitsForACondition()
{
    // The engine is not told that this only reads, so it has to be checked in stepped frames.
    auto late = [] { return Time::frameCount() >= 100; };
    co_await WaitUntil(late);
    Note("condition held");
}

Routine WaitsForAReadingCondition()
{
    auto late = [] { return Time::frameCount() >= 100; };
    // The same condition, declared as one that only reads. It can then be tested while skipping,
    // and only the frame in which it holds needs a step.
    co_await WaitUntilReading(late);
    Note("reading condition held");
}

void PlayClip(Engine& e, float length, WrapMode mode, std::vector<AnimationEvent> events = {})
{
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->wrapMode = mode;
    clip->events = std::move(events);
    Animation& animation = e.CreateObject("model").AddComponent<Animation>();
    // The name must stay "idle", as Play looks the state up by it when it records the clip's time.
    animation.AddClip(clip, "idle");
    animation.Play("idle");
}

void PlaySound(Engine& e, float length, bool loop)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = "music";
    clip->length = length;
    AudioSource& source = e.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.Play();
}

// A hook whose work moves a sum on, quiet until 6 s.
struct QuietSum
{
    float sum = 0;
};
// Reached by the hook's lambda, which takes no arguments; Play points it at a local sum for the
// length of one run.
QuietSum* quietSum = nullptr;

// One scene with the cost expected of it. A step count that is too low would mean due work was
// passed over, one too high that idle frames were run.
struct Case
{
    const char* name;
    std::function<void(Engine&)> setUp;
    int32_t stepsWhenSkipping; // frames that must still run in the wait
    int32_t framesWaited = 300; // 10 s of game time
};

struct Outcome
{
    std::vector<std::string> trace;
    int64_t frameCount = 0;
    double time = 0;
    double unscaledTime = 0;
    double realTime = 0;
    // How many fixed steps the frame after the wait would take, which shows whether the time left
    // over between fixed steps agrees as well.
    int32_t nextFixedSteps = 0;
    int32_t stepsRun = 0;
    int32_t framesWaited = 0;
};

// A wait of 10 s of game time after the scene's first frame, frame by frame or skipping what is idle.
Outcome Play(const Case& c, bool skip)
{
    Outcome out;
    // Set before the engine exists, since routines started by the scene write through it from the
    // first step on.
    trace = &out.trace;
    QuietSum sum;
    quietSum = &sum;
    {
        // Lives in an inner block, so it is destroyed while trace and quietSum still point at live
        // objects.
        Engine engine;
        c.setUp(engine);
        engine.Step(Engine::DefaultStep); // Starts run, routines take their first wait
        // The slack of a microsecond covers rounding: 300 additions of 1/30 s may end just below
        // 10, and without it the wait could take one frame more.
        const double until = Time::timeAsDouble() + 10 - 1e-6;
        const auto done = [until] { return Time::timeAsDouble() >= until; };
        // Bounds the loop should the condition never hold; the longest case needs 600.
        constexpr int32_t Most = 1000;
        while (out.framesWaited < Most && !done())
        {
            if (skip)
            {
                // Given the frames still allowed and the end condition, so that a skip cannot run
                // past the point where stepping would have stopped.
                const int32_t passed = engine.SkipIdleFrames(Most - out.framesWaited, done);
                out.framesWaited += passed;
                // Goes back to the loop's test first: the skip may have ended because the wait is
                // over, and a step here would then be one too many.
                if (passed > 0)
                    continue;
            }
            engine.Step(Engine::DefaultStep);
            ++out.stepsRun;
            ++out.framesWaited;
        }
        const Clock& clock = engine.clock();
        out.frameCount = clock.frameCount();
        out.time = clock.time();
        out.unscaledTime = clock.unscaledTime();
        out.realTime = clock.realTime();
        // Advances a copy, so looking at the next frame leaves the engine's own clock alone.
        Clock next = clock;
        next.BeginFrame(Engine::DefaultStep);
        out.nextFixedSteps = next.TakeFixedSteps();
        // Adds a line only if the timed destruction did not happen, in either run.
        if (engine.world().Find("doomed"))
            out.trace.emplace_back("doomed still alive");
        for (const Tween* tween : engine.world().FindAllOfType<Tween>())
            out.trace.push_back("tween at " + std::to_string(tween->x));
        // The unfinished round counts too: a step lost after the last noted event would show only
        // here.
        for (const Summer* summer : engine.world().FindAllOfType<Summer>())
            out.trace.push_back("sum at " + Bits(summer->sum));
        for (const FlaggedWithALateStep* late : engine.world().FindAllOfType<FlaggedWithALateStep>())
            out.trace.push_back("late steps " + std::to_string(late->lateSteps));
        for (const Animation* animation : engine.world().FindAllOfType<Animation>())
            if (const AnimationState* state = animation->State("idle"))
                out.trace.push_back("clip at " + Bits(state->time()) + (animation->isPlaying() ? " playing" : ""));
        for (const AudioSource* source : engine.world().FindAllOfType<AudioSource>())
            out.trace.push_back("sound at " + Bits(source->time) + (source->isPlaying() ? " playing" : ""));
        if (quietSum)
            out.trace.push_back("quiet sum at " + Bits(quietSum->sum));
    }
    // Cleared before returning, as both pointers refer to locals of this call.
    trace = nullptr;
    quietSum = nullptr;
    return out;
}

const std::vector<Case>& Cases()
{
    // Built on the first call and kept, so an index from the test parameter refers to the same
    // entry each time. In the rows, the number after the scene is the count of frames that must be
    // stepped, and a second number replaces the usual 300 frames of waiting.
    static const std::vector<Case> cases = {
        {"an empty scene", [](Engine&) {}, 0},
        {"a host with nothing to do", [](Engine& e) { e.CreateObject("host").AddComponent<Host>(); }, 0},
        {"a routine asleep past the wait", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(SleepsThenNotes(50)); }, 0},
        {"a routine due mid-way", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(SleepsThenNotes(2.5f)); }, 1},
        {"a routine due mid-way at half speed",
         [](Engine& e)
         {
             // At half speed a frame advances game time by 1/60 s, so the same 10 s takes 600
             // frames while the routine still costs a single step.
             e.clock().SetTimeScale(0.5f);
             e.CreateObject("host").AddComponent<Host>().StartRoutine(SleepsThenNotes(2));
         },
         1, 600},
        {"a routine counting frames", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(CountsFrames(77)); }, 1},
        {"a routine on real time", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(SleepsOnRealTime(4)); }, 1},
        {"a timed destruction mid-way", [](Engine& e) { e.world().Destroy(e.CreateObject("doomed"), 3); }, 1},
        {"a running tween", [](Engine& e) { e.CreateObject("tween").AddComponent<Tween>(); }, 300},
        {"a routine polling every frame", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(PollsEveryFrame()); }, 300},
        {"a summed countdown", [](Engine& e) { StartSumming(e, 2.5f); }, 3}, // frames 76, 152 and 228
        {"a summed countdown at half speed",
         [](Engine& e)
         {
             e.clock().SetTimeScale(0.5f);
             // A round of 1.7 s is about 102 frames of 1/60 s: five fit into the 600 frames and a
             // sixth would end after them.
             StartSumming(e, 1.7f);
         },
         5, 600},
        {"a countdown tested before its step, its limit lowered", [](Engine& e) { StartCheckedSumming(e); },
         9}, // frames 92, 150 (lowered), 151, then every 23rd
        {"a summed countdown that never comes up", [](Engine& e) { StartSumming(e, 1e6f); }, 0},
        {"a routine waiting for a condition", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(WaitsForACondition()); },
         100}, // checked on every pass up to frame 100, and the pass after, which drops its ended entry
        {"a behaviour idle until flagged mid-way",
         [](Engine& e) { FlagMidWay(e, e.CreateObject("fx").AddComponent<Flagged>()); },
         2}, // the routine's wake, then the step that takes the flag
        {"a behaviour flagged from the start",
         [](Engine& e) { e.CreateObject("fx").AddComponent<Flagged>().flagged = true; }, 0},
        {"an answered step beside one that cannot say",
         [](Engine& e) { FlagMidWay(e, e.CreateObject("fx").AddComponent<FlaggedWithALateStep>()); }, 300},
        {"a hook that cannot say", [](Engine& e) { e.AddFrameHook(Phase::LateUpdate, [] {}); }, 300},
        {"a hook that is idle", [](Engine& e) { e.AddFrameHook(Phase::LateUpdate, 0, [] {}, [] { return true; }); },
         0},
        {"a fixed-step hook idle until a time",
         [](Engine& e)
         {
             e.AddFrameHook(
                 Phase::FixedSteps, 0, [] {}, [] { return Time::timeAsDouble() < 6; });
         },
         122}, // frames 180 (6 s) to 301
        {"a routine waiting for a condition that only reads", [](Engine& e)
         { e.CreateObject("host").AddComponent<Host>().StartRoutine(WaitsForAReadingCondition()); },
         1}, // the frame it holds in
        {"a hook quiet until a time",
         [](Engine& e)
         {
             // The first answer, idle, is always false; it is the second, quiet until 6 s, that
             // allows skipping. Unlike an idle hook this one has work in those frames, and the sum
             // compared at the end shows whether any of it was lost.
             e.AddFrameHook(
                 Phase::EngineSystems, 0, [] { quietSum->sum += Time::deltaTime(); }, [] { return false; },
                 [] { return Time::timeAsDouble() < 6; });
         },
         122},
        {"a looping clip", [](Engine& e) { PlayClip(e, 1.3f, WrapMode::Loop); }, 0},
        {"a looping clip at half speed",
         [](Engine& e)
         {
             e.clock().SetTimeScale(0.5f);
             PlayClip(e, 1.3f, WrapMode::Loop);
         },
         0, 600},
        {"a looping clip with an event", [](Engine& e) { PlayClip(e, 1.3f, WrapMode::Loop, {{0.5f, "OnHit", ""}}); },
         300},
        {"a clip played once", [](Engine& e) { PlayClip(e, 4, WrapMode::Once); }, 120}, // frames 2 to 121, which ends it
        {"a looping sound", [](Engine& e) { PlaySound(e, 1.3f, true); }, 0},
        {"a sound that ends mid-way", [](Engine& e) { PlaySound(e, 4, false); }, 1},
        {"a collider without a body", [](Engine& e) { e.CreateObject("wall").AddComponent<BoxCollider>(); }, 0},
        {"a collider with a body",
         [](Engine& e)
         {
             GameObject& crate = e.CreateObject("crate");
             crate.AddComponent<BoxCollider>();
             // Even a kinematic body keeps all 300 frames stepped, whereas the collider alone in
             // the case before costs none.
             crate.AddComponent<Rigidbody>().SetKinematic(true);
         },
         300},
    };
    return cases;
}

class IdleFramesTest : public testing::TestWithParam<size_t>
{
};

TEST_P(IdleFramesTest, SkippingRunsOnlyTheDueFramesAndEndsInTheStateOfSteppingEachFrame)
{
    const Case& c = Cases()[GetParam()];
    // The plain run is the reference, and each run builds its own engine and scene, so nothing
    // carries over between them.
    const Outcome stepped = Play(c, false);
    const Outcome skipped = Play(c, true);
    // Confirms the case itself lasted as long as planned, before the two runs are compared.
    EXPECT_EQ(stepped.framesWaited, c.framesWaited) << c.name;
    EXPECT_EQ(skipped.framesWaited, stepped.framesWaited) << c.name;
    EXPECT_EQ(skipped.trace, stepped.trace) << c.name;
    EXPECT_EQ(skipped.frameCount, stepped.frameCount) << c.name;
    // Times are compared exactly, not within a tolerance: skipping has to arrive at the very same
    // doubles as stepping.
    EXPECT_EQ(skipped.time, stepped.time) << c.name;
    EXPECT_EQ(skipped.unscaledTime, stepped.unscaledTime) << c.name;
    EXPECT_EQ(skipped.realTime, stepped.realTime) << c.name;
    EXPECT_EQ(skipped.nextFixedSteps, stepped.nextFixedSteps) << c.name;
    EXPECT_EQ(skipped.stepsRun, c.stepsWhenSkipping) << c.name;
}

// The upper end is excluded, so the indices run over the whole table and a new row is picked up by
// itself.
INSTANTIATE_TEST_SUITE_P(Cases, IdleFramesTest, testing::Range<size_t>(0, Cases().size()),
                         [](const testing::TestParamInfo<size_t>& info)
                         {
                             // Test names may hold only letters, digits and underscores, so "an
                             // empty scene" becomes "an_empty_scene". Names must also stay unique
                             // after this change.
                             std::string name = Cases()[info.param].name;
                             // The cast below is needed because isalnum is undefined for negative
                             // values, which a plain char may have.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(IdleFrames, TheRealClockAndAFrameInProgressSkipNothing)
{
    Engine real(ClockMode::Real);
    EXPECT_EQ(real.SkipIdleFrames(10, {}), 0);
    Engine engine;
    // Starts at -1 so that the 0 expected below also proves the hook ran.
    int32_t passedInside = -1;
    engine.AddFrameHook(Phase::Update, [&] { passedInside = engine.SkipIdleFrames(10, {}); });
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(passedInside, 0);
}

TEST(IdleFrames, AStopConditionEndsTheSkipAtTheFrameItHolds)
{
    Engine engine;
    engine.Step(Engine::DefaultStep);
    // The one step above leaves the clock at frame 1, so reaching frame 40 passes 39 frames, far
    // below the 1000 allowed.
    const int32_t passed = engine.SkipIdleFrames(1000, [] { return Time::frameCount() >= 40; });
    EXPECT_EQ(passed, 39);
    EXPECT_EQ(engine.clock().frameCount(), 40);
}
} // namespace
} // namespace zev::idle_frames
