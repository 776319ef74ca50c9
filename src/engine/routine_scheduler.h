#pragma once

#include "engine/routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Engine;

namespace detail
{
enum class PassKind : uint8_t
{
    Normal,
    Fixed,
    EndOfFrame,
};

enum class WaitState : uint8_t
{
    None,
    Frames,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
    Operation,
    Child,
};

/// One started routine; owned by the scheduler, weakly held by RoutineHandle.
struct RoutineState : std::enable_shared_from_this<RoutineState>
{
    uint64_t seq = 0;
    Behaviour* host = nullptr;
    std::string name;
    Routine::CoroutineHandle coro;
    WaitState wait = WaitState::None;
    int64_t createFrame = 0;
    uint64_t createPass = 0;
    int64_t targetFrame = 0;
    double start = 0;
    double length = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    bool childEnded = false;
    std::vector<std::weak_ptr<RoutineState>> waiters; // parents waiting for this one
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    class RoutineScheduler* scheduler = nullptr;
};

/// Runs every routine of one Engine: starts, passes in start order, stops.
class RoutineScheduler final
{
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& host, std::string name, Routine body, bool replaceNamed);
    void Stop(RoutineState& state);
    void StopAllOf(Behaviour& host);
    void StopNamed(Behaviour& host, std::string_view name);
    void StopEverything();

    /// Called from inside await_suspend of the routine that waits.
    void Suspend(RoutineState& state, const Wait& wait);
    /// True when the parent must wait; false when the child already ended.
    bool SuspendOnChild(RoutineState& parent, RoutineState* child);

    void RunPass(PassKind kind);
    [[nodiscard]] int32_t Count() const;

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool Eligible(RoutineState& state, PassKind kind);
    void SetWait(RoutineState& state, WaitState wait);
    void Compact();

    Engine& engine;
    std::vector<std::shared_ptr<RoutineState>> routines; // start order; done ones removed by Compact
    std::vector<std::shared_ptr<RoutineState>> ready;    // parents whose child ended in this pass
    uint64_t nextSeq = 1;
    uint64_t nextPass = 1;
    uint64_t currentPass = 0;
    int32_t waitingFixed = 0;
    int32_t waitingEndOfFrame = 0;
    int32_t passDepth = 0;
};
} // namespace detail
} // namespace zev
