#pragma once

#include "battle/units/routine_ids.h"
#include "battle/units/state_routine.h"
#include "core/decorate_behaviour.h"
#include "engine/base/variant.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
/// Runs a scene object's behaviour as states: each state is a body bound under an integer id, with a message box
/// of commands and at most one parent that it suspends while it runs as a child. Timing is part of the game: `Run`
/// starts a body in the next frame, the immediate forms inside the call; a child's end wakes its parent in the
/// same routine pass. Bodies are stepped by one driver routine per run on this component. Main thread only.
class CoroutineBehaviour : public DecorateBehaviour
{
public:
    using Param = std::vector<Variant>;
    /// Makes a fresh body for each run of an id, from the run's parameters.
    using StateCoroutine = std::function<StateRoutine(int32_t routineId, Param param)>;

    struct CorMsg
    {
        int32_t id = 0;
        Param msg;
    };

    enum class State : uint8_t
    {
        Running = 0,
        Suspended = 1,
        Ended = 2,
    };

    /// One bound id. Owned by the map; a run's driver keeps its record (and its parent's) alive past an unbind.
    struct StateRec
    {
        // What the driver reads every step comes first, together.
        CoroutineBehaviour* owner = nullptr;
        int32_t routineId = 0;
        bool willReceiveMsg = false;
        bool running = false;   ///< read freely; written through SetRunning, which tells the run's body
        bool suspended = false; ///< the same, through SetSuspended
        uint64_t runSerial = 0; ///< which run the record belongs to; a halted run's driver sees a newer one
        StateRoutine::promise_type* liveBody = nullptr; ///< the current run's body, told whether it may step
        std::deque<CorMsg> msgBox; ///< changed only through the methods below, which keep the owner's box bits
        StateCoroutine _routine;
        std::shared_ptr<StateRec> from;

        [[nodiscard]] const std::shared_ptr<StateRec>& From() const { return from; }
        void Push(const CorMsg& m);
        void PushFirst(const CorMsg& m);
        void Pend(const CorMsg& m);
        void PendFirst(const CorMsg& m);
        void Stop();
        void SetRunning(bool value)
        {
            running = value;
            TellBody();
        }
        void SetSuspended(bool value)
        {
            suspended = value;
            TellBody();
        }
        void TellBody() const
        {
            if (liveBody)
                liveBody->live = running && !suspended;
        }
        /// Tells the owner whether the box holds anything, when this is the record bound under its id.
        void BoxChanged();
    };

    /// Binding.
    void Bind(int32_t routineId, StateCoroutine routine, bool willReceiveMsg);
    void UnBind(int32_t routineId);
    [[nodiscard]] bool IsBound(int32_t routineId) const { return routineDict.contains(routineId); }

    /// Starting; an invalid handle is "none".
    RoutineHandle Run(int32_t routineId, uint32_t delayFrame, Param param);
    RoutineHandle Run(int32_t routineId, Param param = {}) { return Run(routineId, 1, std::move(param)); }
    RoutineHandle RunImmediate(int32_t routineId, Param param = {}) { return Run(routineId, 0, std::move(param)); }
    RoutineHandle PushRun(int32_t fromRoutineId, int32_t toRoutineId, uint32_t delayFrame, bool clearFromMsgBox,
                          Param param);
    RoutineHandle PushRunImmediate(int32_t fromRoutineId, int32_t toRoutineId, Param param = {})
    {
        return PushRun(fromRoutineId, toRoutineId, 0, true, std::move(param));
    }

    /// Messages.
    void Post(int32_t msgId, Param msgBody = {});
    void PostTo(int32_t routineId, int32_t msgId, Param msgBody = {});
    void PostFirst(int32_t msgId, Param msgBody = {});
    void PendInParent(int32_t nowId, int32_t targetId, Param param = {});
    void PendFirstInParent(int32_t nowId, int32_t targetId, Param param = {});
    /// Takes the head of the box; false with msgId 0 and an empty body when it is empty or the id is unbound.
    bool GetMessage(int32_t routineId, int32_t& msgId, Param& msgBody)
    {
        // Inline for the common answer: a state looks at its empty box every step.
        if (routineId >= 0 && static_cast<std::size_t>(routineId) < SmallIds &&
            ((filledBoxes >> static_cast<uint32_t>(routineId)) & 1U) == 0)
        {
            msgId = 0;
            msgBody.clear();
            return false;
        }
        return TakeMessage(routineId, msgId, msgBody);
    }

    /// State and control; subId has no effect (callers pass -1).
    [[nodiscard]] State GetState(int32_t routineId, int32_t subId = -1) const;
    void Suspend(int32_t routineId, int32_t subId = -1);
    void Resume(int32_t routineId, int32_t subId = -1);
    void ResumeAll();
    void SuspendAllExcept(int32_t routineId);
    /// Suspends every record but that id's, then waits one frame; yield the handle to wait that frame.
    RoutineHandle WaitForSuspendAllExcept(int32_t routineId);
    void Halt(int32_t routineId, int32_t subId = -1);
    void HaltAndClearAllRoutines();
    void StopAll();
    /// A body that ends once param[0] (a shared std::function<bool()>) answers true, checked each step.
    StateRoutine DoWaitFor(int32_t routineId, int32_t subId, Param param);

    /// Free-standing routines on this component, without id or record.
    RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
    RoutineHandle StartCoroutine(std::string name, Routine routine)
    {
        return StartRoutineAlongside(std::move(name), std::move(routine));
    }
    void StopCoroutine(std::string_view name) { StopRoutine(name); }
    void StopAllCoroutines() { StopAllRoutines(); }

    void OnDisable() override;

    [[nodiscard]] const std::map<int32_t, std::shared_ptr<StateRec>>& routines() const { return routineDict; }

private:
    [[nodiscard]] StateRec* Find(int32_t routineId) const;
    bool TakeMessage(int32_t routineId, int32_t& msgId, Param& msgBody);
    RoutineHandle StartRun(const std::shared_ptr<StateRec>& rec, uint32_t delayFrame, Param param,
                           std::shared_ptr<StateRec> fromRec);
    enum class DriveNext : uint8_t
    {
        Frame,
        Seconds,
        Child,
        End,
    };
    /// What one run's driver keeps, in its frame; the scheduler's frame steps reach it there.
    struct DriveRun
    {
        DriveRun(StateRec* rec_, StateRoutine routine_, uint64_t runSerial_);
        DriveRun(const DriveRun&) = delete;
        DriveRun& operator=(const DriveRun&) = delete;
        ~DriveRun();

        StateRec* rec = nullptr; ///< kept alive by the driver's own reference
        StateRoutine routine;
        uint64_t runSerial = 0;
        bool yielded = false;
        DriveNext next = DriveNext::End; ///< what the last frame step left to wait for
    };
    /// One step of the run past its delay: the body's step, unless halted or suspended, and what to wait for next.
    static DriveNext StepRun(DriveRun& run);
    /// What to wait for after the body's step (more: it yielded), or without one (stepped false) while suspended.
    static DriveNext AfterStep(DriveRun& run, bool stepped, bool more);
    /// The scheduler's step of a frame, in place of the driver's; the context is the body's promise.
    static bool StepFrame(void* context) noexcept;
    /// The driver handed to the scheduler, one per run; what it keeps lives in its own frame.
    static Routine Drive(std::shared_ptr<StateRec> rec, StateRoutine routine, std::shared_ptr<StateRec> fromRec,
                         uint32_t delayFrame, uint64_t runSerial);
    static Routine DoSuspendAllExcept(Handle<CoroutineBehaviour> self, int32_t routineId);

    void Index(int32_t routineId, StateRec* rec);

    std::map<int32_t, std::shared_ptr<StateRec>> routineDict;
    /// The records of the small ids (a unit's states and skills) by id, beside the map: a state looks its own box
    /// up every step. A bit per small id says its box holds something, so an empty box costs no look at its record.
    static constexpr std::size_t SmallIds = 32;
    uint32_t filledBoxes = 0;
    std::array<StateRec*, SmallIds> byId{};
    uint64_t nextRunSerial = 1;
};
} // namespace zev
