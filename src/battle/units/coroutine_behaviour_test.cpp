/*
 * Drives a real engine frame by frame and checks when coroutine states start, wait, take messages
 * and end. The bodies write what they do into a shared trace, each line stamped with the current
 * frame, and the tests compare that list whole, so the order of bodies inside a frame is checked
 * along with the frame itself. Tests bind a body under an id, start it, post to it or control it,
 * then step the engine. A body started immediately writes its first lines before the first engine
 * step, under frame 0.
 */
#include "battle/units/coroutine_behaviour.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using Param = CoroutineBehaviour::Param;

// Adds nothing of its own, so what the tests observe is the behaviour of the base class.
class Runner final : public CoroutineBehaviour
{
};

/// What the bodies did, each line prefixed with the frame it happened in ("f0" is before the first Step).
struct Trace
{
    int frame = 0;
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back("f" + std::to_string(frame) + " " + line); }
};

// Empties the box from its head, so the trace shows the messages in box order; their bodies are
// dropped.
void DrainBox(Runner* r, Trace* t, int32_t id)
{
    int32_t msgId = 0;
    Param body;
    while (r->GetMessage(id, msgId, body))
        t->Add(std::to_string(id) + " msg " + std::to_string(msgId));
}

/// Logs each step and the messages it finds; ends after `steps` steps.
StateRoutine Logger(Runner* r, Trace* t, int32_t id, int32_t steps)
{
    // The end line comes one resumption after the last step: with `steps` 2 and an immediate start
    // in frame 0, the lines are step 0 in f0, step 1 in f1 and end in f2.
    for (int32_t i = 0; i < steps; ++i)
    {
        // Logged before the box is read, so a step's messages follow its own line in the expected
        // lists.
        t->Add(std::to_string(id) + " step " + std::to_string(i));
        DrainBox(r, t, id);
        co_yield StateYield::NextFrame();
    }
    t->Add(std::to_string(id) + " end");
}

/// A state that reads its box each step: 10 and 11 push that child and wait for it (then end the step without
/// reading further), 99 ends the state.
StateRoutine Parent(Runner* r, Trace* t, int32_t id)
{
    for (;;)
    {
        t->Add(std::to_string(id) + " step");
        int32_t msgId = 0;
        Param body;
        while (r->GetMessage(id, msgId, body))
        {
            t->Add(std::to_string(id) + " msg " + std::to_string(msgId));
            // Leaves at once, with whatever is behind this message unread.
            if (msgId == 99)
                co_return;
            if (msgId == 10 || msgId == 11)
            {
                // The message id doubles as the child's routine id. The child takes its first step
                // inside this call, so its step 0 is logged before the parent gives up control.
                StateYield child = r->PushRunImmediate(id, msgId);
                co_yield child;
                t->Add(std::to_string(id) + " resumed");
                // Leaves the reading loop, not the state: the yield below still costs a frame, and
                // messages left in the box are read in the step after it.
                break;
            }
        }
        co_yield StateYield::NextFrame();
    }
}

// Each test gets a fresh engine with one object and one runner, and a trace that starts at frame
// 0.
class CoroutineBehaviourTest : public ::testing::Test
{
protected:
    void BindLogger(int32_t id, int32_t steps, bool receive = true)
    {
        // The factory is stored and called at later runs, so it captures copies of these pointers;
        // references to the locals would dangle once this function returns.
        Runner* r = &runner;
        Trace* t = &trace;
        runner.Bind(
            id, [r, t, steps](int32_t routineId, Param) { return Logger(r, t, routineId, steps); }, receive);
    }
    void BindParent(int32_t id)
    {
        Runner* r = &runner;
        Trace* t = &trace;
        runner.Bind(
            id, [r, t](int32_t routineId, Param) { return Parent(r, t, routineId); }, true);
    }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
        {
            // Raised before the engine steps, so that what bodies do in the first step is logged
            // as f1 and not f0.
            ++trace.frame;
            engine.Step(Engine::DefaultStep);
        }
    }
    using Lines = std::vector<std::string>;

    // The order of these members matters: the object is created from the engine and the runner
    // from the object, and members are initialised in the order they are declared.
    Engine engine;
    GameObject& object = engine.CreateObject("unit");
    Runner& runner = object.AddComponent<Runner>();
    Trace trace;
};

TEST_F(CoroutineBehaviourTest, RunStartsInTheNextFrameAndRunImmediateInsideTheCall)
{
    BindLogger(4, 2);
    BindLogger(5, 2);
    // The handle is already pending although the body has not taken a step; the empty trace below
    // confirms that.
    EXPECT_FALSE(runner.Run(4).IsDone());
    EXPECT_TRUE(trace.lines.empty());
    runner.RunImmediate(5);
    EXPECT_EQ(trace.lines, Lines{"f0 5 step 0"});
    Step(3);
    // In f1 and f2 state 4 comes before state 5: its run was requested first, even though 5 took
    // its first step earlier.
    EXPECT_EQ(trace.lines, (Lines{"f0 5 step 0", "f1 4 step 0", "f1 5 step 1", "f2 4 step 1", "f2 5 end", "f3 4 end"}));
    EXPECT_EQ(runner.GetState(4), CoroutineBehaviour::State::Ended);
}

TEST_F(CoroutineBehaviourTest, RunOfARunningIdGivesNoneAndAfterItsEndStartsAfresh)
{
    int32_t runs = 0;
    Runner* r = &runner;
    Trace* t = &trace;
    runner.Bind(
        4,
        [&runs, r, t](int32_t id, Param p)
        {
            // Counts the bodies made, which shows that a refused run does not even call the
            // factory.
            ++runs;
            return Logger(r, t, id, p.empty() ? 1 : p[0].AsInt());
        },
        true);
    runner.RunImmediate(4, {Variant(2)});
    // Asks for 5 steps while the 2-step run is going; had it been accepted, the trace would go on
    // past step 1.
    const RoutineHandle again = runner.Run(4, {Variant(5)});
    EXPECT_EQ(again, RoutineHandle());
    EXPECT_EQ(runs, 1);
    Step(2);
    // The first run ended in f2, and the id can be started again in that same frame, as the last
    // two expected lines show.
    runner.RunImmediate(4, {Variant(1)});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(trace.lines, (Lines{"f0 4 step 0", "f1 4 step 1", "f2 4 end", "f2 4 step 0"}));
}

TEST_F(CoroutineBehaviourTest, AMessagePostedBeforeRunIsLostOnePostedAfterItIsQueued)
{
    BindLogger(4, 1);
    runner.Post(7);
    runner.Run(4);
    // The record takes messages from the call to `Run` on, before its body's first step, so 8 is
    // waiting when that step reads the box.
    runner.Post(8);
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f1 4 step 0", "f1 4 msg 8"}));
}

TEST_F(CoroutineBehaviourTest, HeadInsertionsAreReadLaterFirst)
{
    BindLogger(4, 1);
    runner.Run(4);
    runner.Post(1);
    runner.Post(2);
    // The box goes from 1, 2 to 3, 1, 2 and then to 4, 3, 1, 2, which is the order in which it is
    // read.
    runner.PostFirst(3);
    runner.PostFirst(4);
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f1 4 step 0", "f1 4 msg 4", "f1 4 msg 3", "f1 4 msg 1", "f1 4 msg 2"}));
}

TEST_F(CoroutineBehaviourTest, AChildSuspendsItsParentWhichTakesOnlyPendedMessagesUntilTheChildEnds)
{
    BindParent(5);
    BindLogger(11, 2);
    runner.RunImmediate(5);
    runner.Post(6);
    runner.Post(11);
    runner.Post(3);
    runner.Post(11);
    Step(1); // the parent reads 6, then pushes 11: the other copy of 11 goes, 3 stays
    EXPECT_EQ(runner.GetState(5), CoroutineBehaviour::State::Suspended);
    runner.Post(8);             // dropped for the suspended parent; the running child takes it
    runner.PostTo(5, 7);        // dropped
    // The first argument names the child, and the message goes to the state that pushed it. The
    // parent's box holds 3 here, then 3, 9, and after the head insertion below 2, 3, 9, as frame 4
    // reads it.
    runner.PendInParent(11, 9); // reaches it
    runner.PendFirstInParent(11, 2);
    Step(2); // the child ends in frame 3 and its parent resumes in that pass
    EXPECT_EQ(runner.GetState(5), CoroutineBehaviour::State::Running);
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f0 5 step", "f1 5 step", "f1 5 msg 6", "f1 5 msg 11", "f1 11 step 0", "f2 11 step 1",
                                  "f2 11 msg 8", "f3 11 end", "f3 5 resumed", "f4 5 step", "f4 5 msg 2", "f4 5 msg 3",
                                  "f4 5 msg 9"}));
}

// A float-up command followed by a skill command in the same box: the skill is pushed in the frame after the
// one in which the float-up ends, because the parent resumes in the pass of its child's end and ends that step
// without reading its box.
TEST_F(CoroutineBehaviourTest, ASkillQueuedBehindAFloatUpIsPushedInTheFrameAfterTheFloatUpEnds)
{
    BindParent(5);
    BindLogger(10, 1);
    BindLogger(11, 1);
    runner.RunImmediate(5);
    runner.Post(10);
    // Pushing 10 leaves this message in the parent's box, since it carries another id; it is read
    // in f3.
    runner.Post(11);
    Step(3);
    EXPECT_EQ(trace.lines, (Lines{"f0 5 step", "f1 5 step", "f1 5 msg 10", "f1 10 step 0", "f2 10 end", "f2 5 resumed",
                                  "f3 5 step", "f3 5 msg 11", "f3 11 step 0"}));
}

TEST_F(CoroutineBehaviourTest, AHaltedSuspendedParentEndsWithItsChildWithoutAnotherStep)
{
    BindParent(5);
    BindLogger(10, 2);
    runner.RunImmediate(5);
    runner.Post(10);
    Step(1);
    // The child is not halted with its parent: it still takes its step in f2 and ends in f3, and
    // no "resumed" line follows.
    runner.Halt(5);
    Step(3);
    EXPECT_EQ(trace.lines,
              (Lines{"f0 5 step", "f1 5 step", "f1 5 msg 10", "f1 10 step 0", "f2 10 step 1", "f3 10 end"}));
    EXPECT_EQ(runner.GetState(5), CoroutineBehaviour::State::Ended);
    // The parent's driver has gone too, and is not left waiting on a child that has ended.
    EXPECT_EQ(runner.RunningRoutineCount(), 0);
}

TEST_F(CoroutineBehaviourTest, AHaltedChildWakesItsParent)
{
    BindParent(5);
    BindLogger(10, 5);
    runner.RunImmediate(5);
    runner.Post(10);
    Step(1);
    // The child had 4 more steps to take. Its body never reaches its end line, yet the parent
    // resumes in the next frame.
    runner.Halt(10);
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f0 5 step", "f1 5 step", "f1 5 msg 10", "f1 10 step 0", "f2 5 resumed"}));
}

TEST_F(CoroutineBehaviourTest, ARecordThatTakesNoMessagesNeverHasOne)
{
    // Bound without messages: all three ways of posting below leave the box empty, so the step in
    // f1 logs no message.
    BindLogger(4, 2, false);
    BindLogger(10, 1);
    runner.RunImmediate(4);
    runner.Post(1);
    runner.PostFirst(2);
    runner.PostTo(4, 3);
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f0 4 step 0", "f1 4 step 1"}));
}

TEST_F(CoroutineBehaviourTest, HaltThenRunOfTheSameIdLeavesTheOldBodyBehind)
{
    BindLogger(4, 5);
    runner.RunImmediate(4);
    runner.Halt(4);
    // Both runs use the same id in the same frame. A single "step 1" in f1 shows that the halted
    // body is not revived by the new run.
    runner.RunImmediate(4);
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f0 4 step 0", "f0 4 step 0", "f1 4 step 1"}));
}

TEST_F(CoroutineBehaviourTest, ClearedBindingsNeverStepAgainAfterTheIdsAreBoundAnew)
{
    BindLogger(4, 5);
    runner.RunImmediate(4);
    runner.HaltAndClearAllRoutines();
    EXPECT_FALSE(runner.IsBound(4));
    // This binding is never run, so any line after f0 would have to come from the cleared body.
    BindLogger(4, 1);
    Step(2);
    EXPECT_EQ(trace.lines, Lines{"f0 4 step 0"});
}

TEST_F(CoroutineBehaviourTest, MessagesReachTheRecordBoundLastUnderAnyIdAndNoneAfterItsUnbinding)
{
    // Small ids (a unit's states) and large ones are found alike, through binding anew and unbinding.
    for (const int32_t id : {0, 4, 31, 32, 500, -3})
    {
        SCOPED_TRACE(id);
        trace.lines.clear();
        BindLogger(id, 9);
        // Replaces the 9-step binding; the end line after two steps shows that the later one ran.
        BindLogger(id, 2);
        runner.RunImmediate(id);
        runner.PostTo(id, 7);
        Step(2);
        const std::string name = std::to_string(id);
        // Frames keep counting from one id to the next, so expected lines are built back from the
        // current frame: after the two steps, `at(2)` is the frame of the immediate start.
        const auto at = [this, &name](int back) { return "f" + std::to_string(trace.frame - back) + " " + name; };
        EXPECT_EQ(trace.lines, (Lines{at(2) + " step 0", at(1) + " step 1", at(1) + " msg 7", at(0) + " end"}));
        runner.UnBind(id);
        EXPECT_FALSE(runner.IsBound(id));
        // Both outputs start out filled, to show that a failed read resets them.
        int32_t msgId = -1;
        Param body{Variant(1)};
        EXPECT_FALSE(runner.GetMessage(id, msgId, body));
        EXPECT_EQ(msgId, 0);
        EXPECT_TRUE(body.empty());
    }
}

TEST_F(CoroutineBehaviourTest, ARecordReplacedWhileItsRunGoesOnLeavesTheNewRecordsMessagesAlone)
{
    // The old run ends after the id was bound anew: its end must not empty the box of the record now bound there.
    for (const int32_t id : {4, 500})
    {
        SCOPED_TRACE(id);
        trace.lines.clear();
        BindLogger(id, 1);
        runner.RunImmediate(id);
        BindLogger(id, 3);
        // Accepted although the old run is still going, because binding anew gave the id a record
        // that is not running.
        runner.RunImmediate(id);
        runner.PostTo(id, 7);
        Step();
        const std::string at0 = "f" + std::to_string(trace.frame - 1) + " " + std::to_string(id);
        const std::string at1 = "f" + std::to_string(trace.frame) + " " + std::to_string(id);
        // The old run was started first and so ends before the new body reads its box in the same
        // frame; message 7 has to survive that end.
        EXPECT_EQ(trace.lines,
                  (Lines{at0 + " step 0", at0 + " step 0", at1 + " end", at1 + " step 1", at1 + " msg 7"}));
        // The 3-step run is unfinished here and would otherwise write into the next id's trace.
        runner.HaltAndClearAllRoutines();
        Step();
    }
}

TEST_F(CoroutineBehaviourTest, DisablingStopsEveryRecordAndKeepsTheBindings)
{
    BindLogger(4, 5);
    runner.RunImmediate(4);
    runner.SetEnabled(false);
    EXPECT_EQ(runner.GetState(4), CoroutineBehaviour::State::Ended);
    // Unlike clearing, disabling ends the run but leaves the id bound.
    EXPECT_TRUE(runner.IsBound(4));
    Step(2);
    EXPECT_EQ(trace.lines, Lines{"f0 4 step 0"});
}

TEST_F(CoroutineBehaviourTest, SuspensionHoldsABodyAndRepeatsItsLastWait)
{
    BindLogger(4, 3);
    runner.RunImmediate(4);
    runner.Suspend(4);
    Step(2);
    // The two suspended frames are not made up for: the body goes on with step 1 in f3.
    runner.ResumeAll();
    Step(1);
    EXPECT_EQ(trace.lines, (Lines{"f0 4 step 0", "f3 4 step 1"}));
    BindLogger(5, 3);
    runner.RunImmediate(5);
    const RoutineHandle wait = runner.WaitForSuspendAllExcept(5);
    // The states change inside the call; the frame that the handle waits for comes after that.
    EXPECT_EQ(runner.GetState(4), CoroutineBehaviour::State::Suspended);
    EXPECT_EQ(runner.GetState(5), CoroutineBehaviour::State::Running);
    Step(1);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(CoroutineBehaviourTest, WaitForEndsOnceItsConditionHolds)
{
    bool ready = false;
    Runner* r = &runner;
    runner.Bind(
        RoutineId_CB::WaitFor, [r](int32_t id, Param p) { return r->DoWaitFor(id, -1, std::move(p)); }, false);
    // Captures the flag by reference, so setting it below is seen by the state's next check. The
    // parameter has to be a shared `std::function<bool()>`, as `DoWaitFor` expects.
    auto condition = std::make_shared<std::function<bool()>>([&ready] { return ready; });
    runner.RunImmediate(RoutineId_CB::WaitFor, {Variant::Shared(condition)});
    Step(2);
    EXPECT_EQ(runner.GetState(RoutineId_CB::WaitFor), CoroutineBehaviour::State::Running);
    ready = true;
    Step(1);
    EXPECT_EQ(runner.GetState(RoutineId_CB::WaitFor), CoroutineBehaviour::State::Ended);
}

TEST_F(CoroutineBehaviourTest, UnboundIdsAreLoggedAndChangeNothing)
{
    BindLogger(4, 1);
    struct Case
    {
        std::function<void()> call;
        LogType type;
        const char* text;
    };
    // Each row gives a call, the severity it logs with and part of the text. Asking for the state
    // of an unbound id is a warning, the others are errors; in the last row id 4 is bound but has
    // no parent.
    const Case cases[] = {
        {[&] { EXPECT_EQ(runner.Run(9), RoutineHandle()); }, LogType::Error, "id 9 has no corresponding coroutine."},
        {[&] { runner.PostTo(9, 1); }, LogType::Error, "id 9 has no corresponding coroutine."},
        {[&] { EXPECT_EQ(runner.GetState(9), CoroutineBehaviour::State::Ended); }, LogType::Warning,
         "id 9 has no corresponding coroutine."},
        {[&] { runner.PushRunImmediate(9, 4); }, LogType::Error, "fromid 9 has no corresponding coroutine."},
        {[&] { runner.PushRunImmediate(4, 9); }, LogType::Error, "toid 9 has no corresponding coroutine."},
        {[&] { runner.PendInParent(9, 1); }, LogType::Error, "没有id为9的协程"},
        {[&] { runner.PendFirstInParent(4, 1); }, LogType::Error, "协程4没有父节点"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Made anew for each case: some rows expect the same text and type, and an earlier entry
        // must not satisfy a later row.
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.Contains(c.type, c.text));
    }
    int32_t msgId = 5;
    Param body{Variant(1)};
    EXPECT_FALSE(runner.GetMessage(9, msgId, body));
    EXPECT_EQ(msgId, 0);
    EXPECT_TRUE(body.empty());
    // The failed push from 4 to 9 neither started nor suspended 4.
    EXPECT_EQ(runner.GetState(4), CoroutineBehaviour::State::Ended);
    EXPECT_TRUE(trace.lines.empty());
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
/// Steps like Logger, and throws in step `failAt`.
StateRoutine FailsAt(Trace* t, int32_t id, int32_t failAt)
{
    for (int32_t i = 0;; ++i)
    {
        // Checked before logging, so the failing step leaves no line: with `failAt` 2, the trace
        // holds steps 0 and 1.
        if (i == failAt)
            throw std::runtime_error("lost its target");
        t->Add(std::to_string(id) + " step " + std::to_string(i));
        co_yield StateYield::NextFrame();
    }
}
} // namespace

TEST_F(CoroutineBehaviourTest, ABodyThatThrowsInALaterFrameIsLoggedAndEndsAloneWithItsDriver)
{
    LogCapture log;
    Trace* t = &trace;
    runner.Bind(
        6, [t](int32_t routineId, Param) { return FailsAt(t, routineId, 2); }, true);
    BindLogger(4, 4);
    // Started before state 4, so in f2 it throws first; the "f2 4 step 2" line shows that the pass
    // goes on to the other state.
    const RoutineHandle failing = runner.RunImmediate(6);
    const RoutineHandle going = runner.RunImmediate(4);
    Step(3);
    EXPECT_EQ(trace.lines, (Lines{"f0 6 step 0", "f0 4 step 0", "f1 6 step 1", "f1 4 step 1", "f2 4 step 2",
                                  "f3 4 step 3"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "state 6 failed: lost its target"));
    EXPECT_EQ(runner.GetState(6), CoroutineBehaviour::State::Ended);
    EXPECT_EQ(runner.GetState(4), CoroutineBehaviour::State::Running);
    EXPECT_TRUE(failing.IsDone());
    // Four steps from f0 end with step 3 in f3; the body would finish in f4, so this run is still
    // pending.
    EXPECT_FALSE(going.IsDone());
}
} // namespace zev
