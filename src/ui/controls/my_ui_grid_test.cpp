/*
 * Checks the grid's layout through real engine steps, and its moving scale rule by calling it
 * directly. Build makes a view, a grid and collider children, and the tests read the children's
 * local positions and scales back through X and Scale. The grid's first layout happens in Start,
 * so tests that need a finished layout step the engine once before they go on. A last test,
 * separate from the fixture, covers the panel's KeepInside, which the grid falls back on when it
 * has no scroll view.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "ui/controls/my_ui_grid.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
/// A grid in a horizontal scroll view; its children carry colliders of the given widths.
class MyUIGridTest : public ::testing::Test
{
protected:
    MyUIGrid& Build(const std::vector<float>& widths, bool horizontal = true)
    {
        GameObject& view = engine.CreateObject("view");
        // The view stays inactive until the whole tree is built, so the grid becomes active with
        // its parents and children in place.
        view.SetActive(false);
        // Without this block the grid finds no scroll view, and its line runs downwards.
        if (horizontal)
        {
            ui::Panel& panel = view.AddComponent<ui::Panel>();
            panel.clipping = ui::Clipping::Clip;
            panel.clipSize = {2000, 400};
            view.AddComponent<ui::ScrollView>().axes = ui::ScrollAxes::Horizontal;
        }
        GameObject& gridObject = engine.CreateObject("grid");
        gridObject.transform().SetParent(&view.transform());
        for (float w : widths)
        {
            GameObject& child = engine.CreateObject("item");
            child.transform().SetParent(&gridObject.transform());
            child.AddComponent<ui::BoxCollider>().size = {w, 40, 0};
            children.push_back(&child);
        }
        MyUIGrid& grid = gridObject.AddComponent<MyUIGrid>();
        view.SetActive(true);
        return grid;
    }

    [[nodiscard]] float X(size_t i) const { return children[i]->transform().localPosition().x; }
    [[nodiscard]] float Scale(size_t i) const { return children[i]->transform().localScale().x; }

    Engine engine;
    std::vector<GameObject*> children;
};

TEST_F(MyUIGridTest, WithoutACentreChildrenSitEdgeToEdgeWithTheGap)
{
    MyUIGrid& grid = Build({100, 60, 80});
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(grid.mStarted);
    EXPECT_FALSE(grid.enabled());  // it disables itself after each layout
    EXPECT_FLOAT_EQ(X(0) - 50, 0); // the first leading edge at the line's start
    // The centres are 50, 140 and 220: child 0 ends at 100 and child 1 starts at 110, then child 1
    // ends at 170 and child 2 starts at 180.
    EXPECT_FLOAT_EQ((X(1) - 30) - (X(0) + 50), 10);
    EXPECT_FLOAT_EQ((X(2) - 40) - (X(1) + 30), 10);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Scale(i), 1);
}

TEST_F(MyUIGridTest, AnInactiveChildStillCountsAndLeavesAnExtraGap)
{
    Build({100, 100, 100});
    children[1]->SetActive(false);
    engine.Step(Engine::DefaultStep);
    // Child 2 sits at 150 + 2 · 10 = 170, since its index still counts the hidden child, so it
    // starts at 120 while child 0 ends at 100.
    EXPECT_FLOAT_EQ((X(2) - 50) - (X(0) + 50), 20);
}

TEST_F(MyUIGridTest, TheCentreChildIsEnlargedAndTheOthersShrinkByDistance)
{
    MyUIGrid& grid = Build({100, 100, 100, 100, 100, 100});
    engine.Step(Engine::DefaultStep);
    grid.Reposition(children[3], false);
    // Child 0 is three steps from the centre, so its scale is 0.9 squared; the direct neighbours
    // keep startScale.
    const float expected[] = {0.81f, 0.9f, 1, 2, 1, 0.9f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(Scale(i), expected[i], 1e-5) << i;
    // Scaled extents edge to edge: the centre child is 200 wide.
    EXPECT_FLOAT_EQ((X(3) - 100) - (X(2) + 50), 10);
}

TEST_F(MyUIGridTest, TheRestingShiftMovesChildrenAcrossByTheirStepsFromTheCentre)
{
    MyUIGrid& grid = Build({100, 100, 100});
    engine.Step(Engine::DefaultStep);
    // dis is measured before the layout moves the centre child.
    const float dis = children[1]->transform().position().x - grid.CalcPanelCenter().x;
    grid.Reposition(children[1], false);
    // o = dis·posDelta/size − w·centerScale/2 + posDelta·|i − c|, plus half the scaled height.
    const float base = dis * 50 / 110 - 40 * 2 * 0.5f;
    // The centre child's half height of 40 cancels the -40 in base, which leaves only the part
    // that comes from dis.
    EXPECT_NEAR(children[1]->transform().localPosition().y, base + 2 * 40 * 0.5f, 1e-3);
    EXPECT_NEAR(children[0]->transform().localPosition().y, base + 50 + 1 * 40 * 0.5f, 1e-3);
}

TEST_F(MyUIGridTest, TheMovingRuleKeepsTheEndChildLargeAndBlendsItsNeighbour)
{
    MyUIGrid& grid = Build({100});
    // Both end children are pulled outwards by more than 1, so they keep centerScale instead of
    // blending.
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(0, 0, 5, 5, 110), 2);
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(4, 4, 5, -5, 110), 2);
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(2, 2, 5, 55, 110), 1.5f);
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(1, 2, 5, 55, 110), 1.5f);
    // One step after the centre with a negative distance: 1 + 22 / 110 = 1.2.
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(3, 2, 5, -22, 110), 1.2f);
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(4, 2, 5, 55, 110), 0.9f); // the resting rule
    EXPECT_FLOAT_EQ(grid.CalcMovingScale(3, -1, 5, 55, 110), 1);
}

TEST_F(MyUIGridTest, WithoutAHorizontalScrollViewTheLineRunsDownwards)
{
    Build({100, 100}, false);
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(children[0]->transform().localPosition().y, -20);
    // Each collider is 40 high, so the centres lie 40 plus the gap of 10 apart.
    EXPECT_FLOAT_EQ(children[1]->transform().localPosition().y, -20 - 40 - 10);
    EXPECT_FLOAT_EQ(children[1]->transform().localPosition().x, 0);
}

TEST_F(MyUIGridTest, ALayoutBeforeStartIsDeferredAndRepositionNowRunsTheNextStep)
{
    MyUIGrid& grid = Build({100, 100});
    // No step has run yet, so Start has not happened: the call only sets the flag and the child
    // stays at 0.
    grid.Reposition(nullptr, false);
    EXPECT_TRUE(grid.mReposition);
    EXPECT_FLOAT_EQ(X(0), 0);
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(X(0), 50);
    // Moved off its place so that the 50 checked below can only come from a second layout.
    children[0]->transform().SetLocalPosition({});
    grid.SetRepositionNow(true);
    EXPECT_TRUE(grid.enabled());
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(X(0), 50);
    EXPECT_FALSE(grid.enabled());
}

TEST(PanelKeepInsideTest, AnObjectMovesByTheUnionOfItsWidgets)
{
    Engine engine;
    GameObject& view = engine.CreateObject("view");
    ui::Panel& panel = view.AddComponent<ui::Panel>();
    panel.clipping = ui::Clipping::ConstrainOnly;
    panel.clipSize = {400, 400};
    GameObject& content = engine.CreateObject("content");
    content.transform().SetParent(&view.transform());
    for (float x : {150.0f, 250.0f})
    {
        GameObject& part = engine.CreateObject("part");
        part.transform().SetParent(&content.transform());
        part.transform().SetLocalPosition({x, 0, 0});
        part.AddComponent<ui::Sprite>().SetSize(100, 100);
    }
    // The parts together span 100 to 300 and the clip area ends at 200. The second call returns
    // false because nothing is left to move.
    EXPECT_TRUE(panel.KeepInside(content));
    EXPECT_FLOAT_EQ(content.transform().localPosition().x, -100); // the right edge 300 back to 200
    EXPECT_FALSE(panel.KeepInside(content));
}
} // namespace
} // namespace zev
