#pragma once

#include "core/list.h"
#include "ui/lists/list_values.h"
#include "ui/lists/scroll_list_core.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zev
{
/// The generic recycling list: shows an array of T as rows of a grid inside a scroll view, with
/// only C × (visible lines + 2) row instances, recycled from one end to the other while the player
/// drags. Subclasses give the row template, the row component and how a value is shown.
///
/// Calling order for a window: the subclass's settings, UpdateList(values, 0), then Reposition().
template <class T> class ZevScrollList : public ScrollListCore
{
public:
    /// The values shown; null until the first UpdateList.
    List<T> dataValues;

    /// The usual entry: finds the grid, applies the empty fill to the caller's list (it grows),
    /// then shows a copy of it from max(index, 0). A null list shows nothing.
    void UpdateList(const List<T>& vals, int32_t index = 0, bool slide = false)
    {
        slideIn = slide;
        ZevInit();
        if (vals && AddEmptyIfNotFull())
        {
            const int32_t cap = LineCapacity();
            const auto length = static_cast<int32_t>(vals.Count());
            const int32_t target = ViewLinesRounded() * cap;
            int32_t add = 0;
            if (length < target)
                add = target - length;
            else if (length % cap != 0)
                add = cap - length % cap;
            for (int32_t i = 0; i < add; ++i)
                vals->push_back(CreateEmptyItem());
        }
        UpdateList(vals.ToVector(), std::max(index, 0), slide);
    }

    /// Shows vals with the value at index near the start of the view; needs grid set already.
    void UpdateList(std::vector<T> vals, int32_t index, bool slide)
    {
        BeginUpdate(slide);
        dataValues = List<T>(std::move(vals));
        FinishUpdate(index);
    }

    /// Removes every value equal to val and rebuilds; nothing before the first UpdateList.
    void Remove(const T& val)
    {
        if (!dataValues)
            return;
        BeforeRemove(val);
        std::vector<T> kept;
        kept.reserve(dataValues.Count());
        for (const T& v : dataValues)
            if (!detail::ListValueEquals(v, val))
                kept.push_back(v);
        if (startShow >= static_cast<int32_t>(kept.size()))
            --startShow;
        UpdateList(std::move(kept), startShow, false);
        RepositionIfActive();
    }

    /// Appends val and rebuilds around index; nothing before the first UpdateList.
    void Add(const T& val, int32_t index)
    {
        if (!dataValues)
            return;
        std::vector<T> grown = dataValues.ToVector();
        grown.push_back(val);
        UpdateList(std::move(grown), index, false);
        RepositionIfActive();
        AfterAdd(val);
    }

    [[nodiscard]] const List<T>& ZevData() const { return dataValues; }

    /// The value the row shows now; the default value when it is not a current row.
    [[nodiscard]] T FetchValue(const Handle<GameObject>& row) const
    {
        const int32_t k = RowIndexOf(row.Get());
        const int32_t i = startIndex + k;
        if (k < 0 || !dataValues || i >= static_cast<int32_t>(dataValues.Count()))
            return T{};
        return dataValues[static_cast<size_t>(i)];
    }

    virtual T CreateEmptyItem() { return T{}; }
    /// Shows a value on a row; nothing in the base.
    virtual void ZevBindValue(const T& val, GameObject& row)
    {
        (void)val;
        (void)row;
    }
    virtual void BeforeRemove(const T& val) { (void)val; }
    virtual void AfterAdd(const T& val) { (void)val; }

    /// Places the row at k, binds it, and shows or hides it.
    void UpdateValue(const T& val, int32_t k, bool show)
    {
        if (GameObject* row = PlaceRow(k))
        {
            ZevBindValue(val, *row);
            ShowRow(*row, show);
        }
    }

protected:
    [[nodiscard]] int32_t DataLength() const override { return static_cast<int32_t>(dataValues.Count()); }
    // By copy: a binding may refill the list and replace the array under it.
    void BindIndex(int32_t dataIndex, GameObject& row) override
    {
        const T value = dataValues[static_cast<size_t>(dataIndex)];
        ZevBindValue(value, row);
    }
    void UpdateValueAt(int32_t dataIndex, int32_t k, bool show) override
    {
        const T value = dataValues[static_cast<size_t>(dataIndex)];
        UpdateValue(value, k, show);
    }
};
} // namespace zev
