/*
 * Tests scrolling both by direct calls and by simulated touches that pass through the engine's
 * input. The fixture builds a list whose content is five times as high as its clip, with a
 * forwarder on each row, and counts the panel's content-moved calls. Swipe plays a whole press,
 * drag and release, with a step of the engine after each input, and returns once the release has
 * been handled. Tests of momentum and the spring then step on frame by frame.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::ui
{
namespace
{
// A vertical list: a 200 x 100 clip over ten 200 x 50 rows stacked down from the top edge.
class ScrollViewTest : public ::testing::Test
{
protected:
    // Must stay the first member: those below are initialised in order and use it.
    Engine engine;
    GameObject& list = engine.CreateObject("list");
    Panel& panel = list.AddComponent<Panel>();
    ScrollView& view = list.AddComponent<ScrollView>();
    UiSystem& uiSystem = UiSystem::For(engine); // made before the touches it takes
    int moves = 0;
    Widget* rows[10] = {};

    void SetUp() override
    {
        panel.clipping = Clipping::Clip;
        panel.clipSize = {200, 100};
        for (int i = 0; i < 10; ++i)
        {
            GameObject& row = engine.CreateObject("row" + std::to_string(i));
            row.transform().SetParent(&list.transform(), false);
            // Row 0 spans 0 to 50, its top on the clip's top edge, and row 9 spans -450 to -400.
            // The content is 500 high in a clip of 100, which leaves 400 to scroll.
            row.transform().SetLocalPosition({0, 25.0f - 50.0f * static_cast<float>(i), 0});
            rows[i] = &row.AddComponent<Widget>();
            rows[i]->SetSize(200, 50);
            row.AddComponent<BoxCollider>().size = {200, 50, 0};
            row.AddComponent<ScrollForwarder>();
        }
        auto count = [this](Panel*) { ++moves; };
        panel.onContentMoved.Add(Delegate<void(Panel*)>::FromFunction(count));
        engine.Step(Engine::DefaultStep);
    }

    // Grows as the content moves up, that is, as the list scrolls towards its last row.
    float ContentY() const { return list.transform().localPosition().y; }

    // A touch drag of dy pixels in steps, one per frame, then the release.
    void Swipe(float dy, int frames)
    {
        Vector2 p{640, 385}; // on row 0
        InputDriver::PressTouch(1, p);
        engine.Step(Engine::DefaultStep);
        for (int i = 0; i < frames; ++i)
        {
            // Spread evenly over the frames, so that the view measures a steady speed.
            p.y += dy / static_cast<float>(frames);
            InputDriver::MoveTouch(1, p);
            engine.Step(Engine::DefaultStep);
        }
        InputDriver::ReleaseTouch(1, p);
        engine.Step(Engine::DefaultStep);
    }
};
} // namespace

TEST_F(ScrollViewTest, MovingTheContentShiftsThePanelAndItsClipOffset)
{
    EXPECT_FALSE(view.isOutOfBounds());
    view.MoveBy({30, 40});
    EXPECT_EQ(list.transform().localPosition(), (Vector3{0, 40, 0})); // vertical only
    EXPECT_EQ(panel.clipOffset, (Vector2{0, -40}));
    EXPECT_EQ(moves, 1);
    // The clip stays put on the screen: the row that moved above it is no longer visible.
    EXPECT_TRUE(rows[0]->isVisible());
    // After the first 40 units the region was -90 to 10 and still showed 10 units of row 0. It is
    // now -100 to 0, which row 0 only touches.
    view.MoveBy({0, 10});
    EXPECT_FALSE(rows[0]->isVisible());
    EXPECT_TRUE(rows[1]->isVisible());
}

TEST_F(ScrollViewTest, ScrollFractionAlignsTheEdgesAndResetReturnsToTheStart)
{
    view.SetScrollFraction(0, 1);
    EXPECT_FLOAT_EQ(ContentY(), 400); // the last row's bottom on the clip's bottom
    EXPECT_TRUE(rows[9]->isVisible());
    // The region is now -450 to -350 and row 7 spans -350 to -300, so it touches the edge without
    // showing.
    EXPECT_FALSE(rows[7]->isVisible());
    view.ResetToStart();
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FALSE(view.isOutOfBounds());
}

TEST_F(ScrollViewTest, MomentumDecaysAfterAFlick)
{
    Swipe(120, 3); // 40 px a frame upwards
    EXPECT_FALSE(view.isDragging());
    const float released = ContentY();
    EXPECT_GT(released, 0);
    EXPECT_GE(view.momentum().magnitude(), 1);
    std::vector<float> steps;
    float last = released;
    // The frame limit ends the loop even if the momentum never dies down.
    for (int i = 0; i < 60 && view.momentum().magnitude() >= 1; ++i)
    {
        engine.Step(Engine::DefaultStep);
        steps.push_back(ContentY() - last);
        last = ContentY();
    }
    // Asserted, not just expected, because the lines below index the first three steps.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_GT(steps[0], steps[1]);
    EXPECT_GT(steps[1], steps[2]);
    EXPECT_LT(view.momentum().magnitude(), 1);
    EXPECT_FALSE(view.isOutOfBounds());
}

TEST_F(ScrollViewTest, TheSpringReturnsContentPulledPastItsStart)
{
    int rests = 0;
    auto rest = [&](ScrollView*) { ++rests; };
    view.onRest.Add(Delegate<void(ScrollView*)>::FromFunction(rest));
    Swipe(-90, 3); // pulled down past the top
    EXPECT_LT(ContentY(), 0);
    // A release out of bounds carries no momentum, so the spring has started by the time Swipe
    // returns.
    EXPECT_TRUE(view.isSpringing());
    float last = ContentY();
    for (int i = 0; i < 60 && view.isSpringing(); ++i)
    {
        engine.Step(Engine::DefaultStep);
        // The content comes nearer in each frame and never overshoots or stalls.
        EXPECT_GT(ContentY(), last);
        last = ContentY();
    }
    EXPECT_FLOAT_EQ(ContentY(), 0);
    // One onRest for the whole return, sent when the spring lands.
    EXPECT_EQ(rests, 1);
}

TEST_F(ScrollViewTest, ADraggedRowIsNotClickedAndADisabledForwarderDoesNotScroll)
{
    int clicks = 0;
    auto click = [&](GameObject*) { ++clicks; };
    EventHooks::For(rows[0]->gameObject()).onClick.Add(Delegate<void(GameObject*)>::FromFunction(click));
    Swipe(20, 2); // within the touch threshold and the row: a click, no scrolling
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    Swipe(120, 3);
    // The count stays at 1 because the scroll view marked the touch as a drag.
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(ContentY(), 0);
    // Stops the coasting left by the swipe, which would otherwise go on raising moves. The reset
    // may move the content itself, so the count is read after it.
    view.ResetToStart();

    const int before = moves;
    for (Widget* r : rows)
        r->GetComponent<ScrollForwarder>()->SetEnabled(false);
    Swipe(120, 3);
    EXPECT_EQ(moves, before);
}

TEST_F(ScrollViewTest, NoDragWhenTheContentFits)
{
    // Rows 0 and 1 remain, 100 units in all. That equals the clip's height, which still counts as
    // fitting.
    for (int i = 2; i < 10; ++i)
        rows[i]->gameObject().SetActive(false);
    view.noDragWhenFits = true;
    EXPECT_TRUE(view.contentFits());
    // The view refuses the press, so the drags that follow it have no effect.
    Swipe(120, 3);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}
} // namespace zev::ui
