/*
 * Checks a Grid by building small object trees in a fresh Engine and reading back its line
 * capacity, the panel and scroll view found above it, and the local positions Reposition gives its
 * children. Cells are read by child index, so the order of the Child calls decides which cell an
 * expectation means. The layout tests set the grid's fields and attach the cells before they call
 * Reposition.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

namespace zev::ui
{
namespace
{
GameObject& Child(Engine& engine, GameObject& parent, const char* name)
{
    GameObject& object = engine.CreateObject(name);
    object.transform().SetParent(&parent.transform(), false);
    return object;
}

TEST(GridTest, LineCapacityIsMaxPerLineOrOneForASingleLine)
{
    Engine engine;
    auto& grid = engine.CreateObject("grid").AddComponent<Grid>();
    EXPECT_EQ(grid.lineCapacity(), 1);
    grid.maxPerLine = 4;
    EXPECT_EQ(grid.lineCapacity(), 4);
}

TEST(GridTest, FindsPanelAndScrollViewOnTheNearestAncestorOnFirstUse)
{
    Engine engine;
    GameObject& outer = engine.CreateObject("outer");
    outer.AddComponent<Panel>();
    GameObject& view = Child(engine, outer, "view");
    auto& panel = view.AddComponent<Panel>();
    auto& scroll = view.AddComponent<ScrollView>();
    GameObject& middle = Child(engine, view, "middle");
    // An inactive object between the grid and the panel must not stop the search.
    middle.SetActive(false);
    GameObject& holder = Child(engine, middle, "holder");
    auto& grid = holder.AddComponent<Grid>();

    // outer carries a Panel too, so this fails if the search runs past the nearest one.
    EXPECT_EQ(grid.panel(), &panel);
    EXPECT_EQ(grid.scrollView(), &scroll);
    // Found once: moving the grid elsewhere keeps what the first use found.
    holder.transform().SetParent(&outer.transform(), false);
    // A new search from here would reach outer's panel, so the old answer shows that the first
    // result was kept.
    EXPECT_EQ(grid.panel(), &panel);
}

TEST(GridTest, WithoutAncestorsPanelAndScrollViewAreNull)
{
    Engine engine;
    auto& grid = engine.CreateObject("grid").AddComponent<Grid>();
    EXPECT_EQ(grid.panel(), nullptr);
    EXPECT_EQ(grid.scrollView(), nullptr);
}

TEST(GridTest, CentredLinesShiftEveryCellAcrossTheLines)
{
    struct Case
    {
        Arrangement arrangement;
        bool centre;
        Vector3 second; // child 1
        Vector3 fifth;  // child 4: the second line's first cell
    };
    // With four 100 by 50 cells to a line, centring shifts by half the distance between a full
    // line's first and last cell: 3 * 100 / 2 = 150 to the left, or 3 * 50 / 2 = 75 up. Child 1
    // goes from 100 to -50. Child 4 is alone on its line but still gets the full line's shift,
    // from 0 to -150.
    const Case cases[] = {
        {Arrangement::Horizontal, false, {100, 0, 0}, {0, -50, 0}},
        {Arrangement::Horizontal, true, {-50, 0, 0}, {-150, -50, 0}},
        {Arrangement::Vertical, false, {0, -50, 0}, {100, 0, 0}},
        {Arrangement::Vertical, true, {0, 25, 0}, {100, 75, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.arrangement) * 2 + c.centre);
        Engine engine;
        GameObject& holder = engine.CreateObject("grid");
        auto& grid = holder.AddComponent<Grid>();
        grid.arrangement = c.arrangement;
        grid.cellWidth = 100;
        grid.cellHeight = 50;
        grid.maxPerLine = 4;
        grid.centerLines = c.centre;
        for (int i = 0; i < 5; ++i)
            Child(engine, holder, "cell");
        grid.Reposition();
        EXPECT_EQ(holder.transform().GetChild(1)->localPosition(), c.second);
        EXPECT_EQ(holder.transform().GetChild(4)->localPosition(), c.fifth);
    }
}

// maxPerLine keeps its default, where lineCapacity is 1, so the shift is (1 - 1) * 100 / 2 = 0
// although two cells stand in the row.
TEST(GridTest, CentredSingleLineIsNotShifted)
{
    Engine engine;
    GameObject& holder = engine.CreateObject("grid");
    auto& grid = holder.AddComponent<Grid>();
    grid.cellWidth = 100;
    grid.centerLines = true;
    Child(engine, holder, "a");
    Child(engine, holder, "b");
    grid.Reposition();
    EXPECT_EQ(holder.transform().GetChild(1)->localPosition(), (Vector3{100, 0, 0}));
}
} // namespace
} // namespace zev::ui
