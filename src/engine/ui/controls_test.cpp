/*
 * Exercises the layout, progress, slider and text input controls through a real engine, with a
 * fresh one for each test. A test builds a small object tree, sets the control's fields, then
 * calls the control directly or steps the engine so that queued input and deferred layout take
 * effect. Where start-up order matters, the object stays inactive until its references are wired.
 * Handlers count notifications in locals captured by reference.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::ui
{
namespace
{
class ControlsTest : public ::testing::Test
{
protected:
    Engine engine;

    GameObject& Child(GameObject& parent, const std::string& name)
    {
        GameObject& go = engine.CreateObject(name);
        go.transform().SetParent(&parent.transform(), false);
        return go;
    }
};
} // namespace

TEST_F(ControlsTest, GridPlacesFilteredChildrenInCells)
{
    GameObject& go = engine.CreateObject("grid");
    auto& grid = go.AddComponent<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    std::vector<GameObject*> cells;
    // Creation order is the unsorted layout order. "hidden" stands before "b", so b's position
    // shows that an inactive child takes no cell.
    for (const char* name : {"c", "a", "hidden", "b"})
        cells.push_back(&Child(go, name));
    cells[2]->SetActive(false);

    grid.Reposition();
    // With two cells per line, c and a fill the first row at x 0 and 100; b comes third and wraps
    // to the next row, one cell height down at y = -50.
    EXPECT_EQ(cells[0]->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(cells[1]->transform().localPosition(), (Vector3{100, 0, 0}));
    EXPECT_EQ(cells[3]->transform().localPosition(), (Vector3{0, -50, 0}));

    // Vertical fills a column before moving sideways: a at y 0, b at -50, then c wraps to x = 100.
    // Sorting by name undoes the creation order c, a, b.
    grid.arrangement = Arrangement::Vertical;
    grid.sorting = GridSorting::Alphabetic;
    grid.Reposition();
    EXPECT_EQ(cells[1]->transform().localPosition(), (Vector3{0, 0, 0}));   // a
    EXPECT_EQ(cells[3]->transform().localPosition(), (Vector3{0, -50, 0})); // b
    EXPECT_EQ(cells[0]->transform().localPosition(), (Vector3{100, 0, 0})); // c
}

TEST_F(ControlsTest, RepositionLaterWaitsForTheUiRefresh)
{
    GameObject& go = engine.CreateObject("grid");
    auto& grid = go.AddComponent<Grid>();
    grid.cellWidth = 10;
    engine.Step(Engine::DefaultStep); // Start lays out once
    GameObject& late = Child(go, "late");
    // An x of 99 is off the layout's 10-unit grid, so it shows whether the layout has run yet.
    late.transform().SetLocalPosition({99, 0, 0});
    Child(go, "later");
    grid.RepositionLater();
    EXPECT_FLOAT_EQ(late.transform().localPosition().x, 99);
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(late.transform().localPosition().x, 0);
    EXPECT_FALSE(grid.isRepositionPending());
}

TEST_F(ControlsTest, TableSizesEachRowToItsTallestChild)
{
    GameObject& go = engine.CreateObject("table");
    auto& table = go.AddComponent<Table>();
    table.columns = 2;
    const int sizes[][2] = {{40, 20}, {60, 30}, {50, 10}};
    std::vector<Widget*> cells;
    for (const auto& s : sizes)
    {
        auto& w = Child(go, "cell").AddComponent<Widget>();
        w.SetSize(s[0], s[1]);
        w.pivot = Pivot::TopLeft;
        cells.push_back(&w);
    }
    // Column 0 holds widths 40 and 50, so column 1 starts at x = 50. Row 0 holds heights 20 and
    // 30, so row 1 starts at y = -30.
    table.Reposition();
    EXPECT_EQ(cells[1]->transform().localPosition(), (Vector3{50, 0, 0}));  // after the widest of column 0
    EXPECT_EQ(cells[2]->transform().localPosition(), (Vector3{0, -30, 0})); // below the tallest of row 0
}

TEST_F(ControlsTest, ProgressBarClampsSnapsHalfToEvenAndNotifiesRealChanges)
{
    GameObject& go = engine.CreateObject("bar");
    auto& fg = Child(go, "fg").AddComponent<Sprite>();
    fg.type = SpriteType::Filled;
    auto& bar = go.AddComponent<ProgressBar>();
    bar.foreground = fg;
    int changes = 0;
    auto count = [&](ProgressBar*) { ++changes; };
    bar.onChange.Add(Delegate<void(ProgressBar*)>::FromFunction(count));

    bar.SetValue(2);
    EXPECT_EQ(changes, 0); // still 1
    bar.SetValue(-1);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    EXPECT_FLOAT_EQ(fg.fillAmount(), 0);
    // Five steps leave four intervals, so the stops lie 0.25 apart. Later 0.1 is 0.4 of an
    // interval and falls to 0, while 0.3 is 1.2 intervals and falls to 0.25.
    bar.numberOfSteps = 5;
    EXPECT_FLOAT_EQ(bar.Snap(0.375f), 0.5f); // 1.5 steps rounds to 2
    EXPECT_FLOAT_EQ(bar.Snap(0.625f), 0.5f); // 2.5 steps rounds to 2
    EXPECT_FLOAT_EQ(bar.Snap(0.875f), 1.0f); // 3.5 steps rounds to 4
    bar.SetValue(0.1f);
    EXPECT_EQ(changes, 1); // 0 stays 0
    bar.SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, SliderFollowsTheTouchAlongItsForeground)
{
    GameObject& go = engine.CreateObject("slider");
    go.SetActive(false); // wired before it wakes, as a template would be
    go.AddComponent<BoxCollider>().size = {200, 40, 0};
    auto& fg = Child(go, "fg").AddComponent<Widget>();
    fg.SetSize(200, 20);
    // A left pivot at x = -100 with width 200 makes the foreground span -100 to 100, centred on
    // the slider.
    fg.pivot = Pivot::Left;
    fg.transform().SetLocalPosition({-100, 0, 0});
    auto& slider = go.AddComponent<Slider>();
    slider.foreground = fg;
    go.SetActive(true);
    int ends = 0;
    auto end = [&](ProgressBar*) { ++ends; };
    slider.onDragEnd.Add(Delegate<void(ProgressBar*)>::FromFunction(end));

    (void)UiSystem::For(engine); // made before the touches it takes
    // The test takes (640, 360) as the screen's centre. The press is thus at x = -50, which is 50
    // of 200 units from the left end: 0.25.
    InputDriver::PressTouch(0, {640 - 50, 360}); // a quarter of the way
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(fg.width(), 50);
    // Both inputs are handled in order within one step. The finger travels 100 pixels, past the 40
    // pixel drag threshold, and ends 150 of 200 units along, which gives 0.75 and one drag end.
    InputDriver::MoveTouch(0, {640 + 50, 360});
    InputDriver::ReleaseTouch(0, {640 + 50, 360});
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ControlsTest, InputValidatesCutsAtUtf16UnitsAndMasksPasswords)
{
    GameObject& go = engine.CreateObject("input");
    go.SetActive(false);
    auto& label = Child(go, "label").AddComponent<Label>();
    auto& input = go.AddComponent<Input>();
    input.label = label;
    input.placeholder = "name";
    input.maxLength = 4;
    int changes = 0;
    int submits = 0;
    auto change = [&](Input*) { ++changes; };
    auto submit = [&](Input*) { ++submits; };
    input.onChange.Add(Delegate<void(Input*)>::FromFunction(change));
    input.onSubmit.Add(Delegate<void(Input*)>::FromFunction(submit));

    go.SetActive(true);
    EXPECT_EQ(label.text(), "name");
    std::string typed;
    auto onInput = [&](GameObject*, std::string t) { typed += t; };
    EventHooks::For(go).onInput.Add(Delegate<void(GameObject*, std::string)>::FromFunction(onInput));
    // With a limit of four units, "a" takes one and the emoji two, which leaves room for "b" but
    // not "c". The input event still carries the whole typed text.
    input.TypeText("a\xF0\x9F\x98\x80"
                   "bc"); // the emoji takes two units
    EXPECT_EQ(input.value(), "a\xF0\x9F\x98\x80"
                             "b");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(typed, "a\xF0\x9F\x98\x80"
                     "bc");
    input.inputType = InputType::Password;
    input.SetValue("xyz");
    EXPECT_EQ(label.text(), "***");

    input.validation = Validation::Integer;
    // The letter and the second minus are dropped while the leading minus stays; the result "-123"
    // just fits the limit of four.
    input.SetValue("-1a2-3");
    EXPECT_EQ(input.value(), "-123");

    EventSystem& events = UiSystem::For(engine).events();
    // Keys go to the selected object, so the selection has to be made before the step. Backspace
    // then removes the 3 and Return submits, in that order.
    events.SetSelected(&go);
    InputDriver::KeyDown(KeyCode::Backspace);
    InputDriver::KeyDown(KeyCode::Return);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(input.value(), "-12");
    EXPECT_EQ(submits, 1);
}
} // namespace zev::ui
