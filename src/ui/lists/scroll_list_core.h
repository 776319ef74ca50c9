#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/ui/ui_self_tween.h"

#include <cstdint>
#include <vector>

namespace zev
{
class GameObject;

namespace ui
{
class Grid;
class Panel;
class ScrollView;
} // namespace ui

/// The counting and recycling of a recycling list, on value indices: which rows exist, which
/// value index each shows, where it sits, and which row moves on a drag. ZevScrollList<T> adds the
/// values and their binding. The list's object holds, among its descendants, one grid below a
/// panel and a scroll view; rows are object-cache instances kept as the grid's children.
///
/// Lifecycle: created empty; every UpdateList rebuilds the rows (reusing child k as row k); each
/// content move of the panel runs OnDrag, which does at most one recycling step. Main thread only.
class ScrollListCore : public Behaviour
{
public:
    enum class DragDirect : int32_t
    {
        Forward = 0,
        Back = 1,
        None = 2,
    };

    Handle<ui::Grid> grid;
    /// The rows in display order: items[k] shows value startIndex + k.
    std::vector<Handle<GameObject>> items;
    int32_t startIndex = 0;
    int32_t startShow = 0;
    int32_t count = 0;
    int32_t cnt = 0;
    int32_t normalCnt = 0;
    int32_t staggerCnt = 0;
    int32_t hideCount = 0;
    bool slideIn = false;
    bool dragEnable = false;

    static constexpr float SlideStep = 0.15f; ///< seconds of game time between rows sliding in

    /// The first grid among the descendants, inactive ones included.
    virtual void ZevInit();
    virtual void InitUpdateList() {}
    virtual Text TemplateName() const { return Text(""); }
    virtual bool AddEmptyIfNotFull() const { return false; }
    /// The row component every row carries (the ItemType): found on the row, or added. The base
    /// asks for any behaviour and adds a plain one.
    virtual Component& EnsureItem(GameObject& row);

    /// The scroll view back to its start (not taken as a drag), then the grid's layout (inactive
    /// rows skipped).
    void Reposition();
    /// Detaches and destroys every child of the grid; empties items.
    void Clear();
    [[nodiscard]] std::vector<Handle<GameObject>> ZevItems() const { return items; }
    /// Activates the row when it is not active in the hierarchy, then whether any widget of it
    /// (inactive ones included) is visible in the grid's panel.
    bool IsVisible(const Handle<GameObject>& row);
    /// The on-move step of the panel's content.
    void OnDrag();
    void OnContentMoved(ui::Panel* panel);
    /// Rebuilds the rows around the value index without touching the data.
    void UpdatePosition(int32_t index);
    /// The row's position in items, or −1.
    [[nodiscard]] int32_t RowIndexOf(const GameObject* row) const;
    /// C: the grid's line capacity (1 without a grid).
    [[nodiscard]] int32_t LineCapacity() const;
    [[nodiscard]] bool IsMultiLine() const;
    /// Whether the rows scroll along x.
    [[nodiscard]] bool ScrollsHorizontally() const;

    int32_t ZevCalcRows();
    int32_t CalcCount();
    void ResetStart(int32_t index);
    void Move();
    void ClearRedundant(int32_t keep);
    void CheckHide();
    DragDirect CheckDirect();
    void MoveForward();
    void MoveBack();
    bool canTween() const;
    Routine doTween();
    /// The side the rows slide in from: down for a vertical arrangement, right otherwise.
    [[nodiscard]] ui::UISelfTween::DeparturePos getDirection() const;

protected:
    /// The value count L, 0 before the first UpdateList.
    [[nodiscard]] virtual int32_t DataLength() const = 0;
    /// Binds value index i to a row (ZevBindValue of that value).
    virtual void BindIndex(int32_t dataIndex, GameObject& row) = 0;
    /// UpdateValue of value index i as row k.
    virtual void UpdateValueAt(int32_t dataIndex, int32_t k, bool show) = 0;

    /// Grid, panel, scroll view and cell size are there; otherwise one error naming the object.
    [[nodiscard]] bool IsReady();
    /// The view extent over the cell extent along the scroll axis, to the nearest (half to even).
    [[nodiscard]] int32_t ViewLinesRounded();
    /// Steps 1 and 2 of the array form of UpdateList, before the data is replaced.
    void BeginUpdate(bool slideIn);
    /// The rest of it, after the data is replaced.
    void FinishUpdate(int32_t index);
    /// Step E up to the binding: the row at k, placed and appended to items; null when it could
    /// not be created.
    GameObject* PlaceRow(int32_t k);
    /// Step E after the binding.
    static void ShowRow(GameObject& row, bool show);
    void RepositionIfActive();

private:
    [[nodiscard]] double ViewOverCell();
    void MoveRow(GameObject& row, int32_t lines) const;

    bool faultLogged = false;
    bool resetting = false; // Reposition is returning the content to its start
};
} // namespace zev
