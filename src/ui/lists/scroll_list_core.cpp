/*
 * Shows a long run of values through a small set of row objects, moving rows from one end to the
 * other as the content is dragged. A refill runs BeginUpdate, replaces the data, then runs
 * FinishUpdate, which sizes the window; UpdatePosition chooses its start and builds the rows. On a
 * drag the panel's move event reaches OnDrag, where CheckDirect decides whether a line has left or
 * entered the view and MoveForward or MoveBack recycles it. All of this rests on items[k] showing
 * value startIndex + k, with startShow marking the first value taken to be in view.
 */
#include "ui/lists/scroll_list_core.h"

#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/game_object.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "resources/object_cache.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <algorithm>
#include <cmath>

namespace zev
{
namespace
{
// Keeps a corrupt cell or view size from asking for billions of rows.
constexpr double MaxViewLines = 1 << 16;
} // namespace

void ScrollListCore::ZevInit()
{
    ui::Grid* found = gameObject().GetComponentInChildren<ui::Grid>(true);
    grid = found ? Handle<ui::Grid>(*found) : Handle<ui::Grid>();
}

Component& ScrollListCore::EnsureItem(GameObject& row)
{
    if (Behaviour* item = row.GetComponent<Behaviour>())
        return *item;
    return row.AddComponent<Behaviour>();
}

int32_t ScrollListCore::LineCapacity() const
{
    const ui::Grid* g = grid.Get();
    return g ? g->lineCapacity() : 1;
}

bool ScrollListCore::IsMultiLine() const
{
    const ui::Grid* g = grid.Get();
    return g && g->maxPerLine > 0;
}

bool ScrollListCore::ScrollsHorizontally() const
{
    const ui::Grid* g = grid.Get();
    if (!g)
        return false;
    // A capped vertical grid fills a column and then starts the next one beside it, so it grows
    // along x; an uncapped vertical grid is one column and grows along y. Horizontal grids are the
    // reverse.
    const bool vertical = g->arrangement == ui::Arrangement::Vertical;
    return IsMultiLine() ? vertical : !vertical;
}

// The checks run in dependency order, since the later ones dereference the grid. The flag is never
// cleared, so a list logs one such error at most, even if something else is missing later.
bool ScrollListCore::IsReady()
{
    ui::Grid* g = grid.Get();
    const char* missing = nullptr;
    if (!g)
        missing = "no grid among its descendants";
    else if (!g->panel())
        missing = "no panel on or above its grid";
    else if (!g->scrollView())
        missing = "no scroll view on or above its grid";
    else if ((ScrollsHorizontally() ? g->cellWidth : g->cellHeight) <= 0)
        missing = "a grid without a positive cell size";
    if (!missing)
        return true;
    if (!faultLogged)
        LogError("ZevScrollList: " + gameObject().name + " has " + missing + "; it shows no rows");
    faultLogged = true;
    return false;
}

double ScrollListCore::ViewOverCell()
{
    // Callers check IsReady first: the grid and panel are dereferenced here, and the positive cell
    // size it demands keeps the division valid.
    ui::Grid& g = *grid;
    const ui::Panel& p = *g.panel();
    const bool across = ScrollsHorizontally();
    const double view = across ? p.clipSize.x : p.clipSize.y;
    const double cell = across ? g.cellWidth : g.cellHeight;
    return std::clamp(view / cell, 0.0, MaxViewLines);
}

int32_t ScrollListCore::ViewLinesRounded()
{
    return IsReady() ? static_cast<int32_t>(RoundHalfEven(ViewOverCell())) : 0;
}

int32_t ScrollListCore::ZevCalcRows()
{
    // Rounded up so that a partly visible line counts: a view of 250 over cells of 100 gives 3
    // here, while ViewLinesRounded gives 2.
    cnt = IsReady() ? static_cast<int32_t>(std::ceil(ViewOverCell())) : 0;
    normalCnt = cnt * LineCapacity();
    return cnt;
}

int32_t ScrollListCore::CalcCount()
{
    // Two lines more than the view holds, so there is a spare to recycle while the view stays
    // filled. With 4 lines of 3 and 50 values that is 18 rows; with 10 values it is 10. Reads cnt,
    // so ZevCalcRows has to run before it.
    const int32_t lines = cnt + 2;
    return std::min(DataLength(), IsMultiLine() ? LineCapacity() * lines : lines);
}

void ScrollListCore::BeginUpdate(bool slide)
{
    slideIn = slide;
    if (IsReady())
    {
        // The old rows are destroyed, not reused, because doTween leaves a UISelfTween on them and
        // canTween refuses a list that has one.
        if (!IsMultiLine() && slideIn)
        {
            Reposition();
            Clear();
        }
        grid->hideInactive = true;
    }
    InitUpdateList();
}

void ScrollListCore::FinishUpdate(int32_t index)
{
    if (!IsReady())
    {
        // With items empty CheckDirect answers None, so a drag on such a list recycles nothing.
        count = 0;
        items.clear();
        return;
    }
    // The panel's multicast ignores a second add of the same handler, so refills install it once.
    grid->panel()->onContentMoved.Add(Delegate<void(ui::Panel*)>(*this, &ScrollListCore::OnContentMoved));
    // The order matters: CalcCount reads the cnt set here, and ResetStart, reached through
    // UpdatePosition, reads both normalCnt and count.
    ZevCalcRows();
    count = CalcCount();
    grid->scrollView()->noDragWhenFits = normalCnt >= DataLength();
    UpdatePosition(index);
    // An inactive list cannot run the routine: its rows simply stay where they were placed.
    if (!IsMultiLine() && slideIn && canTween() && gameObject().activeInHierarchy())
    {
        // Dragging stays off while rows slide in, because recycling would move rows that are still
        // in the tween; doTween turns it back on at each of its exits.
        dragEnable = false;
        Reposition();
        StartRoutine("doTween", doTween());
    }
    else
        dragEnable = true;
}

void ScrollListCore::Reposition()
{
    ui::Grid* g = grid.Get();
    if (!g)
        return;
    // The rows go to their slots before the view returns to its start: a row still sliding in lies a screen away,
    // and the start is where the laid-out rows begin. Returning the content there is no drag, and recycling on it
    // would reorder the rows under the grid's layout.
    g->Reposition();
    if (ui::ScrollView* view = g->scrollView())
    {
        resetting = true;
        view->ResetToStart();
        resetting = false;
    }
}

void ScrollListCore::RepositionIfActive()
{
    if (gameObject().activeInHierarchy())
        Reposition();
}

void ScrollListCore::UpdatePosition(int32_t index)
{
    if (!IsReady())
        return;
    // ResetStart comes first since it sets staggerCnt and hideCount, which the placement and the
    // show flag below depend on. Surplus children go next, so that the remaining ones are reused
    // as rows 0 to count - 1.
    ResetStart(index);
    ClearRedundant(count);
    items.clear();
    for (int32_t k = 0; k < count; ++k)
        UpdateValueAt(startIndex + k, k, k >= hideCount);
    // A row the cache could not create leaves fewer rows; the counts follow what exists.
    count = static_cast<int32_t>(items.size());
    if (hideCount > 0)
        Move();
}

void ScrollListCore::ResetStart(int32_t index)
{
    const int32_t length = DataLength();
    const int32_t cap = LineCapacity();
    // Every value has a row, so the window starts at 0 and will not recycle. With 6 values and 5
    // fitting, an index of 2 or more hides the first row and shows the last five.
    if (count >= length)
    {
        startIndex = 0;
        staggerCnt = 0;
        startShow = hideCount = (index >= 2 && length > normalCnt) ? length - normalCnt : 0;
        return;
    }
    // So near the start there is no room for hidden lines ahead of the target, so the list simply
    // opens at its beginning.
    if (index <= 2 * cap)
    {
        startIndex = startShow = staggerCnt = hideCount = 0;
        return;
    }
    // Enough values follow to fill the view. With cap 3, 50 values, normalCnt 12 and index 20,
    // startShow is 20 - 2 - 3 = 15 and startIndex 12: one hidden line, then one line of context
    // above the line holding 20. The window ends before the data does, as index + normalCnt is
    // below length.
    if (length - index > normalCnt)
    {
        startShow = index - (index % cap) - cap;
        startIndex = startShow - cap;
        staggerCnt = 0;
    }
    else
    {
        // The window is pinned to the end of the data, so it may begin in mid-line; staggerCnt is
        // the number of slots to skip for values to keep their columns. With cap 3, 50 values,
        // normalCnt 12 and count 18, staggerCnt is 2, startShow 50 - 2 - 12 + 3 = 39 and
        // startIndex 32.
        staggerCnt = IsMultiLine() ? length % cap : 0;
        startShow = length - staggerCnt - normalCnt + grid->maxPerLine;
        startIndex = length - count;
    }
    // A single line hides a fixed two rows although startShow may be one past startIndex: with cap
    // 1 and index 10, startIndex is 8, startShow 9, and value 10 lands at the start.
    hideCount = IsMultiLine() ? startShow - startIndex : 2;
}

void ScrollListCore::Move()
{
    const int32_t lines = IsMultiLine() ? (staggerCnt + hideCount) / LineCapacity() : hideCount;
    for (const Handle<GameObject>& row : items)
        if (GameObject* object = row.Get())
            MoveRow(*object, -lines);
}

void ScrollListCore::MoveRow(GameObject& row, int32_t lines) const
{
    // Positive lines go towards the end of the list: right along x, but down along y, hence the
    // subtraction.
    Transform& t = row.transform();
    Vector3 p = t.localPosition();
    if (ScrollsHorizontally())
        p.x += static_cast<float>(lines) * grid->cellWidth;
    else
        p.y -= static_cast<float>(lines) * grid->cellHeight;
    t.SetLocalPosition(p);
}

void ScrollListCore::ClearRedundant(int32_t keep)
{
    Transform& holder = grid->transform();
    ObjectCache* cache = ObjectCache::instance();
    // Runs from the last child down so that removing one does not shift the indices still to
    // visit. Position and scale are reset because a recycled row may be handed out again
    // elsewhere.
    for (int32_t i = holder.childCount() - 1; i >= std::max(keep, 0); --i)
    {
        GameObject& row = holder.GetChild(i)->gameObject();
        row.transform().SetLocalPosition({});
        row.transform().SetLocalScale(Vector3::one());
        if (cache)
            cache->Recycle(&row);
        else
            row.world().Destroy(row);
        // The pooled row ends at the top level of the scene, where a scene load frees it.
        row.transform().SetParent(nullptr);
    }
}

GameObject* ScrollListCore::PlaceRow(int32_t k)
{
    ui::Grid& g = *grid;
    g.hideInactive = true;
    Transform& holder = g.transform();
    // Child k is reused as row k; a new instance is made just for positions past the existing
    // children. On failure null is returned and nothing is appended, which is how UpdatePosition
    // comes to lower count.
    GameObject* row = k < holder.childCount() ? &holder.GetChild(k)->gameObject() : nullptr;
    if (!row)
    {
        ObjectCache* cache = ObjectCache::instance();
        if (!cache)
        {
            LogError("ZevScrollList: " + gameObject().name + " has no object cache to create its rows");
            return nullptr;
        }
        // A set hook may answer with another template name, and that one is then created.
        const Text name =
            UIController::checkWindowHook ? UIController::checkWindowHook(TemplateName()) : TemplateName();
        row = cache->CreateObject(name.view(), true, nullptr);
        if (!row)
            return nullptr;
        EnsureItem(*row);
        // Kept inactive until it has been placed and bound; ShowRow decides whether it appears.
        row->SetActive(false);
        row->transform().SetParent(&holder, false);
    }
    const int32_t cap = LineCapacity();
    const auto cw = g.cellWidth;
    const auto ch = g.cellHeight;
    Vector3 p;
    if (IsMultiLine())
    {
        const int32_t slot = k + staggerCnt;
        const int32_t row = slot / cap;
        const auto line = static_cast<float>(row);
        const auto place = static_cast<float>(slot % cap);
        // Places are centred across the line: with cap 3 and cells of 100 they sit at -100, 0 and
        // 100 along x, or at 100, 0 and -100 along y for a vertical arrangement.
        if (g.arrangement == ui::Arrangement::Vertical)
            p = {line * cw, static_cast<float>(cap - 1) * ch * 0.5f - place * ch, 0};
        else
            p = {place * cw + static_cast<float>(1 - cap) * cw * 0.5f, -line * ch, 0};
    }
    else if (g.arrangement == ui::Arrangement::Vertical)
        p = {0, -static_cast<float>(k) * ch, 0};
    else
        p = {static_cast<float>(k) * cw, 0, 0};
    Transform& t = row->transform();
    t.SetLocalPosition(p);
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    LocalUtils::Utils::SetLayer(Handle<GameObject>(*row), g.gameObject().layer());
    items.emplace_back(*row);
    return row;
}

void ScrollListCore::ShowRow(GameObject& row, bool show)
{
    row.SetActive(show);
    UIDelegate::Call(UIDelegate::MarkChanged, Handle<GameObject>(row));
}

void ScrollListCore::Clear()
{
    if (ui::Grid* g = grid.Get())
    {
        Transform& holder = g->transform();
        while (holder.childCount() > 0)
        {
            // Detaching is what makes childCount fall and the loop end, whenever the destroyed
            // object is actually removed.
            GameObject& row = holder.GetChild(holder.childCount() - 1)->gameObject();
            row.transform().SetParent(nullptr);
            row.world().Destroy(row);
        }
    }
    items.clear();
}

int32_t ScrollListCore::RowIndexOf(const GameObject* row) const
{
    // Without this check a null argument would match the first item whose row has been destroyed,
    // as its handle also yields null.
    if (!row)
        return -1;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].Get() == row)
            return static_cast<int32_t>(k);
    return -1;
}

bool ScrollListCore::IsVisible(const Handle<GameObject>& row)
{
    GameObject* object = row.Get();
    ui::Grid* g = grid.Get();
    ui::Panel* p = g ? g->panel() : nullptr;
    if (!object || !p)
        return false;
    // A query with a side effect: a row tested by CheckDirect becomes active. A row without
    // widgets counts as not visible.
    if (!object->activeInHierarchy())
        object->SetActive(true);
    // Panel::IsVisible, not Widget::isVisible: an inactive or transparent part still takes room.
    for (const ui::Widget* w : object->GetComponentsInChildren<ui::Widget>(true))
        if (p->IsVisible(*w))
            return true;
    return false;
}

void ScrollListCore::OnContentMoved(ui::Panel*)
{
    if (!resetting)
        OnDrag();
}

void ScrollListCore::OnDrag()
{
    if (!dragEnable || !grid)
        return;
    // Must come before the early return below: a list with a row for every value can also open
    // with hidden rows, and those have to appear on the first drag.
    CheckHide();
    if (count >= DataLength())
        return;
    switch (CheckDirect())
    {
    case DragDirect::Back:
        MoveBack();
        break;
    case DragDirect::Forward:
        MoveForward();
        break;
    case DragDirect::None:
        break;
    }
}

void ScrollListCore::CheckHide()
{
    if (hideCount < 1)
        return;
    for (int32_t k = 0; k < hideCount && k < static_cast<int32_t>(items.size()); ++k)
        if (GameObject* row = items[k].Get(); row && !row->activeInHierarchy())
            row->SetActive(true);
    hideCount = 0;
}

ScrollListCore::DragDirect ScrollListCore::CheckDirect()
{
    const auto rows = static_cast<int32_t>(items.size());
    if (rows == 0)
        return DragDirect::None;
    const int32_t cap = LineCapacity();
    const bool multi = IsMultiLine();
    // Rows exist ahead of startShow, so the line just before it is tested first; if it has come
    // into view, the drag went back.
    if (startIndex < startShow)
    {
        if (multi)
        {
            const int32_t i = startShow - cap - startIndex;
            if (i >= 0 && i < rows && IsVisible(items[i]))
            {
                startShow -= cap;
                return DragDirect::Back;
            }
        }
        else
        {
            const int32_t i = std::clamp(startShow - startIndex - 1, 0, rows - 1);
            if (IsVisible(items[i]))
            {
                startShow -= 1;
                return DragDirect::Back;
            }
        }
    }
    // Otherwise the first shown line is tested, and once it is out of view startShow moves on. It
    // moves even when MoveForward then declines, which is how the spare line builds up.
    int32_t i = startShow - startIndex;
    if (multi)
    {
        if (i >= count || i < 0 || IsVisible(items[i]))
            return DragDirect::None;
        startShow += cap;
        return DragDirect::Forward;
    }
    i = std::clamp(i, 0, rows - 1);
    if (IsVisible(items[i]))
        return DragDirect::None;
    startShow += 1;
    return DragDirect::Forward;
}

void ScrollListCore::MoveForward()
{
    const int32_t length = DataLength();
    const int32_t cap = LineCapacity();
    const bool multi = IsMultiLine();
    // One line out of view is kept as a reserve. For a single line from 0, the first row leaving
    // sets startShow to 1 and recycles nothing; the second sets it to 2, and row 0 becomes the new
    // last row.
    if (startShow - startIndex <= (multi ? cap : 1) || startIndex + count >= length || items.empty())
        return;
    const int32_t n = startIndex + count;
    // The last line may be partial: with cap 3, 50 values and startIndex + count at 48, two rows
    // move, not three, and startIndex goes from 30 to 32.
    const int32_t k = multi ? (n + cap < length ? cap : length - n) : 1;
    const int32_t lines = multi ? count / cap : count;
    for (int32_t step = 0; step < k && !items.empty(); ++step)
    {
        const Handle<GameObject> handle = items.front();
        items.erase(items.begin());
        items.push_back(handle);
        GameObject* row = handle.Get();
        if (!row)
            continue;
        // The row jumps the full height of the window in lines, so it keeps its place across the
        // line while taking the slot just past the end.
        MoveRow(*row, lines);
        BindIndex(startIndex + count, *row);
        ShowRow(*row, true);
        ++startIndex;
    }
}

void ScrollListCore::MoveBack()
{
    const int32_t cap = LineCapacity();
    const bool multi = IsMultiLine();
    if (items.empty())
        return;
    // Nothing to do at the start of the data, or while a line is still in reserve ahead of the
    // view.
    if (multi ? (startIndex <= 0 || startShow - startIndex >= cap) : (startIndex < 1 || startShow - startIndex > 0))
        return;
    // Undoes a partial forward step first: from startIndex 32 with cap 3 two rows move, which
    // returns to 30 and whole lines.
    const int32_t k = multi ? (startIndex % cap == 0 ? cap : startIndex % cap) : 1;
    const int32_t lines = multi ? count / cap : count;
    for (int32_t step = 0; step < k && !items.empty() && startIndex > 0; ++step)
    {
        const Handle<GameObject> handle = items.back();
        items.pop_back();
        items.insert(items.begin(), handle);
        GameObject* row = handle.Get();
        if (!row)
            continue;
        MoveRow(*row, -lines);
        BindIndex(startIndex - 1, *row);
        ShowRow(*row, true);
        --startIndex;
    }
}

// A single row that already carries a tween rules out the slide for the whole list.
bool ScrollListCore::canTween() const
{
    for (const Handle<GameObject>& row : items)
        if (const GameObject* object = row.Get(); object && object->GetComponent<ui::UISelfTween>())
            return false;
    return true;
}

ui::UISelfTween::DeparturePos ScrollListCore::getDirection() const
{
    const ui::Grid* g = grid.Get();
    return g && g->arrangement == ui::Arrangement::Vertical ? ui::UISelfTween::DeparturePos::Down
                                                            : ui::UISelfTween::DeparturePos::Right;
}

Routine ScrollListCore::doTween()
{
    // Handles, not the vector: a refill may replace items while this waits.
    const std::vector<Handle<GameObject>> rows = items;
    const auto direction = getDirection();
    std::vector<Handle<ui::UISelfTween>> tweens;
    for (const Handle<GameObject>& handle : rows)
    {
        GameObject* row = handle.Get();
        if (!row)
        {
            // An empty handle holds the position, so tweens[i] still belongs to rows[i] in the
            // loop below.
            tweens.emplace_back();
            continue;
        }
        ui::UISelfTween* tween = row->GetComponent<ui::UISelfTween>();
        if (!tween)
            tween = &row->AddComponent<ui::UISelfTween>();
        tween->style = ui::UISelfTween::Style::Once;
        tween->duration = SlideStep;
        tween->InitialPosition = direction;
        tween->InitPosition();
        tween->hasQuake = true;
        tween->quakeScale = 1.05f;
        // Tween and row both stay off until their turn, so that the rows come in one after another
        // and not together.
        tween->SetEnabled(false);
        row->SetActive(false);
        tweens.emplace_back(*tween);
    }
    if (!enabled())
    {
        dragEnable = true;
        co_return;
    }
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (GameObject* row = rows[i].Get())
        {
            row->SetActive(true);
            if (ui::UISelfTween* tween = tweens[i].Get())
                tween->PlayForward();
        }
        // The wait applies to destroyed rows too. Ten rows take 1.5 seconds before dragging is
        // allowed again, unless the list is disabled meanwhile, which ends the slide early and
        // leaves the remaining rows inactive.
        co_await WaitSeconds(SlideStep);
        if (!enabled())
        {
            dragEnable = true;
            co_return;
        }
    }
    dragEnable = true;
}
} // namespace zev
