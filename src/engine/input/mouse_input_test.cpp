/*
 * Checks the mouse reads frame by frame: button edges, pointer position, wheel sums and the fresh
 * state of a new Engine. Events are queued first and read after a step, since the reads change
 * only in the input phase.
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
// One letter per frame: D down this frame, U up this frame, H held, - nothing.
std::string Frame(int32_t button)
{
    // The press is tested before the hold because a button is also held in the frame it goes down.
    // X would mean that both edges fell in one frame.
    if (Input::GetMouseButtonDown(button))
        return Input::GetMouseButtonUp(button) ? "X" : "D";
    if (Input::GetMouseButtonUp(button))
        return "U";
    return Input::GetMouseButton(button) ? "H" : "-";
}
} // namespace

TEST(MouseInputTest, ButtonsAreDownAndUpOnlyInTheFrameOfTheChange)
{
    Engine engine;
    std::string trace;
    std::vector<Vector3> positions;
    const auto step = [&]
    {
        engine.Step(1.0f / 30);
        trace += Frame(0);
        positions.push_back(Input::mousePosition());
    };
    InputDriver::MouseDown(0, {10, 20});
    step();
    InputDriver::MouseMove({30, 40});
    step();
    InputDriver::MouseUp(0, {50, 60});
    step();
    step();
    InputDriver::Click(0, {70, 80});
    step();
    step();
    step();
    // Seven steps: press D, move while held H, release U, nothing -, then the click's press D, its
    // delayed release U, and nothing again.
    EXPECT_EQ(trace, "DHU-DU-");
    EXPECT_TRUE(positions[0] == Vector3(10, 20, 0));
    EXPECT_TRUE(positions[1] == Vector3(30, 40, 0));
    EXPECT_TRUE(positions[3] == Vector3(50, 60, 0)); // stays where the last event put it
    EXPECT_TRUE(positions[5] == Vector3(70, 80, 0));
}

TEST(MouseInputTest, ButtonsAreSeparateAndTouchesMakeNoMouseEvents)
{
    Engine engine;
    InputDriver::MouseDown(1, {5, 5});
    InputDriver::PressTouch(0, {100, 100});
    InputDriver::Scroll({0, 2});
    InputDriver::Scroll({0, 1});
    engine.Step(1.0f / 30);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::mousePosition() == Vector3(5, 5, 0));
    // The two wheel events of one frame add up, 2 + 1 = 3; the next step, with no wheel event,
    // reads zero.
    EXPECT_TRUE(Input::mouseScrollDelta() == Vector2(0, 3));
    // There is no button 7, so the read gives false.
    EXPECT_FALSE(Input::GetMouseButton(7));
    engine.Step(1.0f / 30);
    EXPECT_TRUE(Input::mouseScrollDelta() == Vector2(0, 0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST(MouseInputTest, AnotherEngineStartsWithNoButtonHeld)
{
    {
        Engine engine;
        InputDriver::MouseDown(0, {1, 1});
        engine.Step(1.0f / 30);
        ASSERT_TRUE(Input::GetMouseButton(0));
    }
    // The first Engine ended with button 0 held and the pointer at (1, 1); neither carries over.
    Engine engine;
    engine.Step(1.0f / 30);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::mousePosition() == Vector3(0, 0, 0));
}
} // namespace zev
