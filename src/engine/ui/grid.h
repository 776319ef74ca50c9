#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/multicast.h"

#include <cstdint>
#include <functional>

namespace zev::ui
{
class Panel;
class ScrollView;

enum class Arrangement : uint8_t
{
    Horizontal, ///< rows of maxPerLine
    Vertical,   ///< columns of maxPerLine
};

enum class GridSorting : uint8_t
{
    None,       ///< sibling order
    Alphabetic, ///< by name, ordinal
    Horizontal, ///< by local x
    Vertical,   ///< by local y, top first
    Custom,     ///< by onCustomSort
};

/// Lays its children out in cells: child i of the (filtered, sorted) children goes to
/// ((i mod m)·cellWidth, −(i div m)·cellHeight), axes swapped when Vertical; m = 0 is one line.
/// With centerLines each line of m cells is centred on the grid's origin across the lines:
/// x shifted by (1 − m)·cellWidth/2 (Horizontal), y by (m − 1)·cellHeight/2 (Vertical).
class Grid : public Behaviour
{
public:
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int32_t maxPerLine = 0;
    bool hideInactive = true;
    /// Set by list templates, so that a layout matches where the recycling list puts its rows.
    bool centerLines = false;
    GridSorting sorting = GridSorting::None;
    std::function<bool(const Transform&, const Transform&)> onCustomSort;
    Multicast<> onReposition;

    /// Cells per line: maxPerLine, or 1 when it is 0 (or less).
    [[nodiscard]] int32_t lineCapacity() const { return maxPerLine > 0 ? maxPerLine : 1; }
    /// The panel on this object or its nearest ancestor (inactive ones included); looked up once,
    /// on the first call of panel() or scrollView(). Null when there is none.
    [[nodiscard]] Panel* panel();
    /// The scroll view on this object or its nearest ancestor, looked up with the panel.
    [[nodiscard]] ScrollView* scrollView();

    /// Lays out now.
    void Reposition();
    /// Lays out in this frame's UI refresh (phase 12).
    void RepositionLater();
    [[nodiscard]] bool isRepositionPending() const { return pending; }

    void Start() override;

private:
    friend class UiSystem;
    void FindAncestors();

    bool pending = false;
    bool ancestorsFound = false;
    Handle<Panel> panelValue;
    Handle<ScrollView> scrollViewValue;
};

/// Lays its children out in rows of `columns` cells; each row is as tall as its tallest child and
/// each column as wide as its widest (sizes from the children's widgets), with padding around cells.
class Table : public Behaviour
{
public:
    int32_t columns = 0; ///< 0: one row
    Vector2 padding;
    bool hideInactive = true;
    Multicast<> onReposition;

    void Reposition();
    void RepositionLater();
    [[nodiscard]] bool isRepositionPending() const { return pending; }

    void Start() override;

private:
    friend class UiSystem;
    bool pending = false;
};
} // namespace zev::ui
