/*
 * Follows fingers through their phases one engine step at a time and checks position deltas,
 * elapsed times, listing order and the reset with a new Engine. An event is queued, a step applies
 * it, and then the touch is read.
 */
#include "engine/engine.h"
#include "engine/input/input_driver.h"
#include "engine/input/touch_input.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
TEST(TouchInputTest, AFingerBeginsMovesStaysEndsAndIsGoneInTheFramesAfterItsEvents)
{
    Engine engine;
    InputDriver::PressTouch(3, {100, 200});
    EXPECT_EQ(TouchInput::touchCount(), 0); // applied in the input phase
    engine.Step(Engine::DefaultStep);
    ASSERT_EQ(TouchInput::touchCount(), 1);
    Touch t = TouchInput::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.deltaPosition, Vector2());
    EXPECT_EQ(t.deltaTime, 0);

    InputDriver::MoveTouch(3, {110, 190});
    engine.Step(Engine::DefaultStep);
    t = TouchInput::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // From (100, 200) to (110, 190): 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(t.deltaPosition, (Vector2{10, -10}));
    EXPECT_NEAR(t.deltaTime, Engine::DefaultStep, 1e-6f);

    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(TouchInput::GetTouch(0).deltaPosition, Vector2());

    // A move after a still frame counts its time from the finger's last change.
    InputDriver::MoveTouch(3, {120, 190});
    engine.Step(Engine::DefaultStep);
    // The last change was the move two steps ago; the still frame between did not reset it.
    EXPECT_NEAR(TouchInput::GetTouch(0).deltaTime, 2 * Engine::DefaultStep, 1e-6f);

    InputDriver::ReleaseTouch(3, {120, 190});
    engine.Step(Engine::DefaultStep);
    // The release is at the pixel where the finger already was, so Ended comes from the release
    // and not from movement.
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Ended);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(TouchInput::touchCount(), 0);
}

TEST(TouchInputTest, FingersAreListedInTheOrderTheyWentDownAndEndWithTheirEngine)
{
    {
        Engine engine;
        InputDriver::PressTouch(7, {1, 1});
        InputDriver::PressTouch(2, {5, 5});
        engine.Step(Engine::DefaultStep);
        ASSERT_EQ(TouchInput::touchCount(), 2);
        // Finger 7 went down first, so it has index 0 although its id is the larger one.
        EXPECT_EQ(TouchInput::GetTouch(0).fingerId, 7);
        EXPECT_EQ(TouchInput::GetTouch(1).fingerId, 2);
        // Only indexes 0 and 1 exist. The default id 0 differs from both fingers, so it cannot be
        // mistaken for one of them.
        EXPECT_EQ(TouchInput::GetTouch(2).fingerId, 0); // out of range: a default touch
    }
    Engine next;
    next.Step(Engine::DefaultStep);
    EXPECT_EQ(TouchInput::touchCount(), 0);
}
} // namespace zev
