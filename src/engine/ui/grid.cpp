/*
 * Arranges the children of a Grid in equal cells and those of a Table in rows and columns sized by
 * their widgets. Both take the children from one filter, write only local x and y, and notify
 * onReposition once the positions are set. A layout runs at once through Reposition, which Start
 * also calls, or is handed to the UI system by RepositionLater, where the pending flag folds
 * repeated requests into one.
 */
#include "engine/ui/grid.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

#include <algorithm>
#include <vector>

namespace zev::ui
{
namespace
{
// Tests the child's own active flag, so an inactive ancestor doesn't empty the layout. The result
// is a separate list, and sorting it leaves the sibling order alone.
std::vector<Transform*> LaidOutChildren(const Transform& parent, bool hideInactive)
{
    std::vector<Transform*> list;
    for (Transform* child : parent.children())
        if (!hideInactive || child->gameObject().activeSelf())
            list.push_back(child);
    return list;
}
} // namespace

void Grid::Reposition()
{
    // Cleared first, so that a listener or comparator that calls RepositionLater during this
    // layout can queue another one.
    pending = false;
    auto list = LaidOutChildren(transform(), hideInactive);
    switch (sorting)
    {
    case GridSorting::None:
        break;
    case GridSorting::Alphabetic:
        // Stable, so children with equal names keep their sibling order. Names compare character
        // by character: "Item10" comes before "Item2".
        std::stable_sort(list.begin(), list.end(),
                         [](const Transform* a, const Transform* b)
                         { return a->gameObject().name < b->gameObject().name; });
        break;
    case GridSorting::Horizontal:
        std::stable_sort(list.begin(), list.end(),
                         [](const Transform* a, const Transform* b)
                         { return a->localPosition().x < b->localPosition().x; });
        break;
    case GridSorting::Vertical:
        std::stable_sort(list.begin(), list.end(),
                         [](const Transform* a, const Transform* b)
                         { return a->localPosition().y > b->localPosition().y; });
        break;
    case GridSorting::Custom:
        // Without a comparator the sibling order stays. A comparator must be a strict ordering, as
        // std::stable_sort requires: false for equal children.
        if (onCustomSort)
            std::stable_sort(list.begin(), list.end(),
                             [this](const Transform* a, const Transform* b) { return onCustomSort(*a, *b); });
        break;
    }
    float shiftX = 0;
    float shiftY = 0;
    // Uses the full line length, so a partly filled line isn't centred by itself. With 3 cells of
    // width 200 the shift is -200 and the cells lie at -200, 0 and 200.
    if (centerLines && maxPerLine > 0)
    {
        if (arrangement == Arrangement::Horizontal)
            shiftX = static_cast<float>(1 - maxPerLine) * cellWidth * 0.5f;
        else
            shiftY = static_cast<float>(maxPerLine - 1) * cellHeight * 0.5f;
    }
    for (size_t i = 0; i < list.size(); ++i)
    {
        const auto index = static_cast<int32_t>(i);
        // With 3 per line, index 7 gives along 1 and across 2. The check also keeps a zero
        // maxPerLine out of the division.
        const int32_t along = maxPerLine > 0 ? index % maxPerLine : index;
        const int32_t across = maxPerLine > 0 ? index / maxPerLine : 0;
        const float z = list[i]->localPosition().z;
        if (arrangement == Arrangement::Horizontal)
            list[i]->SetLocalPosition(
                {static_cast<float>(along) * cellWidth + shiftX, -static_cast<float>(across) * cellHeight, z});
        else
            list[i]->SetLocalPosition(
                {static_cast<float>(across) * cellWidth, shiftY - static_cast<float>(along) * cellHeight, z});
    }
    onReposition();
}

Panel* Grid::panel()
{
    FindAncestors();
    return panelValue.Get();
}

ScrollView* Grid::scrollView()
{
    FindAncestors();
    return scrollViewValue.Get();
}

void Grid::FindAncestors()
{
    if (ancestorsFound)
        return;
    // Set before the search, so a missing ancestor is remembered too; moving the grid to another
    // parent later doesn't repeat the lookup.
    ancestorsFound = true;
    if (Panel* p = GetComponentInParent<Panel>(true))
        panelValue = Handle<Panel>(*p);
    if (ScrollView* v = GetComponentInParent<ScrollView>(true))
        scrollViewValue = Handle<ScrollView>(*v);
}

void Grid::RepositionLater()
{
    if (!pending)
    {
        pending = true;
        UiSystem::For(gameObject().world().engine()).RequestLayout(*this);
    }
}

void Grid::Start()
{
    Reposition();
}

void Table::Reposition()
{
    pending = false;
    const auto list = LaidOutChildren(transform(), hideInactive);
    // At least one column even without children, because the row count divides by it. Seven
    // children in 3 columns make (7 + 2) / 3 = 3 rows.
    const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(list.size(), 1);
    const size_t rows = (list.size() + cols - 1) / cols;
    std::vector<float> widths(cols, 0);
    std::vector<float> heights(rows, 0);
    std::vector<Rect> rects(list.size());
    for (size_t i = 0; i < list.size(); ++i)
    {
        // A child without a widget keeps the default Rect.
        if (const auto* w = list[i]->gameObject().GetComponent<Widget>())
            rects[i] = w->localRect();
        widths[i % cols] = std::max(widths[i % cols], rects[i].width());
        heights[i / cols] = std::max(heights[i / cols], rects[i].height());
    }
    float y = -padding.y;
    for (size_t r = 0; r < rows; ++r)
    {
        float x = padding.x;
        for (size_t c = 0; c < cols && r * cols + c < list.size(); ++c)
        {
            // Subtracting the rect's edge allows for any pivot: with x at 10 and a rect from -50
            // to 50, the child goes to 60.
            const size_t i = r * cols + c;
            // The cell's top-left corner holds the child's rect's top-left corner.
            list[i]->SetLocalPosition({x - rects[i].xMin, y - rects[i].yMax, list[i]->localPosition().z});
            // Padding counts on both sides of a cell, so neighbours are two paddings apart and the
            // outer edge has one.
            x += widths[c] + 2 * padding.x;
        }
        y -= heights[r] + 2 * padding.y;
    }
    onReposition();
}

void Table::RepositionLater()
{
    if (!pending)
    {
        pending = true;
        UiSystem::For(gameObject().world().engine()).RequestLayout(*this);
    }
}

void Table::Start()
{
    Reposition();
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::Arrangement, "Horizontal", "Vertical")
ZEV_UI_ENUM_NAMES(zev::ui::GridSorting, "None", "Alphabetic", "Horizontal", "Vertical", "Custom")

namespace zev::ui
{
// The comparator isn't a property, so a grid set to Custom through its properties keeps sibling
// order until code assigns onCustomSort.
ZEV_REGISTER_TYPE_AS(Grid, "ui.Grid")
    .Property("arrangement", &Grid::arrangement)
    .Property("cellWidth", &Grid::cellWidth)
    .Property("cellHeight", &Grid::cellHeight)
    .Property("maxPerLine", &Grid::maxPerLine)
    .Property("hideInactive", &Grid::hideInactive)
    .Property("centerLines", &Grid::centerLines)
    .Property("sorting", &Grid::sorting);
ZEV_REGISTER_TYPE_AS(Table, "ui.Table")
    .Property("columns", &Table::columns)
    .Property("padding", &Table::padding)
    .Property("hideInactive", &Table::hideInactive);
} // namespace zev::ui
