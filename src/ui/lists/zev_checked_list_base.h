#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/lists/zev_list_base.h"
#include "ui/template_containers.h"

#include <functional>
#include <vector>

namespace zev
{
/// A row of a checked list: a ZevListItemBase with a check mark.
template <class T> class ZevCheckedItemBase : public ZevListItemBase<T>
{
public:
    /// Shows the check mark; none is allowed (the row then never shows one).
    Handle<GameObject> checkObj;
    /// Filled and invoked by index by the script-driven lists; the base does not use it.
    std::vector<std::function<void()>> actionListForLua;
    /// A click on this row checks it again even when it is checked already.
    bool forcedCheck = false;
    bool isChecked = false;

    [[nodiscard]] bool ZevChecked() const { return isChecked; }
    void SetZevChecked(bool value)
    {
        isChecked = value;
        if (GameObject* mark = checkObj.Get())
            mark->SetActive(value);
        ZevafterCheck(value);
    }
    virtual void ZevafterCheck(bool checked) { (void)checked; }
};

/// A list with exactly one checked value: a click checks its row and reports the new choice
/// through the detail action; a value set from code is brought into view first.
template <class T> class ZevCheckedListBase : public ZevListBase<T>
{
public:
    using Item = ZevListItemBase<T>;
    using CheckedItem = ZevCheckedItemBase<T>;

    T checkedValue{};

    [[nodiscard]] const T& ZevCheckedValue() const { return checkedValue; }
    void SetZevCheckedValue(const T& value)
    {
        ZevDoBeforeChecked(value);
        ZevSetChecked(value);
    }

    /// Scrolls to the value unless its row is visible already.
    void ZevDoBeforeChecked(const T& value)
    {
        const int32_t index = ZevFindIndex(value);
        if (this->ZevIsVisible(value))
            return;
        this->UpdatePosition(index);
        this->Reposition();
    }

    /// The position of the first value equal to val; 0 when there is none.
    [[nodiscard]] int32_t ZevFindIndex(const T& val) const
    {
        int32_t i = 0;
        for (const T& v : this->dataValues)
        {
            if (detail::ListValueEquals(v, val))
                return i;
            ++i;
        }
        return 0;
    }

    /// Makes val the checked value, moves the marks, and reports it unless nothing changed.
    virtual void ZevSetChecked(const T& val)
    {
        bool same = true;
        const bool changing = !detail::ListValueEquals(checkedValue, val);
        for (const Handle<GameObject>& row : this->items)
        {
            GameObject* object = row.Get();
            CheckedItem* item = object ? object->GetComponentInParent<CheckedItem>(true) : nullptr;
            if (!item)
                continue;
            if (!item->checkObj || item->forcedCheck)
                same = false;
            if (changing)
                item->SetZevChecked(detail::ListValueEquals(item->ZevValue(), val));
        }
        if (!changing && same)
            return;
        checkedValue = val;
        if (this->ZevonDetailClick && !detail::ListValueIsEmpty(checkedValue))
            this->ZevonDetailClick(checkedValue);
    }

    void ZevBindValue(const T& val, GameObject& row) override
    {
        ZevListBase<T>::ZevBindValue(val, row);
        if (CheckedItem* item = row.GetComponent<CheckedItem>())
            item->SetZevChecked(detail::ListValueEquals(val, checkedValue));
    }

    void DoOnDetailZevClick(Item& item) override
    {
        auto* checked = dynamic_cast<CheckedItem*>(&item);
        if (!checked)
            return;
        if (!checked->ZevChecked() || !checked->checkObj || checked->forcedCheck)
            ZevSetChecked(checked->ZevValue());
    }

    /// Moves the check to the next value (the previous one for the last) before val goes.
    void BeforeRemove(const T& val) override
    {
        if (!detail::ListValueEquals(checkedValue, val))
            return;
        const auto length = static_cast<int32_t>(this->dataValues.Count());
        int32_t a = 0;
        for (int32_t i = 0; i < length; ++i)
            if (detail::ListValueEquals(this->dataValues[static_cast<size_t>(i)], val))
            {
                a = i;
                break;
            }
        const int32_t next = a < length - 1 ? a + 1 : (a < 1 ? 0 : a - 1);
        checkedValue = next < length ? this->dataValues[static_cast<size_t>(next)] : T{};
    }
};

/// A stand-alone row with a check mark, for rows that no recycling list binds.
template <class T> class ZevCheckedMyGridListItem : public Behaviour
{
public:
    Handle<GameObject> checkObj;
    T val{};
    Handle<OnClickWrapper> onDetailZevClick;

    void Awake() override { ZevdoInit(); }

    /// The first click wrapper of the row's click container and the first object of its object
    /// list, each when the container exists and is not empty.
    virtual void ZevdoInit()
    {
        if (const auto* clicks = this->template GetComponent<OnClickContainer>();
            clicks && !clicks->onClickWrappers.empty())
            onDetailZevClick = clicks->onClickWrappers.front();
        if (const auto* objects = this->template GetComponent<ObjectListContainer>(); objects && !objects->pars.empty())
            checkObj = objects->pars.front();
    }
    virtual bool ZevCanClickDetail() { return true; }
    virtual void ZevafterCheck(bool checked) { (void)checked; }
    virtual void ZevDoBindValue(const T& value) { (void)value; }

    [[nodiscard]] const T& Value() const { return val; }
    void SetValue(const T& value)
    {
        val = value;
        ZevDoBindValue(val);
    }
    [[nodiscard]] bool Checked() const
    {
        const GameObject* mark = checkObj.Get();
        return mark && mark->activeSelf();
    }
    void SetChecked(bool value)
    {
        GameObject* mark = checkObj.Get();
        if (!mark)
            return;
        mark->SetActive(value);
        ZevafterCheck(value);
    }
};
} // namespace zev
