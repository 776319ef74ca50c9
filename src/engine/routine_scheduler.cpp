#include "engine/routine_scheduler.h"

#include "engine/async_operation.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace zev::detail
{
namespace
{
constexpr double WaitTolerance = 1e-6;
// A queue entry comes up a little early; the exact test of Eligible decides.
constexpr double DueSlack = 1e-9;
/// The latest due time of a queue entry that comes up at `now`.
double DueLimit(double now)
{
    return now + DueSlack + std::abs(now) * 1e-12;
}
// Queues are rebuilt once this many of their entries belong to stopped or changed waits.
constexpr size_t StaleRebuildFloor = 256;

std::string Describe(const RoutineState& s)
{
    std::string text = s.name.empty() ? std::string("routine") : "routine '" + s.name + "'";
    if (s.host)
        text += " of " + s.host->DisplayName();
    return text;
}

bool IsQueuedWait(WaitState wait)
{
    return wait == WaitState::Frames || wait == WaitState::Seconds || wait == WaitState::RealSeconds;
}

bool HoldsCallbacks(WaitState wait)
{
    return wait == WaitState::Until || wait == WaitState::While || wait == WaitState::Operation;
}

void ClearCallbacks(RoutineState& s)
{
    if (s.predicate)
        s.predicate = nullptr;
    if (s.operation)
        s.operation = nullptr;
}

// Whether a summed wait's sum, with `step` added, has come to its limit.
bool SumReached(const RoutineState& s, float step = 0)
{
    const double limit = s.sumLimit ? static_cast<double>(*s.sumLimit) : s.length;
    return static_cast<double>(*s.sum + step) >= limit;
}

double DueOf(double start, double length)
{
    const double due = start + length - WaitTolerance;
    return std::isnan(due) ? std::numeric_limits<double>::infinity() : due; // a NaN wait never ends
}
} // namespace

RoutineScheduler::RoutineScheduler(Engine& engine_) : engine(engine_) {}

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, std::string name, Routine body, bool replaceNamed)
{
    if (body.IsEmpty())
    {
        LogError("An empty routine cannot be started on " + host.DisplayName());
        return {};
    }
    const GameObject& object = host.gameObject();
    if (host.IsDestroyed() || object.IsDestroyed() || object.IsPendingDestroy() || !object.activeInHierarchy())
    {
        LogError("Routine " + (name.empty() ? std::string() : "'" + name + "' ") + "could not start: " +
                 host.DisplayName() + " is " + (object.activeInHierarchy() ? "being destroyed" : "inactive"));
        return {};
    }
    if (replaceNamed && !name.empty())
        StopNamed(host, name);

    auto state = std::make_shared<RoutineState>();
    state->seq = nextSeq++;
    state->host = &host;
    state->name = std::move(name);
    state->coro = body.Release();
    state->coro.promise().state = state.get();
    state->scheduler = this;
    if (freeIds.empty())
    {
        state->id = static_cast<uint32_t>(table.size());
        table.push_back(state.get());
        stepped.emplace_back();
    }
    else
    {
        state->id = freeIds.back();
        freeIds.pop_back();
        table[state->id] = state.get();
    }
    state->slot = routines.size();
    routines.push_back(state);
    host.routines.push_back(state.get());
    Resume(*state); // the first step runs now
    return RoutineHandle(state);
}

void RoutineScheduler::LeaveWait(RoutineState& s)
{
    if (s.wait == WaitState::FixedUpdate && --waitingFixed == 0)
        fixedWaits.clear(); // only stale entries are left
    else if (s.wait == WaitState::EndOfFrame && --waitingEndOfFrame == 0)
        endOfFrameWaits.clear();
    if (s.queued)
    {
        s.queued = false;
        ++staleQueued;
    }
    if (HoldsCallbacks(s.wait))
        ClearCallbacks(s);
    if (s.wait == WaitState::Sum)
    {
        s.sum = nullptr;
        s.sumLimit = nullptr;
    }
}

void RoutineScheduler::SetWait(RoutineState& s, WaitState wait)
{
    // Frame waits, the common ones, own nothing to give back.
    if (s.queued || (s.wait != WaitState::None && s.wait != WaitState::Frames && s.wait != WaitState::Child))
        LeaveWait(s);
    s.waitToken = nextToken++;
    s.wait = wait;
    stepped[s.id].token = Stepped::None;
    if (wait == WaitState::FixedUpdate)
        ++waitingFixed;
    else if (wait == WaitState::EndOfFrame)
        ++waitingEndOfFrame;
}

RoutineScheduler::TimerQueue* RoutineScheduler::QueueOf(WaitState wait)
{
    switch (wait)
    {
    case WaitState::Frames:
        return &frameQueue;
    case WaitState::Seconds:
        return &timeQueue;
    case WaitState::RealSeconds:
        return &realQueue;
    default:
        return nullptr;
    }
}

void RoutineScheduler::Enqueue(RoutineState& s)
{
    Entry entry = EntryOf(s);
    switch (s.wait)
    {
    case WaitState::Frames:
        entry.due = static_cast<double>(s.targetFrame);
        break;
    case WaitState::Seconds:
    case WaitState::RealSeconds:
        entry.due = DueOf(s.start, s.length);
        break;
    case WaitState::FixedUpdate:
        fixedWaits.push_back(entry);
        return;
    case WaitState::EndOfFrame:
        endOfFrameWaits.push_back(entry);
        return;
    case WaitState::Until:
        (s.predicateOnlyReads ? reading : polled).push_back(entry);
        return;
    case WaitState::While:
    case WaitState::Operation:
        polled.push_back(entry);
        return;
    case WaitState::Sum:
        summed.push_back(entry);
        return;
    default:
        return;
    }
    Requeue(s, entry);
}

void RoutineScheduler::Requeue(RoutineState& s, const Entry& entry)
{
    TimerQueue* queue = QueueOf(s.wait);
    if (!queue)
        return;
    s.queued = true;
    queue->push_back(entry);
    std::push_heap(queue->begin(), queue->end(), LaterDue());
}

void RoutineScheduler::TakeDue(TimerQueue& queue, double now, EntryList& out)
{
    const double limit = DueLimit(now);
    while (!queue.empty() && queue.front().due <= limit)
    {
        std::pop_heap(queue.begin(), queue.end(), LaterDue());
        const Entry entry = queue.back();
        queue.pop_back();
        RoutineState* s = Current(entry);
        if (!s)
        {
            staleQueued -= staleQueued > 0 ? 1 : 0;
            continue;
        }
        s->queued = false;
        out.push_back(entry);
    }
}

void RoutineScheduler::TakeNextFrame(int64_t frame, EntryList& out)
{
    // Usually every entry is due: the list itself becomes the pass. Entries made earlier in this
    // frame are due next frame and go back; stale ones are left to the pass, which skips them.
    const double now = static_cast<double>(frame);
    if (!out.empty())
    {
        for (const Entry& entry : nextFrame)
            if (entry.due <= now)
                out.push_back(entry);
        std::erase_if(nextFrame, [now](const Entry& e) { return e.due <= now; });
        return;
    }
    out.swap(nextFrame);
    nextFrame.clear();
    if (lastQueuedFrame < frame) // all made in earlier frames
        return;
    const auto notDue = std::find_if(out.begin(), out.end(), [now](const Entry& e) { return e.due > now; });
    if (notDue == out.end())
        return;
    auto kept = notDue;
    for (auto it = notDue; it != out.end(); ++it)
    {
        if (it->due <= now)
            *kept++ = *it;
        else
            nextFrame.push_back(*it);
    }
    out.erase(kept, out.end());
}

void RoutineScheduler::DropStale(TimerQueue& queue)
{
    std::erase_if(queue, [this](const Entry& e) { return !Current(e); });
    std::make_heap(queue.begin(), queue.end(), LaterDue());
}

inline void RoutineScheduler::SuspendNextFrame(RoutineState& s)
{
    // The common wait skips the heap, and its test needs no start.
    SetWait(s, WaitState::Frames);
    s.targetFrame = engine.clock().frameCount() + 1;
    QueueNextFrame(s.targetFrame, s, s.waitToken);
}

void RoutineScheduler::GrowLane()
{
    lane.resize(lane.size() * 2 + 64);
}

void RoutineScheduler::FlushLane(EntryList& list, size_t kept)
{
    if (kept == 0 && laneCount == 0 && startedInPass.empty())
        return;
    lastQueuedFrame = engine.clock().frameCount();
    // A list given whole becomes the next frame's by a swap, and its room serves the next one: nothing is copied.
    if (kept > 0)
    {
        list.resize(kept);
        if (nextFrame.empty())
            nextFrame.swap(list);
        else
            nextFrame.insert(nextFrame.end(), list.begin(), list.end());
    }
    if (laneCount > 0 && nextFrame.empty())
    {
        nextFrame.swap(lane);
        nextFrame.resize(laneCount);
        lane.resize(lane.capacity());
    }
    else if (laneCount > 0)
        nextFrame.insert(nextFrame.end(), lane.begin(), lane.begin() + static_cast<std::ptrdiff_t>(laneCount));
    laneCount = 0;
    if (!startedInPass.empty())
    {
        nextFrame.insert(nextFrame.end(), startedInPass.begin(), startedInPass.end());
        startedInPass.clear();
    }
}

void RoutineScheduler::Suspend(RoutineState& s, const Wait& wait)
{
    const Clock& clock = engine.clock();
    if (wait.kind == Wait::Kind::Frames && wait.frames == 1)
    {
        SuspendNextFrame(s);
        return;
    }
    s.createFrame = clock.frameCount();
    s.createPass = currentPass;
    switch (wait.kind)
    {
    case Wait::Kind::Frames:
        SetWait(s, WaitState::Frames);
        s.targetFrame = s.createFrame + wait.frames;
        break;
    case Wait::Kind::Seconds:
        SetWait(s, WaitState::Seconds);
        s.start = clock.time();
        s.length = wait.seconds;
        break;
    case Wait::Kind::RealSeconds:
        SetWait(s, WaitState::RealSeconds);
        s.start = clock.realTime();
        s.length = wait.seconds;
        break;
    case Wait::Kind::EndOfFrame:
        SetWait(s, WaitState::EndOfFrame);
        break;
    case Wait::Kind::FixedUpdate:
        SetWait(s, WaitState::FixedUpdate);
        break;
    case Wait::Kind::Until:
    case Wait::Kind::While:
        SetWait(s, wait.kind == Wait::Kind::Until ? WaitState::Until : WaitState::While);
        s.predicate = wait.predicate;
        s.predicateOnlyReads = wait.predicateOnlyReads;
        break;
    case Wait::Kind::Operation:
        SetWait(s, WaitState::Operation);
        s.operation = wait.operation;
        break;
    case Wait::Kind::Sum:
        SetWait(s, WaitState::Sum);
        s.sum = wait.sum;
        s.sumLimit = wait.sumLimit;
        s.sumChecksFirst = wait.sumChecksFirst;
        s.length = wait.seconds;
        break;
    }
    Enqueue(s);
}

bool RoutineScheduler::SuspendOnChild(RoutineState& parent, RoutineState* child)
{
    if (!child || child->done)
        return false;
    SetWait(parent, WaitState::Child);
    parent.childEnded = false;
    parent.createFrame = engine.clock().frameCount();
    parent.createPass = currentPass;
    child->waiters.emplace_back(routines[parent.slot]); // a waiting parent is live, so in its slot
    return true;
}

bool RoutineScheduler::Due(RoutineState& s, PassKind kind, int64_t frame)
{
    if (kind != PassKind::Normal || s.wait != WaitState::Frames)
        return Eligible(s, kind);
    ++checks; // the common test, without the call
    return frame >= s.targetFrame;
}

bool RoutineScheduler::Eligible(RoutineState& s, PassKind kind)
{
    ++checks;
    const Clock& clock = engine.clock();
    if (kind == PassKind::Fixed)
        return s.wait == WaitState::FixedUpdate && currentPass > s.createPass;
    if (kind == PassKind::EndOfFrame)
        return s.wait == WaitState::EndOfFrame && currentPass > s.createPass;
    const bool laterFrame = clock.frameCount() > s.createFrame;
    switch (s.wait)
    {
    case WaitState::Frames:
        return clock.frameCount() >= s.targetFrame;
    case WaitState::Seconds:
        return laterFrame && clock.timeScale() > 0 && clock.time() - s.start >= s.length - WaitTolerance;
    case WaitState::RealSeconds:
        return laterFrame && clock.realTime() - s.start >= s.length - WaitTolerance;
    case WaitState::Until:
    case WaitState::While:
    {
        if (!laterFrame)
            return false;
        bool value = false;
        try
        {
            value = s.predicate ? s.predicate() : true;
        }
        catch (const std::exception& e)
        {
            LogError("Exception in the wait condition of " + Describe(s) + ": " + e.what());
            Stop(s);
            return false;
        }
        catch (...)
        {
            LogError("Exception in the wait condition of " + Describe(s));
            Stop(s);
            return false;
        }
        return s.wait == WaitState::Until ? value : !value;
    }
    case WaitState::Operation:
        return laterFrame && (!s.operation || s.operation->isDone());
    case WaitState::Sum:
        if (!laterFrame || !s.sum)
            return false;
        if (s.sumChecksFirst && SumReached(s))
            return true;
        *s.sum += static_cast<float>(clock.deltaTime());
        return !s.sumChecksFirst && SumReached(s);
    case WaitState::Child:
        return s.childEnded;
    default:
        return false;
    }
}

void RoutineScheduler::Resume(RoutineState& s)
{
    if (s.done || Busy(s) || !s.coro)
        return;
    SetWait(s, WaitState::None);
    s.frameStep = nullptr;
    // A pass counts as one call for the world's deferred frees; a step outside one counts alone.
    World& world = engine.world();
    const bool alone = currentPass == 0;
    if (alone)
        world.EnterCall();
    s.running = true;
    s.coro.resume();
    s.running = false;
    Routine::promise_type& promise = s.coro.promise();
    if (promise.nextFrame)
    {
        promise.nextFrame = false;
        SuspendNextFrame(s); // as the await would have; a stop requested in the step still ends it below
    }
    if (promise.error)
        LogStepError(s);
    if (s.coro.done() || s.stopRequested)
        Finish(s);
    if (alone)
        world.LeaveCall();
}

void RoutineScheduler::ResumeFrameWait(RoutineState& s, int64_t frame)
{
    // The entry that brought it here was its wait's only one, so the wait may keep its token across the
    // step; a step that waits a frame again is queued with it, past the general suspend and resume.
    const uint64_t token = s.waitToken;
    if (s.stopRequested) [[unlikely]] // asked for by the frame step that answered false
    {
        Finish(s);
        return;
    }
    s.running = true;
    s.coro.resume();
    s.running = false;
    Routine::promise_type& promise = s.coro.promise();
    const bool unchanged = s.waitToken == token;
    if (promise.nextFrame)
    {
        promise.nextFrame = false;
        if (unchanged)
        {
            s.targetFrame = frame + 1;
            QueueNextFrame(s.targetFrame, s, token);
        }
        else
            SuspendNextFrame(s);
    }
    else if (unchanged)
        SetWait(s, WaitState::None);
    if (promise.error) [[unlikely]]
        LogStepError(s);
    if (s.coro.done() || s.stopRequested) [[unlikely]]
        Finish(s);
}

inline bool RoutineScheduler::CallFrameStep(RoutineState& s)
{
    s.running = true;
    const bool again = s.frameStep(s.frameStepContext);
    s.running = false;
    if (again && !s.stopRequested) [[likely]]
        return true;
    s.frameStep = nullptr;
    s.frameStepContext = nullptr;
    return false;
}

void RoutineScheduler::LogStepError(RoutineState& s)
{
    const std::exception_ptr error = std::exchange(s.coro.promise().error, nullptr);
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        LogError("Exception in " + Describe(s) + ": " + e.what());
    }
    catch (...)
    {
        LogError("Exception in " + Describe(s));
    }
}

void RoutineScheduler::Finish(RoutineState& s)
{
    if (s.done)
        return;
    s.done = true;
    SetWait(s, WaitState::None);
    ClearCallbacks(s);
    s.frameStep = nullptr;
    if (s.coro)
    {
        auto coro = s.coro;
        s.coro = {};
        coro.destroy(); // after its step returned: never from inside it
    }
    if (s.host)
        std::erase(s.host->routines, &s);
    table[s.id] = nullptr;
    freeIds.push_back(s.id);
    auto waiters = std::move(s.waiters);
    s.waiters.clear();
    for (const auto& w : waiters)
    {
        auto parent = w.lock();
        if (!parent || parent->done || parent->wait != WaitState::Child)
            continue;
        // A parent resumes in the same pass when its child ends in it; otherwise next pass.
        if (currentPass != 0)
            ready.push_back(parent);
        else
        {
            parent->childEnded = true;
            polled.push_back(EntryOf(*parent));
        }
    }
    // Out of the live list; kept alive until the pass is over, since callers may still hold &s.
    const size_t slot = s.slot;
    if (slot < routines.size() && routines[slot].get() == &s)
    {
        ended.push_back(std::move(routines[slot]));
        if (slot + 1 != routines.size())
        {
            routines[slot] = std::move(routines.back());
            routines[slot]->slot = slot;
        }
        routines.pop_back();
    }
}

void RoutineScheduler::Stop(RoutineState& s)
{
    if (s.done)
        return;
    if (Busy(s))
    {
        s.stopRequested = true; // ends when its current step returns
        stepStopped = stepStopped || !s.running;
        return;
    }
    Finish(s);
}

void RoutineScheduler::StopAllOf(Behaviour& host)
{
    const auto list = host.routines;
    for (RoutineState* s : list)
        Stop(*s);
}

void RoutineScheduler::StopNamed(Behaviour& host, std::string_view name)
{
    const auto list = host.routines;
    for (RoutineState* s : list)
        if (s->name == name)
            Stop(*s);
}

void RoutineScheduler::StopEverything()
{
    // A copy: a destroyed frame may stop other routines, which leave the live list.
    const auto all = routines;
    for (const auto& s : all)
        if (!s->done && !Busy(*s))
            Finish(*s);
    ready.clear();
    nextFrame.clear();
    laneCount = 0;
    startedInPass.clear();
    frameQueue.clear();
    timeQueue.clear();
    realQueue.clear();
    staleQueued = 0;
    polled.clear();
    summed.clear();
    reading.clear();
    fixedWaits.clear();
    endOfFrameWaits.clear();
    ended.clear();
}

void RoutineScheduler::ResumeReadyParents()
{
    while (!ready.empty())
    {
        auto parent = ready.front();
        ready.erase(ready.begin());
        if (!parent->done && parent->wait == WaitState::Child)
            Resume(*parent);
    }
}

void RoutineScheduler::SortBySeq(EntryList& list)
{
    // The list comes as a few runs in order (the frame's list, the routines started within the last pass, those
    // taken from the timed queues): merging the runs costs less than sorting the whole. Entries of one routine are
    // alike but for a stale token, which the pass skips wherever it stands.
    const auto bySeq = [](const Entry& a, const Entry& b) { return a.seq < b.seq; };
    runs.clear();
    runs.push_back(0);
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].seq < list[i - 1].seq)
            runs.push_back(i);
    if (runs.size() > MaxMergedRuns)
    {
        std::sort(list.begin(), list.end(), bySeq);
        return;
    }
    runs.push_back(list.size());
    merged.resize(list.size());
    while (runs.size() > 2)
    {
        size_t kept = 1;
        size_t r = 0;
        for (; r + 2 < runs.size(); r += 2)
        {
            const auto at = [&list](size_t i) { return list.begin() + static_cast<std::ptrdiff_t>(i); };
            std::merge(at(runs[r]), at(runs[r + 1]), at(runs[r + 1]), at(runs[r + 2]),
                       merged.begin() + static_cast<std::ptrdiff_t>(runs[r]), bySeq);
            runs[kept++] = runs[r + 2];
        }
        if (r + 2 == runs.size()) // an odd run left over
        {
            std::copy(list.begin() + static_cast<std::ptrdiff_t>(runs[r]), list.end(),
                      merged.begin() + static_cast<std::ptrdiff_t>(runs[r]));
            runs[kept++] = runs[r + 1];
        }
        runs.resize(kept);
        list.swap(merged);
    }
}

size_t RoutineScheduler::RunList(EntryList& list, PassKind kind)
{
    // Only a long list fetches ahead: the frames of a short one's steps stay in the cache from frame to frame, and
    // the fetches, or even the test for them, would be work for nothing.
    constexpr size_t FetchAheadFrom = 256;
    return list.size() >= FetchAheadFrom ? RunEntries<true>(list, kind) : RunEntries<false>(list, kind);
}

template <bool FetchAhead> size_t RoutineScheduler::RunEntries(EntryList& list, PassKind kind)
{
    constexpr size_t StepsAhead = 2;
    // Start order. Routines started or re-suspended during the pass are not in the list: they
    // take their next step in a later pass. The list mostly comes in that order already.
    if (!std::is_sorted(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; }))
        SortBySeq(list);
    const int64_t frame = engine.clock().frameCount(); // no step moves it
    const auto now = static_cast<double>(frame);
    // The common steps' next entries are written over the list's visited ones, as long as nothing has gone to the
    // lane before them: the list's first `kept` then come before the lane, in the order they were made.
    size_t kept = 0;
    uint64_t counted = 0;
    for (size_t at = 0; at < list.size(); ++at)
    {
        const Entry& entry = list[at];
        // A routine whose frames are calls: the call, and the entry again for the next frame, is the whole step.
        // A pass run within such a call takes the road below, which marks the routine running.
        // Its entry came from the frame's list, so it is due.
        if (kind == PassKind::Normal && stepped[entry.id].token == entry.token && stepping == 0) [[likely]]
        {
            // The step's first read is its context, in a frame of its own somewhere on the heap: fetched a few
            // steps ahead, it is there when its turn comes (a fetch of a stale or empty one is harmless).
            // The context's own place in the table is fetched further ahead still.
            if (FetchAhead && at + StepsAhead * 4 < list.size())
            {
                __builtin_prefetch(&stepped[list[at + StepsAhead * 4].id]);
                const auto* ahead = static_cast<const char*>(stepped[list[at + StepsAhead].id].context);
                __builtin_prefetch(ahead - 16);
                __builtin_prefetch(ahead + 48);
            }
            const Stepped call = stepped[entry.id]; // a step that starts routines may move the list
            stepping = uint64_t{entry.id} + 1;
            const bool again = call.step(call.context);
            stepping = 0;
            if (again && !stepStopped) [[likely]]
            {
                ++counted;
                if (laneCount == 0) [[likely]]
                {
                    if (kept != at)
                        list[kept] = entry;
                    list[kept++].due = now + 1;
                }
                else
                {
                    if (laneCount == lane.size()) [[unlikely]]
                        GrowLane();
                    Entry& next = lane[laneCount++]; // started before the pass, so never one started within it
                    next.due = now + 1;
                    next.seq = entry.seq;
                    next.token = entry.token;
                    next.id = entry.id;
                }
                if (!ready.empty()) [[unlikely]]
                    ResumeReadyParents();
                continue;
            }
            // The last call: the routine resumes below, in this pass, its wait being over.
            stepStopped = false;
            RoutineState& s = *table[entry.id];
            stepped[entry.id].token = Stepped::None;
            s.frameStep = nullptr;
            s.frameStepContext = nullptr;
            s.targetFrame = frame;
        }
        if (RoutineState* s = Current(entry))
        {
            // A frame step the common road did not take (none should be left): the call, as the road would make it.
            if (s->frameStep != nullptr && kind == PassKind::Normal && s->wait == WaitState::Frames && !Busy(*s) &&
                frame >= s->targetFrame && CallFrameStep(*s)) [[unlikely]]
            {
                ++checks;
                s->targetFrame = frame + 1;
                QueueNextFrame(s->targetFrame, *s, entry.token);
            }
            else if (!Busy(*s) && Due(*s, kind, frame))
            {
                if (kind == PassKind::Normal && s->wait == WaitState::Frames && s->coro)
                    ResumeFrameWait(*s, frame);
                else
                    Resume(*s);
            }
            else if ((s = Current(entry)) != nullptr)
            {
                // Still waiting: back where it came from (polled entries never left).
                if (kind == PassKind::Fixed)
                    fixedWaits.push_back(entry);
                else if (kind == PassKind::EndOfFrame)
                    endOfFrameWaits.push_back(entry);
                else if (IsQueuedWait(s->wait))
                    Requeue(*s, entry);
            }
        }
        if (!ready.empty())
            ResumeReadyParents();
    }
    checks += counted;
    return kept;
}

void RoutineScheduler::RunPass(PassKind kind)
{
    if ((kind == PassKind::Fixed && waitingFixed == 0) || (kind == PassKind::EndOfFrame && waitingEndOfFrame == 0))
        return;
    currentPass = nextPass++;
    passFirstSeq = nextSeq;
    pass.clear();
    if (kind == PassKind::Fixed)
        pass.swap(fixedWaits);
    else if (kind == PassKind::EndOfFrame)
        pass.swap(endOfFrameWaits);
    else
    {
        const Clock& clock = engine.clock();
        TakeNextFrame(clock.frameCount(), pass);
        TakeDue(frameQueue, static_cast<double>(clock.frameCount()), pass);
        TakeDue(timeQueue, clock.time(), pass);
        TakeDue(realQueue, clock.realTime(), pass);
        std::erase_if(polled, [this](const Entry& e) { return !Current(e); });
        pass.insert(pass.end(), polled.begin(), polled.end());
        if (!summed.empty())
        {
            std::erase_if(summed, [this](const Entry& e) { return !Current(e); });
            pass.insert(pass.end(), summed.begin(), summed.end());
        }
        if (!reading.empty())
        {
            std::erase_if(reading, [this](const Entry& e) { return !Current(e); });
            pass.insert(pass.end(), reading.begin(), reading.end());
        }
    }
    EntryList visiting;
    visiting.swap(pass);
    World& world = engine.world();
    world.EnterCall();
    const size_t kept = RunList(visiting, kind);
    FlushLane(visiting, kept);
    // A summed wait that ended leaves no entry behind to be taken for a due one by the next idle check.
    if (kind == PassKind::Normal && !summed.empty())
        std::erase_if(summed, [this](const Entry& e) { return !Current(e); });
    if (kind == PassKind::Normal && !reading.empty())
        std::erase_if(reading, [this](const Entry& e) { return !Current(e); });
    world.LeaveCall();
    visiting.clear();
    pass.swap(visiting); // keeps the capacity for the next pass
    currentPass = 0;
    const size_t queued = frameQueue.size() + timeQueue.size() + realQueue.size();
    if (staleQueued > StaleRebuildFloor && staleQueued * 2 > queued)
    {
        DropStale(frameQueue);
        DropStale(timeQueue);
        DropStale(realQueue);
        staleQueued = 0;
    }
    ended.clear();
}

bool RoutineScheduler::AnyDue() const
{
    if (!nextFrame.empty() || !polled.empty() || !fixedWaits.empty() || !endOfFrameWaits.empty() || !ready.empty())
        return true;
    // As TakeDue takes them; a stale entry at a queue's front counts as due, which only costs a frame stepped.
    const auto comesUp = [](const TimerQueue& queue, double now)
    { return !queue.empty() && queue.front().due <= DueLimit(now); };
    const Clock& clock = engine.clock();
    if (comesUp(frameQueue, static_cast<double>(clock.frameCount())) || comesUp(timeQueue, clock.time()) ||
        comesUp(realQueue, clock.realTime()))
        return true;
    if (summed.empty() && reading.empty())
        return false;
    return std::any_of(summed.begin(), summed.end(), [this](const Entry& e) { return SumDue(e); }) ||
           std::any_of(reading.begin(), reading.end(), [this](const Entry& e) { return ReadingDue(e); });
}

bool RoutineScheduler::ReadingDue(const Entry& e) const
{
    const RoutineState* s = Current(e);
    if (!s || !s->predicate)
        return true; // a stale entry, dropped by the next pass
    if (engine.clock().frameCount() <= s->createFrame)
        return false;
    // The pass logs and stops a condition that throws: that is its work to do.
    try
    {
        return s->predicate();
    }
    catch (...)
    {
        return true;
    }
}

bool RoutineScheduler::SumDue(const Entry& e) const
{
    const RoutineState* s = Current(e);
    if (!s || !s->sum)
        return true; // a stale entry, dropped by the next pass
    const Clock& clock = engine.clock();
    if (clock.frameCount() <= s->createFrame)
        return false;
    return s->sumChecksFirst ? SumReached(*s) : SumReached(*s, static_cast<float>(clock.deltaTime()));
}

std::string RoutineScheduler::FirstDue() const
{
    const auto named = [this](const EntryList& list, const char* wait) -> std::string
    {
        for (const Entry& e : list)
            if (const RoutineState* s = Current(e))
                return Describe(*s) + ", " + wait;
        return list.empty() ? std::string() : std::string("a stale entry, ") + wait;
    };
    for (const auto& [list, wait] : {std::pair{&nextFrame, "waiting for the next frame"},
                                     std::pair{&polled, "a polled wait"},
                                     std::pair{&fixedWaits, "waiting for a fixed step"},
                                     std::pair{&endOfFrameWaits, "waiting for the end of the frame"}})
        if (std::string text = named(*list, wait); !text.empty())
            return text;
    if (!ready.empty())
        return "a parent whose child ended";
    const Clock& clock = engine.clock();
    const auto front = [&](const TimerQueue& queue, double now, const char* wait) -> std::string
    {
        if (queue.empty() || queue.front().due > DueLimit(now))
            return {};
        const RoutineState* s = Current(queue.front());
        return (s ? Describe(*s) : std::string("a stale entry")) + ", " + wait;
    };
    for (const auto& [queue, now, wait] :
         {std::tuple{&frameQueue, static_cast<double>(clock.frameCount()), "its frames counted"},
          std::tuple{&timeQueue, clock.time(), "its seconds passed"},
          std::tuple{&realQueue, clock.realTime(), "its real seconds passed"}})
        if (std::string text = front(*queue, now, wait); !text.empty())
            return text;
    for (const Entry& e : summed)
        if (SumDue(e))
        {
            const RoutineState* s = Current(e);
            return (s ? Describe(*s) : std::string("a stale entry")) + ", a summed wait at its limit";
        }
    for (const Entry& e : reading)
        if (ReadingDue(e))
        {
            const RoutineState* s = Current(e);
            return (s ? Describe(*s) : std::string("a stale entry")) + ", a condition that holds";
        }
    return {};
}

void RoutineScheduler::AddIdleStep()
{
    const Clock& clock = engine.clock();
    const auto step = static_cast<float>(clock.deltaTime());
    for (const Entry& e : summed)
        if (RoutineState* s = Current(e); s && s->sum && clock.frameCount() > s->createFrame)
            *s->sum += step;
}

int32_t RoutineScheduler::Count() const
{
    return static_cast<int32_t>(routines.size());
}
} // namespace zev::detail
