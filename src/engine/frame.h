#pragma once

#include <cstdint>

namespace zev
{
/// The frame order, written once. Engine::Step(dt) runs these phases in this order. Each phase walks
/// a snapshot taken at its start: objects destroyed immediately are skipped, objects created in a
/// phase wait for it until the next frame. Frame hooks of a phase run where its comment says.
enum class Phase : uint8_t
{
    Clock = 1,        //  1. frameCount += 1, the clocks advance.
    Inbox,            //  2. The main-thread inbox, FIFO, bridge replies included (hooks).
    HttpPoll,         //  3. HTTP poll (hooks).
    AsyncCompletions, //  4. Async completions of packs, assets, scenes, files, unloads: tracked
                      //     operations are polled, then the hooks run.
    Start,            //  5. Start, by execution order, then enable order.
    FixedSteps,       //  6. One fixed step per whole fixedStep of accumulated scaled time, at most 8:
                      //     FixedUpdate, the hooks (physics step, trigger pass), fixed-step waits.
    Input,            //  7. Input, then UI event dispatch (hooks).
    Update,           //  8. Update, then the hooks.
    Routines,         //  9. Routines whose waits are satisfied, in start order.
    EngineSystems,    // 10. Animation, skeletal tracks, particles, audio (hooks), then Destroy(x, t)
                      //     timers that came due.
    LateUpdate,       // 11. LateUpdate, then the hooks.
    UiRefresh,        // 12. Grid layout, render queues, graphics rebuild, overlay labels (hooks).
    EndOfFrame,       // 13. End-of-frame waits.
    Teardown,         // 14. Deferred destruction, then a requested scene load, then a requested quit
                      //     (OnQuit, then the hooks).
};

constexpr int PhaseCount = 14;

/// Where a hook runs inside its phase: lower ranks first, equal ranks in the order they were added. The
/// engine's systems run in a fixed order whichever was used first.
namespace HookRank
{
inline constexpr int32_t Default = 0;
// Input: the devices' state first, then the UI's event dispatch reads it.
inline constexpr int32_t InputDevices = 100;
inline constexpr int32_t UiEvents = 200;
// Engine systems.
inline constexpr int32_t Animation = 100;
inline constexpr int32_t SkeletalTracks = 200;
inline constexpr int32_t Particles = 300;
inline constexpr int32_t Audio = 400;
// UI refresh: layout and render queues, then the graphics they dirtied rebuild.
inline constexpr int32_t UiLayout = 100;
inline constexpr int32_t GraphicsRebuild = 200;
} // namespace HookRank
} // namespace zev
