/*
 * Drives the input queue through whole engine steps and checks which events were applied, in what
 * order and in which frame. Applied turns the frame's event list into short strings, so one
 * comparison covers order, kind and id. The cases also cover refused events, input queued from
 * inside the input phase, and a queue left behind by a destroyed Engine.
 */
#include "engine/engine.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::string Describe(const InputEvent& e)
{
    // Indexed by the enum's value, so the order must match InputEvent::Kind. A press of finger 1
    // becomes "touch+1"; key events carry id 0, so K reads "key+0".
    static const char* const names[] = {"touch+", "touch~", "touch-", "mouse+", "mouse-",
                                        "move",   "wheel",  "key+",   "key-"};
    return std::string(names[static_cast<int>(e.kind)]) + std::to_string(e.id);
}

std::vector<std::string> Applied()
{
    std::vector<std::string> out;
    for (const InputEvent& e : InputDriver::AppliedThisFrame())
        out.push_back(Describe(e));
    return out;
}
} // namespace

TEST(InputDriverTest, EveryDeviceIsAppliedFromOneQueueInTheOrderQueued)
{
    Engine engine;
    InputDriver::MouseMove({5, 5});
    InputDriver::PressTouch(1, {10, 10});
    InputDriver::KeyDown(KeyCode::K);
    InputDriver::Click(0, {20, 20});
    InputDriver::PressTouch(1, {30, 30}); // already down: refused
    InputDriver::MouseUp(2, {40, 40});    // never held: refused, but the pointer moves
    InputDriver::Scroll({0, 2});
    InputDriver::MoveTouch(1, {12, 10});
    EXPECT_TRUE(Applied().empty()) << "nothing before the input phase";
    engine.Step(Engine::DefaultStep);
    // Eight calls queue nine events, as Click makes two. The second press of finger 1 and the
    // release of button 2 are refused, and the click's release waits, which leaves six.
    EXPECT_EQ(Applied(), (std::vector<std::string>{"move0", "touch+1", "key+0", "mouse+0", "wheel0", "touch~1"}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::K));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The refused release at (40, 40) came after the click at (20, 20), and its pixel still
    // counts.
    EXPECT_TRUE(Input::mousePosition() == Vector3(40, 40, 0));
    EXPECT_TRUE(Input::mouseScrollDelta() == Vector2(0, 2));
    ASSERT_EQ(TouchInput::touchCount(), 1);
    EXPECT_TRUE(TouchInput::GetTouch(0).position == Vector2(12, 10));
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Began) << "a press and a move in one frame: it began";

    // The click's release waits one frame; what is queued meanwhile follows it.
    InputDriver::ReleaseTouch(1, {12, 10});
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(Applied(), (std::vector<std::string>{"mouse-0", "touch-1"}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::K));
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Ended);

    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(Applied().empty());
    EXPECT_EQ(TouchInput::touchCount(), 0);
}

TEST(InputDriverTest, InputQueuedDuringTheInputPhaseWaitsForTheNextFrame)
{
    Engine engine;
    bool queued = false;
    engine.AddFrameHook(Phase::Input, HookRank::UiEvents,
                        [&queued]
                        {
                            // The hook runs in every step; the flag limits it to one KeyDown, so
                            // the second step shows that event alone.
                            if (queued)
                                return;
                            queued = true;
                            InputDriver::KeyDown(KeyCode::Escape);
                        });
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(queued);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST(InputDriverTest, QueuedInputEndsWithItsEngine)
{
    {
        // This Engine is destroyed without a step, so its press and tap are still queued when its
        // scope ends.
        Engine engine;
        InputDriver::PressTouch(0, {1, 1});
        InputDriver::Tap(KeyCode::K);
    }
    Engine next;
    next.Step(Engine::DefaultStep);
    EXPECT_TRUE(Applied().empty());
    EXPECT_FALSE(Input::GetKey(KeyCode::K));
}
} // namespace zev
