#include "engine/async_operation.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::vector<std::string>* trace = nullptr;

void T(const std::string& line)
{
    trace->push_back(std::to_string(Time::frameCount()) + " " + line);
}

// Records every lifecycle step it receives; the scenario hangs its actions on Update.
class Rec final : public Behaviour
{
public:
    std::function<void(Rec&)> onUpdate;

    void Awake() override { T(name() + ".Awake"); }
    void OnEnable() override { T(name() + ".OnEnable"); }
    void Start() override { T(name() + ".Start"); }
    void FixedUpdate() override { T(name() + ".FixedUpdate"); }
    void Update() override
    {
        T(name() + ".Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { T(name() + ".LateUpdate"); }
    void OnDisable() override { T(name() + ".OnDisable"); }
    void OnDestroy() override { T(name() + ".OnDestroy"); }
};

Routine Waits()
{
    T("waits.0");
    co_await NextFrame();
    T("waits.next-frame");
    co_await WaitFixedUpdate();
    T("waits.fixed");
    co_await WaitEndOfFrame();
    T("waits.end-of-frame");
    co_await WaitSeconds(1.0f / 30.0f);
    T("waits.seconds");
    co_await WaitRealSeconds(1.0f / 30.0f);
    T("waits.real-seconds");
}

Routine Conditions()
{
    T("cond.0");
    auto ready = [] { return Time::frameCount() >= 2; };
    co_await WaitUntil(ready);
    T("cond.until");
    auto busy = [] { return Time::frameCount() < 4; };
    co_await WaitWhile(busy);
    T("cond.while");
}

Routine Operation(std::shared_ptr<AsyncOperation> op)
{
    T("op.0");
    co_await op;
    T("op.done");
}

Routine Ending()
{
    T("child.0");
    co_await WaitFrames(2);
    T("child.end");
}

Routine Endless(std::string label)
{
    T(label + ".0");
    co_await WaitSeconds(100);
    T(label + ".never");
}

Routine Parent(Rec* host, std::shared_ptr<RoutineHandle> stoppable)
{
    T("parent.0");
    co_await Child(*host, Ending());
    T("parent.after-ended-child");
    *stoppable = host->StartRoutine(Endless("stoppable"));
    co_await *stoppable;
    T("parent.after-stopped-child");
}

Routine Tick(std::string label)
{
    T(label + ".0");
    co_await NextFrame();
    T(label + ".1");
}

Routine Looping(std::string label)
{
    for (;;)
    {
        T(label);
        co_await NextFrame();
    }
}
} // namespace

TEST(FrameOrderTest, FourFramesFollowTheGoldenTrace)
{
    std::vector<std::string> lines;
    trace = &lines;
    LogCapture log;
    {
        Engine engine;
        World& world = engine.world();
        engine.clock().SetFixedStep(1.0f / 30.0f); // one fixed step per frame
        auto op = std::make_shared<AsyncOperation>();
        engine.AddFrameHook(Phase::AsyncCompletions,
                            [&]
                            {
                                if (Time::frameCount() == 2)
                                    op->Complete();
                            });

        Rec& a = world.CreateObject("A").AddComponent<Rec>();
        Rec& d = world.CreateObject("D").AddComponent<Rec>();
        Rec& e = world.CreateObject("E").AddComponent<Rec>();
        GameObject& b = world.CreateObject("B");
        b.SetActive(false);
        Rec& bRec = b.AddComponent<Rec>(); // no steps while inactive
        const RoutineHandle refused = bRec.StartRoutine(Tick("refused"));
        T(std::string("B refuses: ") + (refused.IsDone() ? "done" : "running"));

        a.StartRoutine("waits", Waits());
        a.StartRoutine(Conditions());
        a.StartRoutine(Operation(op));
        auto stoppable = std::make_shared<RoutineHandle>();
        a.StartRoutine(Parent(&a, stoppable));
        d.StartRoutine(Looping("d.loop"));

        Handle<GameObject> c;
        a.onUpdate = [&](Rec& self)
        {
            const int frame = Time::frameCount();
            if (frame == 1)
            {
                c = world.CreateObject("C");
                c->AddComponent<Rec>();
                self.StartRoutine("tick", Tick("tick1"));
            }
            if (frame == 2)
                self.StartRoutine("tick", Tick("tick2")); // replaces tick1
            if (frame == 3)
            {
                stoppable->Stop();
                d.gameObject().SetActive(false); // mid-frame: D is not updated any more
            }
            if (frame == 4)
            {
                world.Destroy(*c);                      // alive until teardown
                world.DestroyImmediate(e.gameObject()); // gone at once
            }
        };

        for (int frame = 1; frame <= 4; ++frame)
        {
            lines.push_back("-- frame " + std::to_string(frame));
            engine.Step(1.0f / 30.0f);
        }
        T(std::string("C handle after teardown: ") + (c ? "alive" : "null"));
    }
    trace = nullptr;

    const std::vector<std::string> expected = {
        "0 A.Awake",
        "0 A.OnEnable",
        "0 D.Awake",
        "0 D.OnEnable",
        "0 E.Awake",
        "0 E.OnEnable",
        "0 B refuses: done",
        "0 waits.0",
        "0 cond.0",
        "0 op.0",
        "0 parent.0",
        "0 child.0",
        "0 d.loop",
        "-- frame 1",
        "1 A.Start",
        "1 D.Start",
        "1 E.Start",
        "1 A.FixedUpdate",
        "1 D.FixedUpdate",
        "1 E.FixedUpdate",
        "1 A.Update",
        "1 C.Awake",
        "1 C.OnEnable",
        "1 tick1.0",
        "1 D.Update",
        "1 E.Update",
        "1 waits.next-frame",
        "1 d.loop",
        "1 A.LateUpdate",
        "1 D.LateUpdate",
        "1 E.LateUpdate",
        "-- frame 2",
        "2 C.Start",
        "2 A.FixedUpdate",
        "2 D.FixedUpdate",
        "2 E.FixedUpdate",
        "2 C.FixedUpdate",
        "2 waits.fixed",
        "2 A.Update",
        "2 tick2.0",
        "2 D.Update",
        "2 E.Update",
        "2 C.Update",
        "2 cond.until",
        "2 op.done",
        "2 child.end",
        "2 parent.after-ended-child",
        "2 stoppable.0",
        "2 d.loop",
        "2 A.LateUpdate",
        "2 D.LateUpdate",
        "2 E.LateUpdate",
        "2 C.LateUpdate",
        "2 waits.end-of-frame",
        "-- frame 3",
        "3 A.FixedUpdate",
        "3 D.FixedUpdate",
        "3 E.FixedUpdate",
        "3 C.FixedUpdate",
        "3 A.Update",
        "3 D.OnDisable",
        "3 E.Update",
        "3 C.Update",
        "3 waits.seconds",
        "3 parent.after-stopped-child",
        "3 tick2.1",
        "3 A.LateUpdate",
        "3 E.LateUpdate",
        "3 C.LateUpdate",
        "-- frame 4",
        "4 A.FixedUpdate",
        "4 E.FixedUpdate",
        "4 C.FixedUpdate",
        "4 A.Update",
        "4 E.OnDisable",
        "4 E.OnDestroy",
        "4 C.Update",
        "4 waits.real-seconds",
        "4 cond.while",
        "4 A.LateUpdate",
        "4 C.LateUpdate",
        "4 C.OnDisable",
        "4 C.OnDestroy",
        "4 C handle after teardown: null",
        // The engine's end destroys what is left; D was already disabled, B never woke.
        "4 A.OnDisable",
        "4 A.OnDestroy",
        "4 D.OnDestroy",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(log.Contains(LogType::Error, "could not start: B"));
    if (lines != expected)
        for (const auto& l : lines)
            std::printf("        \"%s\",\n", l.c_str());
}
} // namespace zev
