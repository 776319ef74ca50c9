#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/multicast.h"

#include <cstdint>
#include <functional>

namespace zev::ui
{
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
class Grid : public Behaviour
{
public:
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int32_t maxPerLine = 0;
    bool hideInactive = true;
    GridSorting sorting = GridSorting::None;
    std::function<bool(const Transform&, const Transform&)> onCustomSort;
    Multicast<> onReposition;

    /// Lays out now.
    void Reposition();
    /// Lays out in this frame's UI refresh (phase 12).
    void RepositionLater();
    [[nodiscard]] bool isRepositionPending() const { return pending; }

    void Start() override;

private:
    friend class UiSystem;
    bool pending = false;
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
