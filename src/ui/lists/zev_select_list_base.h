/*
 * Keeps a list's selection as a vector of values, while the rows show it through a mark and an
 * enabled or disabled box. Binding a row hooks its two click sources to the list and marks it from
 * the stored values, so a selection outlives the row that showed it. Box clicks and SetChecked
 * both change the vector and the marks, but only box clicks call the check handler. In multiple
 * mode UpdateCheckStatus then applies the limit to the boxes.
 */
#pragma once

#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "ui/lists/zev_scroll_list.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zev
{
/// The row of a ZevSelectListBase: a body, a check box with its mark, and the bound value.
template <class T> class ZevSelectItemBase : public Behaviour
{
public:
    // Click source of the check box; ZevBindValue routes it to OnChecked, and the body's source to
    // the list's OnClick.
    Handle<OnClickWrapper> onChecked;
    Handle<OnClickWrapper> OnClick;
    // The mark. Its active state is the row's own record of being checked, and DoOnCheck reads it
    // to tell selecting from deselecting.
    Handle<GameObject> checkObj;
    /// The check box; enabled while the row can still be selected.
    Handle<ui::Button> btn;
    T val{};

    [[nodiscard]] const T& ZevValue() const { return val; }
    void SetZevValue(const T& value)
    {
        // Stored before the hook runs, so an override can also read it through ZevValue.
        val = value;
        ZevDoBindValue(val);
    }
    [[nodiscard]] bool ZevEnableChecked() const
    {
        const ui::Button* b = btn.Get();
        return b && b->isEnabled();
    }
    void SetZevEnableChecked(bool value)
    {
        if (ui::Button* b = btn.Get())
            b->SetIsEnabled(value);
    }
    [[nodiscard]] bool ZevChecked() const
    {
        const GameObject* mark = checkObj.Get();
        return mark && mark->activeSelf();
    }
    void SetZevChecked(bool value)
    {
        if (GameObject* mark = checkObj.Get())
            mark->SetActive(value);
    }

    virtual void ZevDoBindValue(const T& value) { (void)value; }
};

/// A recycling list whose rows carry a check box: one selected value, or several up to maxCount.
/// Every UpdateList starts with an empty selection.
template <class T> class ZevSelectListBase : public ZevScrollList<T>
{
public:
    using Item = ZevSelectItemBase<T>;
    using ValueAction = std::function<void(T)>;

    ValueAction itemZevClick;
    // Gets the clicked value after a selection and after a deselection alike; read CheckedValue to
    // tell them apart.
    ValueAction checkZevClick;
    bool isMultiply = false;
    /// 0 or less: no limit.
    int32_t maxCount = 0;
    /// The selected values in the order of selection.
    std::vector<T> checkedValue;
    // Whether one more value may be selected; boxes of selected values stay enabled even when this
    // is false.
    bool enableChecked = true;

    [[nodiscard]] bool IsMultiply() const { return isMultiply; }
    void SetIsMultiply(bool value) { isMultiply = value; }
    [[nodiscard]] int32_t MaxCount() const { return maxCount; }
    // Only stores the limit; boxes already shown follow at the next UpdateCheckStatus.
    void SetMaxCount(int32_t value) { maxCount = value; }
    [[nodiscard]] bool EnableChecked() const { return enableChecked; }
    [[nodiscard]] std::vector<T> CheckedValue() const { return checkedValue; }
    [[nodiscard]] const ValueAction& OnItemZevClick() const { return itemZevClick; }
    void SetOnItemZevClick(ValueAction action) { itemZevClick = std::move(action); }
    [[nodiscard]] const ValueAction& OnCheckZevClick() const { return checkZevClick; }
    void SetOnCheckZevClick(ValueAction action) { checkZevClick = std::move(action); }

    /// Several values may be selected only when isMultiply is on and maxCount is not 1.
    [[nodiscard]] bool IsMultipleMode() const { return isMultiply && maxCount != 1; }

    Component& EnsureItem(GameObject& row) override
    {
        if (Item* item = row.GetComponent<Item>())
            return *item;
        return row.AddComponent<Item>();
    }

    /// Selects a value from code; beyond maxCount it logs "selectCount > maxCount" and changes nothing.
    void SetChecked(const T& val)
    {
        if (!IsMultipleMode())
        {
            // Single mode replaces the old value without a limit check, then re-marks the rows by
            // comparing values.
            checkedValue = {val};
            for (const Handle<GameObject>& row : this->items)
                if (Item* item = ItemOf(row))
                    item->SetZevChecked(IsCheckedValue(item->ZevValue()));
            return;
        }
        if (maxCount > 0 && static_cast<int32_t>(checkedValue.size()) >= maxCount)
        {
            LogError("selectCount > maxCount");
            return;
        }
        // The value may have no row at the moment; it is stored all the same, and ZevBindValue
        // marks its row once one is bound.
        for (const Handle<GameObject>& row : this->items)
            if (Item* item = ItemOf(row); item && detail::ListValueEquals(item->ZevValue(), val))
            {
                item->SetZevChecked(true);
                break;
            }
        checkedValue.push_back(val);
        UpdateCheckStatus();
    }

    virtual void UpdateCheckStatus()
    {
        // With maxCount 3, two values leave this true and a third makes it false. With maxCount 0
        // the first test fails, but the second keeps it true.
        enableChecked = static_cast<int32_t>(checkedValue.size()) < maxCount || maxCount < 1;
        for (const Handle<GameObject>& row : this->items)
            if (Item* item = ItemOf(row))
                item->SetZevEnableChecked(IsCheckedValue(item->ZevValue()) || enableChecked);
    }
    virtual bool IsCheckedValue(const T& val) const
    {
        return std::any_of(checkedValue.begin(), checkedValue.end(),
                           [&val](const T& v) { return detail::ListValueEquals(v, val); });
    }

    void InitUpdateList() override
    {
        // Only the stored state is reset here; the marks follow as ZevBindValue binds each row
        // against the empty selection.
        checkedValue.clear();
        enableChecked = true;
    }

    void ZevBindValue(const T& val, GameObject& row) override
    {
        Item* item = row.GetComponent<Item>();
        if (!item)
            return;
        // Assigned, not added, so a row bound many times still reports each click once.
        if (OnClickWrapper* box = item->onChecked.Get())
            box->onClick = Weak(*this, &ZevSelectListBase::OnChecked);
        if (OnClickWrapper* body = item->OnClick.Get())
            body->onClick = Weak(*this, &ZevSelectListBase::OnClick);
        item->SetZevValue(val);
        // A recycled row still carries the mark of its previous value, so the mark is set either
        // way from the selection.
        item->SetZevChecked(IsCheckedValue(val));
    }

    void OnClick(const Handle<GameObject>& sender)
    {
        if (Item* item = ItemOf(sender))
            DoOnClick(*item);
    }
    void OnChecked(const Handle<GameObject>& sender)
    {
        if (Item* item = ItemOf(sender))
            DoOnCheck(*item);
    }

    virtual void DoOnClick(Item& item)
    {
        if (itemZevClick)
            itemZevClick(item.ZevValue());
    }
    virtual void DoOnCheck(Item& item)
    {
        const bool wasChecked = item.ZevChecked();
        // A copy, because the handler below may rebind the row, and a reference would then show
        // another value.
        const T value = item.ZevValue();
        if (IsMultipleMode())
        {
            if (wasChecked)
            {
                item.SetZevChecked(false);
                const auto found = std::find_if(checkedValue.begin(), checkedValue.end(),
                                                [&value](const T& v) { return detail::ListValueEquals(v, value); });
                // The mark and the vector are separate records, so a marked row's value is looked
                // up before it is erased.
                if (found != checkedValue.end())
                    checkedValue.erase(found);
            }
            else if (maxCount > 0 && static_cast<int32_t>(checkedValue.size()) >= maxCount)
                return;
            else
            {
                item.SetZevChecked(true);
                checkedValue.push_back(value);
            }
            // A refused click has returned by now. The vector is already updated for the handler,
            // but EnableChecked still holds the result from before this click.
            if (checkZevClick)
                checkZevClick(value);
            UpdateCheckStatus();
            return;
        }
        // Single mode toggles: with 1 selected, clicking 3 leaves {3}, and clicking 3 again leaves
        // nothing. The loop skips the clicked row so that its new mark survives.
        item.SetZevChecked(!wasChecked);
        for (const Handle<GameObject>& row : this->items)
            if (Item* other = ItemOf(row); other && other != &item)
                other->SetZevChecked(false);
        checkedValue.clear();
        if (!wasChecked)
            checkedValue.push_back(value);
        if (checkZevClick)
            checkZevClick(value);
    }

protected:
    // Searches from the given object up through its parents, so a click sent by a part of the row
    // finds the row. Returns null for an empty handle or when there is no item, which callers must
    // test.
    static Item* ItemOf(const Handle<GameObject>& object)
    {
        GameObject* o = object.Get();
        return o ? o->GetComponentInParent<Item>(true) : nullptr;
    }
};
} // namespace zev
