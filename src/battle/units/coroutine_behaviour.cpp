/*
 * Runs a component's states as coroutines, one record per id holding the running and suspended
 * flags, a message box and the function that makes the body. Bind stores the record; Run starts a
 * state on its own, while PushRun starts it from another state, which stays suspended until the
 * new one is over. Drive carries one run: it steps the body, waits for what the body yielded, and
 * steps again until the run ends. Posted and pended messages queue in the boxes, and TakeMessage
 * hands them out from the front. The routineDict map owns the records; byId and filledBoxes mirror
 * it for small ids, so they have to change along with it.
 */
#include "battle/units/coroutine_behaviour.h"

#include "engine/base/log.h"
#include "engine/game_object.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace zev
{
namespace
{
std::string NoCoroutine(std::string_view what, int32_t id)
{
    return std::string(what) + std::to_string(id) + " has no corresponding coroutine.";
}

/// The record that started the state nowId; null, logged, when the state or its parent is missing.
template <class Rec> Rec* ParentOrLog(Rec* rec, int32_t nowId)
{
    if (!rec)
    {
        LogError("没有id为" + std::to_string(nowId) + "的协程");
        return nullptr;
    }
    if (!rec->from)
    {
        LogError("协程" + std::to_string(nowId) + "没有父节点");
        return nullptr;
    }
    return rec->from.get();
}
[[gnu::cold, gnu::noinline]] void LogStepFailure(const CoroutineBehaviour::StateRec& rec,
                                                 std::exception_ptr error) noexcept
{
    // Building the text can throw as well as logging it, and an exception leaving this noexcept
    // function would terminate the program, hence the outer try.
    try
    {
        try
        {
            // Rethrown only to sort it by type: a std::exception has a text to log, anything else
            // is logged by id alone.
            std::rethrow_exception(std::move(error));
        }
        catch (const std::exception& e)
        {
            LogError("state " + std::to_string(rec.routineId) + " failed: " + e.what());
        }
        catch (...)
        {
            LogError("state " + std::to_string(rec.routineId) + " failed");
        }
    }
    catch (...) // the log itself failed: the state still ends
    {
    }
}

/// One step of a state's body; false once it has ended, by returning or by an exception, which is logged.
bool StepBody(const CoroutineBehaviour::StateRec& rec, StateRoutine& routine) noexcept
{
    // No handler on the road of every step: a failure is taken from the body and logged aside.
    const bool more = routine.ResumeBody();
    if (routine.HasError()) [[unlikely]]
    {
        LogStepFailure(rec, routine.TakeError());
        return false;
    }
    return more;
}
} // namespace

// A message that finds the state ended, suspended or not receiving is dropped, not kept for later.
void CoroutineBehaviour::StateRec::Push(const CorMsg& m)
{
    if (running && !suspended && willReceiveMsg)
    {
        msgBox.push_back(m);
        BoxChanged();
    }
}

// Each call goes ahead of the earlier ones: pushing 4 and then 7 this way gives 7 first.
void CoroutineBehaviour::StateRec::PushFirst(const CorMsg& m)
{
    if (running && !suspended && willReceiveMsg)
    {
        msgBox.push_front(m);
        BoxChanged();
    }
}

// A parent waiting for its child is suspended, and still takes what the child pends.
void CoroutineBehaviour::StateRec::Pend(const CorMsg& m)
{
    if (running && willReceiveMsg)
    {
        msgBox.push_back(m);
        BoxChanged();
    }
}

void CoroutineBehaviour::StateRec::PendFirst(const CorMsg& m)
{
    if (running && willReceiveMsg)
    {
        msgBox.push_front(m);
        BoxChanged();
    }
}

// Changes the record only. The driver finds running false at its next step, ends there without
// advancing the body, and only then wakes a waiting parent.
void CoroutineBehaviour::StateRec::Stop()
{
    SetRunning(false);
    msgBox.clear();
    BoxChanged();
}

void CoroutineBehaviour::StateRec::BoxChanged()
{
    // A record replaced under its id (bound anew while its run goes on) no longer speaks for the id.
    if (!owner || routineId < 0 || static_cast<std::size_t>(routineId) >= SmallIds ||
        owner->byId[static_cast<std::size_t>(routineId)] != this)
        return;
    // One bit per small id, set while its box holds something: id 3 owns bit 8. SmallIds may not
    // exceed 32, as a wider shift of a 32-bit value is undefined.
    const uint32_t bit = 1U << static_cast<uint32_t>(routineId);
    owner->filledBoxes = msgBox.empty() ? owner->filledBoxes & ~bit : owner->filledBoxes | bit;
}

CoroutineBehaviour::StateRec* CoroutineBehaviour::Find(int32_t routineId) const
{
    if (routineId >= 0 && static_cast<std::size_t>(routineId) < SmallIds)
        return byId[static_cast<std::size_t>(routineId)];
    auto found = routineDict.find(routineId);
    return found == routineDict.end() ? nullptr : found->second.get();
}

// Binding an id again does not stop the old record: a driver still running it holds its own
// reference and goes on, while lookups and messages by id reach the new one.
void CoroutineBehaviour::Bind(int32_t routineId, StateCoroutine routine, bool willReceiveMsg)
{
    auto rec = std::make_shared<StateRec>();
    rec->owner = this;
    rec->routineId = routineId;
    rec->willReceiveMsg = willReceiveMsg;
    rec->_routine = std::move(routine);
    // Has to come before the move below, which leaves rec null.
    Index(routineId, rec.get());
    routineDict[routineId] = std::move(rec);
}

void CoroutineBehaviour::Index(int32_t routineId, StateRec* rec)
{
    if (routineId < 0 || static_cast<std::size_t>(routineId) >= SmallIds)
        return;
    byId[static_cast<std::size_t>(routineId)] = rec;
    const uint32_t bit = 1U << static_cast<uint32_t>(routineId);
    // A null record clears the bit, and so does a fresh one, whose box is empty.
    filledBoxes = rec && !rec->msgBox.empty() ? filledBoxes | bit : filledBoxes & ~bit;
}

void CoroutineBehaviour::UnBind(int32_t routineId)
{
    auto found = routineDict.find(routineId);
    if (found == routineDict.end())
        return;
    // Stopped while still indexed, so that BoxChanged accepts the record and clears its bit. The
    // index entry goes before the erase, which may free the record and would leave byId dangling.
    found->second->Stop();
    Index(routineId, nullptr);
    routineDict.erase(found);
}

// Retires what is left of an earlier run, marks the record running under a new serial, makes the
// body and hands it to Drive. An empty handle means nothing started and the record is unchanged.
RoutineHandle CoroutineBehaviour::StartRun(const std::shared_ptr<StateRec>& rec, uint32_t delayFrame, Param param,
                                           std::shared_ptr<StateRec> fromRec)
{
    if (!gameObject().activeInHierarchy() || gameObject().IsPendingDestroy())
    {
        LogError("CoroutineBehaviour of " + gameObject().name + ": the object is inactive, state " +
                 std::to_string(rec->routineId) + " does not start");
        return {};
    }
    if (!rec->_routine)
    {
        LogError("CoroutineBehaviour of " + gameObject().name + ": state " + std::to_string(rec->routineId) +
                 " is bound without a body");
        return {};
    }
    // A body of an earlier run, still held by its driver, may step no more.
    if (rec->liveBody)
    {
        rec->liveBody->live = false;
        rec->liveBody = nullptr;
    }
    rec->running = true;
    rec->suspended = false;
    rec->from = fromRec;
    // The serial tells runs of one record apart. If run 7 is halted and the state starts again as
    // run 8, running is true once more, but the driver of 7 sees 8 in the record and ends without
    // touching it.
    rec->runSerial = nextRunSerial++;

    StateRoutine body = rec->_routine(rec->routineId, std::move(param));
    // Drive lifts this suspension when it finishes, so it has to be set before the driver starts;
    // set afterwards, it could outlast a child that ended at once.
    if (fromRec)
        fromRec->SetSuspended(true); // the parent waits from the moment its child exists
    const uint64_t runSerial = rec->runSerial;
    return StartRoutineAlongside("CoroutineHelper",
                                 Drive(rec, std::move(body), std::move(fromRec), delayFrame, runSerial));
}

CoroutineBehaviour::DriveNext CoroutineBehaviour::StepRun(DriveRun& run)
{
    StateRec& rec = *run.rec;
    // A halt, or a halt and a new run, leaves this run's body behind for good.
    if (!rec.running || rec.runSerial != run.runSerial)
        return DriveNext::End;
    // A suspended run is not stepped, only asked what to wait for before looking again.
    if (rec.suspended)
        return AfterStep(run, false, false);
    return AfterStep(run, true, StepBody(rec, run.routine));
}

// Settles a step and picks the next wait. `stepped` says the body was advanced, `more` that it
// yielded; a suspended run passes false for both and stays alive through the second test.
CoroutineBehaviour::DriveNext CoroutineBehaviour::AfterStep(DriveRun& run, bool stepped, bool more)
{
    StateRec& rec = *run.rec;
    if (more)
        run.yielded = true;
    else if (stepped && rec.runSerial == run.runSerial)
        rec.Stop();
    if (!more && !(rec.running && rec.suspended && rec.runSerial == run.runSerial))
        return DriveNext::End;
    // Suspended, the last yield is waited on again without advancing the body.
    // Read in place: the body stays put until the next step, and a copy would count its handle.
    const StateYield::Kind kind = run.yielded ? run.routine.Current().kind : StateYield::Kind::Frame;
    if (kind == StateYield::Kind::Seconds)
        return DriveNext::Seconds;
    // A child that is already done costs one frame instead of a wait on it.
    if (kind == StateYield::Kind::Routine && !run.routine.Current().routine.IsDone())
        return DriveNext::Child;
    return DriveNext::Frame;
}

// Returning true keeps the scheduler calling this for the next frame; false gives control back to
// Drive, which goes on from run.next.
bool CoroutineBehaviour::StepFrame(void* context) noexcept
{
    // StepBody's handling, split: the common step, a live body that waits a frame again, reads the body's frame
    // alone. A failure ends the body (done), so that step is the general one's.
    auto& body = *static_cast<StateRoutine::promise_type*>(context);
    const auto coro = StateRoutine::Handle::from_promise(body);
    auto& run = *static_cast<DriveRun*>(body.runner);
    if (body.live && !coro.done()) [[likely]]
    {
        coro.resume();
        if (!coro.done() && body.current.kind == StateYield::Kind::Frame) [[likely]]
            return true; // the record's yielded stays as it was: a frame is what AfterStep takes for it
        bool more = !coro.done();
        if (body.error) [[unlikely]]
        {
            LogStepFailure(*run.rec, std::exchange(body.error, {}));
            // With more false, AfterStep stops the record just as for a body that returned.
            more = false;
        }
        run.next = AfterStep(run, true, more);
    }
    else
        run.next = StepRun(run);
    return run.next == DriveNext::Frame;
}

CoroutineBehaviour::DriveRun::DriveRun(StateRec* rec_, StateRoutine routine_, uint64_t runSerial_)
    : rec(rec_), routine(std::move(routine_)), runSerial(runSerial_)
{
    StateRoutine::promise_type* body = routine.Promise();
    if (!body)
        return;
    // StepFrame gets back to the run through this pointer, so a DriveRun must stay at one address
    // while its body can be stepped; as a local of Drive it does.
    body->runner = this;
    // A newer run may have taken the record already, and liveBody is then no longer this run's to
    // set.
    if (rec->runSerial != runSerial)
        return;
    rec->liveBody = body;
    rec->TellBody();
}

CoroutineBehaviour::DriveRun::~DriveRun()
{
    // Cleared so that StartRun does not write to a destroyed body, but only if it is still this
    // run's own: a newer run may have put its body there.
    if (rec->liveBody != nullptr && rec->liveBody == routine.Promise())
        rec->liveBody = nullptr;
}

// recRef is held by value so that the record outlives UnBind or a new Bind while the run still
// uses it through plain pointers.
Routine CoroutineBehaviour::Drive(std::shared_ptr<StateRec> recRef, StateRoutine routine,
                                  std::shared_ptr<StateRec> fromRec, uint32_t delayFrame, uint64_t runSerial)
{
    DriveRun run(recRef.get(), std::move(routine), runSerial);
    // A delay of 2 lets two frames pass before the first step. A halt in that time ends the run
    // before its body has done anything.
    for (; delayFrame > 0; --delayFrame)
        co_await NextFrame();
    DriveNext next = StepRun(run);
    while (next != DriveNext::End)
    {
        if (next == DriveNext::Frame)
        {
            // The scheduler steps the body itself from here, frame after frame, until the body asks for another
            // wait or ends: then the step it made is in run.next.
            if (StateRoutine::promise_type* body = run.routine.Promise())
            {
                co_await FrameSteps(&StepFrame, body);
                next = run.next;
            }
            else
            {
                co_await NextFrame();
                next = StepRun(run);
            }
            continue;
        }
        if (next == DriveNext::Seconds)
            co_await WaitSeconds(run.routine.Current().seconds);
        else
        {
            RoutineHandle child = run.routine.Current().routine;
            co_await child;
        }
        next = StepRun(run);
    }
    // Reached whether the child returned, failed or was halted, since all three leave the loop
    // through End.
    if (fromRec)
        fromRec->SetSuspended(false);
}

RoutineHandle CoroutineBehaviour::Run(int32_t routineId, uint32_t delayFrame, Param param)
{
    auto found = routineDict.find(routineId);
    if (found == routineDict.end())
    {
        LogError(NoCoroutine("id ", routineId));
        return {};
    }
    // A suspended state counts as running too. The call is then ignored without a log, and param
    // is dropped.
    if (found->second->running)
        return {};
    return StartRun(found->second, delayFrame, std::move(param), nullptr);
}

RoutineHandle CoroutineBehaviour::PushRun(int32_t fromRoutineId, int32_t toRoutineId, uint32_t delayFrame,
                                          bool clearFromMsgBox, Param param)
{
    auto from = routineDict.find(fromRoutineId);
    if (from == routineDict.end())
    {
        LogError(NoCoroutine("fromid ", fromRoutineId));
        return {};
    }
    auto to = routineDict.find(toRoutineId);
    if (to == routineDict.end())
    {
        LogError(NoCoroutine("toid ", toRoutineId));
        return {};
    }
    if (to->second->running)
        return {};
    if (clearFromMsgBox)
    {
        // Message ids are compared with state ids here: with 3, 5, 3 in the parent's box, pushing
        // state 3 leaves only 5, so the parent does not meet the same request again when it wakes.
        std::erase_if(from->second->msgBox, [toRoutineId](const CorMsg& m) { return m.id == toRoutineId; });
        from->second->BoxChanged();
    }
    return StartRun(to->second, delayFrame, std::move(param), from->second);
}

void CoroutineBehaviour::Post(int32_t msgId, Param msgBody)
{
    const CorMsg m{msgId, std::move(msgBody)};
    for (const auto& [id, rec] : routineDict)
        rec->Push(m);
}

void CoroutineBehaviour::PostTo(int32_t routineId, int32_t msgId, Param msgBody)
{
    StateRec* rec = Find(routineId);
    if (!rec)
    {
        LogError(NoCoroutine("id ", routineId));
        return;
    }
    // Only an unknown id is logged; a known state that is not accepting messages drops this one
    // silently.
    rec->Push({msgId, std::move(msgBody)});
}

void CoroutineBehaviour::PostFirst(int32_t msgId, Param msgBody)
{
    const CorMsg m{msgId, std::move(msgBody)};
    for (const auto& [id, rec] : routineDict)
        rec->PushFirst(m);
}

void CoroutineBehaviour::PendInParent(int32_t nowId, int32_t targetId, Param param)
{
    if (StateRec* parent = ParentOrLog(Find(nowId), nowId))
        parent->Pend({targetId, std::move(param)});
}

void CoroutineBehaviour::PendFirstInParent(int32_t nowId, int32_t targetId, Param param)
{
    if (StateRec* parent = ParentOrLog(Find(nowId), nowId))
        parent->PendFirst({targetId, std::move(param)});
}

bool CoroutineBehaviour::TakeMessage(int32_t routineId, int32_t& msgId, Param& msgBody)
{
    StateRec* rec = Find(routineId);
    if (!rec || rec->msgBox.empty())
    {
        // The return value is what tells an empty box from a message, as a posted id may be 0 as
        // well.
        msgId = 0;
        msgBody.clear();
        return false;
    }
    msgId = rec->msgBox.front().id;
    // Moved out before pop_front destroys the entry.
    msgBody = std::move(rec->msgBox.front().msg);
    rec->msgBox.pop_front();
    rec->BoxChanged();
    return true;
}

CoroutineBehaviour::State CoroutineBehaviour::GetState(int32_t routineId, int32_t) const
{
    const StateRec* rec = Find(routineId);
    if (!rec)
    {
        LogWarning(NoCoroutine("id ", routineId));
        return State::Ended;
    }
    // Covers a state that was bound but never started as well as one that is over.
    if (!rec->running)
        return State::Ended;
    return rec->suspended ? State::Suspended : State::Running;
}

// Takes effect between steps: a body that suspends its own state runs on to its next yield.
// Starting a state clears the flag, so suspending one that is not running has no lasting effect.
void CoroutineBehaviour::Suspend(int32_t routineId, int32_t)
{
    if (StateRec* rec = Find(routineId))
        rec->SetSuspended(true);
}

void CoroutineBehaviour::Resume(int32_t routineId, int32_t)
{
    if (StateRec* rec = Find(routineId))
        rec->SetSuspended(false);
}

// A parent waiting for its child is held by the same flag, so this wakes it too, even while the
// child still runs.
void CoroutineBehaviour::ResumeAll()
{
    for (const auto& [id, rec] : routineDict)
        rec->SetSuspended(false);
}

void CoroutineBehaviour::SuspendAllExcept(int32_t routineId)
{
    for (const auto& [id, rec] : routineDict)
        if (id != routineId)
            rec->SetSuspended(true);
}

// Works through a handle because the component may be gone by the time this runs; the frame still
// passes, so whoever waits on the routine is released either way.
Routine CoroutineBehaviour::DoSuspendAllExcept(Handle<CoroutineBehaviour> self, int32_t routineId)
{
    if (CoroutineBehaviour* runner = self.Get())
        runner->SuspendAllExcept(routineId);
    co_await NextFrame();
}

RoutineHandle CoroutineBehaviour::WaitForSuspendAllExcept(int32_t routineId)
{
    return StartRoutineAlongside("DoSuspendAllExcept",
                                 DoSuspendAllExcept(Handle<CoroutineBehaviour>(*this), routineId));
}

void CoroutineBehaviour::Halt(int32_t routineId, int32_t)
{
    if (StateRec* rec = Find(routineId))
        rec->Stop();
}

void CoroutineBehaviour::HaltAndClearAllRoutines()
{
    // The records are stopped first because drivers keep their own references: clearing the map
    // alone would leave those runs going.
    StopAll();
    routineDict.clear();
    byId.fill(nullptr);
    filledBoxes = 0;
}

void CoroutineBehaviour::StopAll()
{
    for (const auto& [id, rec] : routineDict)
        rec->Stop();
}

StateRoutine CoroutineBehaviour::DoWaitFor(int32_t, int32_t, Param param)
{
    // The local shared pointer keeps the predicate alive across the yields. Without a parameter or
    // with an empty function the state ends at once, as it does when the predicate is true on the
    // first test.
    const auto predicate = param.empty() ? nullptr : param[0].AsShared<std::function<bool()>>();
    while (predicate && *predicate && !(*predicate)())
        co_yield StateYield::NextFrame();
}

void CoroutineBehaviour::OnDisable()
{
    // The bindings stay, so the states can be run again once the object is active; until then
    // StartRun refuses them.
    StopAll();
}
} // namespace zev
