#pragma once

#include "engine/routine.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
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
    Sum,
};

/// One started routine; owned by the scheduler, weakly held by RoutineHandle. What a pass reads and
/// a frame wait writes comes first, in 64 bytes.
struct RoutineState
{
    Routine::CoroutineHandle coro;
    uint64_t waitToken = 0; // unique to each wait in the scheduler: queue entries of an older wait are stale
    int64_t targetFrame = 0;
    uint64_t seq = 0;
    uint32_t id = 0; // index in the scheduler's table of live routines; reused after the end
    WaitState wait = WaitState::None;
    bool queued = false; // a timer queue holds an entry of the current wait
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    bool childEnded = false;
    // Set by FrameSteps: a frame pass calls it instead of resuming; cleared when the routine resumes. While the
    // pass calls it, targetFrame is left behind: the entries' due is the routine's.
    FrameSteps::Step frameStep = nullptr;
    void* frameStepContext = nullptr;
    // Where the current wait began; frame waits never read them.
    int64_t createFrame = 0;
    uint64_t createPass = 0;
    // Set only while the wait is a condition or an operation.
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    Behaviour* host = nullptr;
    class RoutineScheduler* scheduler = nullptr;
    std::string name;
    double start = 0;
    double length = 0;
    float* sum = nullptr; // a summed wait's sum; its limit is sumLimit's, else length
    const float* sumLimit = nullptr;
    bool sumChecksFirst = false;
    bool predicateOnlyReads = false; // an idle check may ask the condition too
    std::vector<std::weak_ptr<RoutineState>> waiters; // parents waiting for this one
    size_t slot = 0;                                  // index in the scheduler's list of live routines
};

/// Runs every routine of one Engine: starts, passes in start order, stops. A routine sleeping on
/// frames or time waits in a queue ordered by when it falls due and is not looked at before; only
/// condition, operation and woken child waits are checked on every pass. Queue entries name a
/// routine by table index and wait token, so that a pass touches no reference count.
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
    /// Whether a pass of any kind in a frame at the clock's current values would visit a routine: one waiting for
    /// a frame, a time or a real time that has come, or one whose wait is checked on every pass.
    [[nodiscard]] bool AnyDue() const;
    /// The first routine AnyDue finds due, named with its host and wait, or "" when none is.
    [[nodiscard]] std::string FirstDue() const;
    /// A frame at the clock's current values passed without a pass, nothing being due in it: the summed waits
    /// take its step as its pass would have.
    void PassIdleFrame()
    {
        if (!summed.empty())
            AddIdleStep();
    }
    [[nodiscard]] int32_t Count() const;
    /// How many times a pass has checked whether a routine's wait is over, since the start.
    [[nodiscard]] uint64_t ChecksMade() const { return checks; }

private:
    /// A routine's place in a queue or list, valid while the routine still has the wait it had. Written whole
    /// wherever it is made: a list grown to a kept size leaves its new places as they were.
    struct Entry
    {
        double due; // time or frame when the entry comes up; unused in the lists
        uint64_t seq;
        uint64_t token;
        uint32_t id;
    };
    /// Places made by a list's growth are left unwritten (every one is written before it is read).
    template <class T> struct Unwritten : std::allocator<T>
    {
        Unwritten() = default;
        template <class U> Unwritten(const Unwritten<U>&) noexcept {}
        template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
        template <class U, class... A> void construct(U* at, A&&... args)
        {
            ::new (static_cast<void*>(at)) U(std::forward<A>(args)...);
        }
    };
    using EntryList = std::vector<Entry, Unwritten<Entry>>;
    struct LaterDue
    {
        bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    using TimerQueue = EntryList; // a min-heap by LaterDue

    void AddIdleStep();
    [[nodiscard]] bool SumDue(const Entry& entry) const;
    [[nodiscard]] bool ReadingDue(const Entry& entry) const;
    void Resume(RoutineState& state);
    /// A pass's step of a routine that waited for a frame.
    void ResumeFrameWait(RoutineState& state, int64_t frame);
    /// The frame step in place of a resume; true when the routine goes on waiting for frames.
    bool CallFrameStep(RoutineState& state);
    void SuspendNextFrame(RoutineState& state);
    // Within a pass, frame waits gather in a lane of kept size, joined to the next frame's list at the pass's end
    // in the order they came: the append of every step then costs a store, not a call.
    // The entry is written field by field where it goes: built whole on the stack, its copy reads back stores that
    // have not landed (a stalled load per step).
    void QueueNextFrame(int64_t frame, const RoutineState& s, uint64_t token)
    {
        if (s.frameStep != nullptr)
            stepped[s.id] = {token, s.frameStep, s.frameStepContext};
        if (currentPass == 0)
        {
            nextFrame.push_back({static_cast<double>(frame), s.seq, token, s.id});
            lastQueuedFrame = frame - 1;
            return;
        }
        // A routine started within the pass comes after every one the pass visits: kept apart, it joins the list
        // after them, which leaves the next frame's list in start order for the common pass.
        if (s.seq >= passFirstSeq) [[unlikely]]
        {
            startedInPass.push_back({static_cast<double>(frame), s.seq, token, s.id});
            return;
        }
        if (laneCount == lane.size()) [[unlikely]]
            GrowLane();
        Entry& entry = lane[laneCount++];
        entry.due = static_cast<double>(frame);
        entry.seq = s.seq;
        entry.token = token;
        entry.id = s.id;
    }
    /// Whether the routine's step is under way: resumed, or its frame step called.
    [[nodiscard]] bool Busy(const RoutineState& s) const { return s.running || stepping == uint64_t{s.id} + 1; }
    void GrowLane();
    /// The next frame's list: the pass's list's first kept entries, then the lane, then the routines started within.
    void FlushLane(EntryList& list, size_t kept);
    void LogStepError(RoutineState& state);
    void Finish(RoutineState& state);
    bool Due(RoutineState& state, PassKind kind, int64_t frame);
    bool Eligible(RoutineState& state, PassKind kind);
    void SetWait(RoutineState& state, WaitState wait);
    void LeaveWait(RoutineState& state);
    void Enqueue(RoutineState& state);
    void Requeue(RoutineState& state, const Entry& entry);
    TimerQueue* QueueOf(WaitState wait);
    void TakeDue(TimerQueue& queue, double now, EntryList& out);
    void TakeNextFrame(int64_t frame, EntryList& out);
    void DropStale(TimerQueue& queue);
    /// The routine of an entry whose wait is still the one it was made for, else null.
    [[nodiscard]] RoutineState* Current(const Entry& entry) const
    {
        RoutineState* s = table[entry.id];
        return s && s->waitToken == entry.token ? s : nullptr;
    }
    [[nodiscard]] Entry EntryOf(const RoutineState& s) const { return {0, s.seq, s.waitToken, s.id}; }
    /// The common steps' next entries it keeps in the list's first places: how many.
    size_t RunList(EntryList& list, PassKind kind);
    /// RunList's loop; FetchAhead: each common step fetches what later steps read first.
    template <bool FetchAhead> size_t RunEntries(EntryList& list, PassKind kind);
    /// Into start order, from a list not in it.
    void SortBySeq(EntryList& list);
    void ResumeReadyParents();

    Engine& engine;
    std::vector<std::shared_ptr<RoutineState>> routines; // live ones, any order (swap-removed)
    std::vector<std::shared_ptr<RoutineState>> ended;    // kept until the pass is over: raw pointers may remain
    std::vector<std::shared_ptr<RoutineState>> ready;    // parents whose child ended in this pass
    std::vector<RoutineState*> table;                    // by id; null once ended
    /// A routine's frame step by id, beside the table: the common step of a pass reads these and no routine's state.
    /// Good for the entries of the wait whose token it holds; any change of wait clears it.
    struct Stepped
    {
        static constexpr uint64_t None = ~uint64_t{0}; // no entry's token
        uint64_t token = None;
        FrameSteps::Step step = nullptr;
        void* context = nullptr;
    };
    std::vector<Stepped> stepped;
    uint64_t stepping = 0;    // the id + 1 of the routine whose frame step is being called, in place of its running flag
    bool stepStopped = false; // it asked for its own stop in the call
    std::vector<uint32_t> freeIds;
    EntryList nextFrame; // frame waits of one frame; due: the frame number
    int64_t lastQueuedFrame = -1; // the latest frame in which one joined nextFrame: those of earlier frames are due
    EntryList lane;      // frame waits made in the pass under way, the first laneCount
    size_t laneCount = 0;
    EntryList startedInPass; // frame waits of routines started within the pass under way
    uint64_t passFirstSeq = 0;        // the start order of the first routine started within it
    TimerQueue frameQueue;        // due: the frame number
    TimerQueue timeQueue;         // due: scaled time
    TimerQueue realQueue;         // due: real time
    size_t staleQueued = 0;       // queue entries of stopped or changed waits
    EntryList polled;    // conditions, operations, woken children
    EntryList summed;    // summed waits: checked on every pass, but idle until their sum comes up
    EntryList reading;   // conditions that only read: checked on every pass, idle while false
    EntryList fixedWaits;
    EntryList endOfFrameWaits;
    EntryList pass; // the entries one pass visits, in start order
    EntryList merged;  // SortBySeq's other half
    std::vector<size_t> runs;   // where SortBySeq's runs start
    static constexpr size_t MaxMergedRuns = 16;
    uint64_t nextSeq = 1;
    uint64_t nextToken = 1;
    uint64_t nextPass = 1;
    uint64_t currentPass = 0;
    uint64_t checks = 0;
    int32_t waitingFixed = 0;
    int32_t waitingEndOfFrame = 0;
};
} // namespace detail
} // namespace zev
