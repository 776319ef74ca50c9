#pragma once

#include "engine/frame.h"
#include "engine/time.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class AsyncOperation;
class GameObject;
class SceneManager;
class World;

namespace detail
{
class RoutineScheduler;
}

/// One world, its clock, its routines and its scenes. Tests make one each; class-wide statics of
/// game classes register a reset here so that no test sees another's state. Main thread only.
class Engine final
{
public:
    explicit Engine(ClockMode mode = ClockMode::Virtual);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The newest live Engine, or null; never one that has ended, whatever order engines end in.
    static Engine* Current();

    [[nodiscard]] World& world() { return *worldPart; }
    [[nodiscard]] Clock& clock() { return clockPart; }
    [[nodiscard]] SceneManager& scenes() { return *scenePart; }
    [[nodiscard]] detail::RoutineScheduler& routines() { return *routinePart; }

    GameObject& CreateObject(std::string name = "GameObject");

    /// One frame of dt seconds, in the order of frame.h (on the virtual clock, dt is the step h).
    void Step(float dt);
    /// The virtual step that RunFrames uses, 1/30 s.
    static constexpr float DefaultStep = 1.0f / 30.0f;
    /// n frames: on the virtual clock steps of DefaultStep, with no sleep; on the real clock each
    /// frame measures its step and sleeps to targetFrameRate.
    void RunFrames(int32_t n);
    /// Frames as RunFrames runs them until the condition holds, at most maxFrames; the condition is asked
    /// before the first frame. False when it still does not hold.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int32_t maxFrames);
    /// On the virtual clock, frames of DefaultStep in which nothing is due, passed without running a phase: the
    /// clock (frame count, times, fixed-step sum) ends where that many Steps would have left it, and the scene as
    /// they would have left it, since none of them would have changed it. Due is anything that cannot say
    /// otherwise: a behaviour's per-frame step unless it answers that it is idle, a Start, a tracked operation, a
    /// destruction or a scene load to run, a quit, a routine whose wait is over or is checked every frame, a hook
    /// without an idle answer or whose answer is no. Stops before the first frame in which something is due, after `most` frames, or after
    /// the first frame passed at which `stop` holds. The frames passed; none on the real clock or inside a frame.
    int32_t SkipIdleFrames(int32_t most, const std::function<bool()>& stop);
    /// What keeps SkipIdleFrames from passing the next frame, one line each ("the Update of city (UI3DFX)", "a
    /// hook of phase 7 at rank 200"; of routines and of steps the first due), or "" when it would pass it: a
    /// diagnostic, printed nowhere by the program itself.
    [[nodiscard]] std::string WhatIsDue();
    /// Inside SkipIdleFrames, the frames it has passed before the one asked about; else 0. Between two frames of
    /// one skip only quiet calls run, so what follows from the scene alone stands as the last passed frame left it.
    [[nodiscard]] int32_t FramesPassedInThisSkip() const { return passedInSkip; }
    int32_t targetFrameRate = 30;

    /// A hook runs inside the phase as frame.h says; returns an id for RemoveFrameHook. The Clock
    /// and Start phases run no hooks: such a hook is refused (logged, 0 returned). An exception from
    /// a hook is logged and ends that call only; the frame goes on and the hook stays registered.
    int32_t AddFrameHook(Phase phase, std::function<void()> hook)
    {
        return AddFrameHook(phase, HookRank::Default, std::move(hook));
    }
    /// The same at a rank within the phase (HookRank).
    int32_t AddFrameHook(Phase phase, int32_t rank, std::function<void()> hook)
    {
        return AddFrameHook(phase, rank, std::move(hook), {});
    }
    /// The same with the hook's own answer to whether its call in the frame the clock is at would change nothing
    /// (SkipIdleFrames asks it, with no phase running). A hook without one is due every frame.
    int32_t AddFrameHook(Phase phase, int32_t rank, std::function<void()> hook, std::function<bool()> idle)
    {
        return AddFrameHook(phase, rank, std::move(hook), std::move(idle), {});
    }
    /// The same with a second answer, asked where the first is no: whether the call in that frame is quiet, running
    /// no game code and changing nothing that any step or condition of the frames until the next due one reads
    /// (a loop's clip time moving on). SkipIdleFrames then passes the frame with the quiet calls as its only work,
    /// made in phase order at the frame's clock, so the state ends as stepping would leave it.
    int32_t AddFrameHook(Phase phase, int32_t rank, std::function<void()> hook, std::function<bool()> idle,
                         std::function<bool()> quiet);
    void RemoveFrameHook(int32_t id);

    /// Polled in the async-completions phase until done.
    void TrackAsync(std::shared_ptr<AsyncOperation> operation);

    /// Runs when this Engine ends (singleton handles, class statics).
    void AddStaticReset(std::function<void()> reset);
    /// Registers the reset with the current Engine; without one it does nothing.
    static void RegisterStaticReset(std::function<void()> reset);

    /// Process-wide hook state (a delegate registry of the layers above): `take` copies the live
    /// hooks; `put` replaces the live hooks by what `take` gave (null: empty). An Engine begins
    /// with the hooks it finds and, when it ends, gives back what it found: hooks filled under it
    /// end with it, so no later Engine sees them. Call from a static initialiser;
    /// returns true.
    using HookTake = std::shared_ptr<void> (*)();
    using HookPut = void (*)(std::shared_ptr<void>);
    static bool RegisterHookRegistry(HookTake take, HookPut put);

    /// OnQuit runs in the teardown phase of this frame, then the quit hooks.
    void RequestQuit() { quitRequested = true; }
    [[nodiscard]] bool HasQuit() const { return quitDone; }
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    [[nodiscard]] bool IsStepping() const { return stepping; }
    /// The scene, its routines and its clock belong to the thread that made the Engine.
    [[nodiscard]] bool IsMainThread() const;

private:
    void RunHooks(Phase phase);
    void Unlink();
    void PollAsync();
    void RunQuit();

    struct Hook
    {
        int32_t id;
        int32_t rank;
        std::function<void()> call;
        std::function<bool()> idle;
        std::function<bool()> quiet;
    };
    /// Whether nothing but quiet hook calls is due at the clock; those are left in quietCalls.
    [[nodiscard]] bool IdleAtClock(int32_t fixedSteps, bool askSteps);
    [[nodiscard]] std::string DueAtClock(int32_t fixedSteps) const;

    Clock clockPart;
    std::unique_ptr<World> worldPart;
    std::unique_ptr<detail::RoutineScheduler> routinePart;
    std::unique_ptr<SceneManager> scenePart;
    // Each phase's list is replaced whole when a hook comes or goes, so a walk holds the list it began with (a hook
    // added by a hook runs from the next frame, one removed still runs this once) without copying it every frame.
    std::array<std::shared_ptr<const std::vector<Hook>>, PhaseCount + 1> hooks;
    [[nodiscard]] const std::vector<Hook>& HooksOf(int32_t phase) const;
    std::vector<const std::function<void()>*> quietCalls; // of the frame SkipIdleFrames is passing
    int32_t nextHookId = 1;
    std::vector<std::shared_ptr<AsyncOperation>> tracked;
    std::vector<std::function<void()>> resets;
    std::vector<std::shared_ptr<void>> foundHooks; // the registries' state when this Engine began
    int32_t passedInSkip = 0;
    bool stepping = false;
    bool quitRequested = false;
    bool quitDone = false;
    int64_t lastFrameNanos = 0;
    size_t mainThread = 0; // hash of the creating thread's id
};
} // namespace zev
