#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/lists/zev_scroll_list.h"
#include "ui/ui_event.h"

#include <functional>
#include <string>

namespace zev
{
namespace detail
{
/// The localized caption of a key (the key itself without a localization).
Text LocalizedCaption(const Text& key);
} // namespace detail

/// The row component of a ZevListBase: holds the bound value and shows it. Subclasses fill the
/// click wrappers and the caption label when they wake, usually from the row's containers.
template <class T> class ZevListItemBase : public Behaviour
{
public:
    T val{};
    Handle<OnClickWrapper> onDetailZevClick;
    Handle<OnClickWrapper> onBtnZevClick;
    Handle<ui::Label> btnLabel;

    [[nodiscard]] const T& ZevValue() const { return val; }
    /// Stores the value, then shows it.
    void SetZevValue(const T& value)
    {
        val = value;
        ZevDoBindValue(val);
    }
    /// The button's caption: the localized text of the key.
    void SetZevBtnTitle(const Text& key)
    {
        if (ui::Label* label = btnLabel.Get())
            label->SetText(detail::LocalizedCaption(key).str());
    }
    void ZevRefresh() { ZevDoBindValue(val); }

    virtual bool ZevCanClickDetail() { return true; }
    virtual bool ZevCanClickBtn() { return true; }
    virtual void ZevDoBindValue(const T& value) { (void)value; }
};

/// A recycling list whose rows report clicks on their detail area and on their button, each with
/// the value the row shows at the moment of the click.
template <class T> class ZevListBase : public ZevScrollList<T>
{
public:
    using Item = ZevListItemBase<T>;
    using ValueAction = std::function<void(T)>;

    ValueAction ZevonDetailClick;
    ValueAction ZevonBtnClick;
    /// The localization key of every row's button caption; empty keeps the rows' own captions.
    Text btnTitle = Text("");

    [[nodiscard]] const Text& ZevBtnTitle() const { return btnTitle; }
    void SetZevBtnTitle(const Text& value) { btnTitle = value; }
    [[nodiscard]] const ValueAction& OnDetailZevClick() const { return ZevonDetailClick; }
    void SetOnDetailZevClick(ValueAction action) { ZevonDetailClick = std::move(action); }
    [[nodiscard]] const ValueAction& OnBtnZevClick() const { return ZevonBtnClick; }
    void SetOnBtnZevClick(ValueAction action) { ZevonBtnClick = std::move(action); }

    /// The row class every row carries; subclasses with their own row class override this.
    Component& EnsureItem(GameObject& row) override
    {
        if (Item* item = row.GetComponent<Item>())
            return *item;
        return row.AddComponent<Item>();
    }

    /// Wires the row's click wrappers to this list, sets the caption, then the value.
    void ZevBindValue(const T& val, GameObject& row) override
    {
        Item* item = row.GetComponent<Item>();
        if (!item)
            return;
        // Weak, not this: a wrapper can outlive the list that bound it.
        if (OnClickWrapper* detail = item->onDetailZevClick.Get())
            detail->onClick = Weak(*this, &ZevListBase::OnDetailZevClickEvent);
        if (OnClickWrapper* button = item->onBtnZevClick.Get())
            button->onClick = Weak(*this, &ZevListBase::OnBtnZevClickEvent);
        if (!btnTitle.IsNullOrEmpty())
            item->SetZevBtnTitle(btnTitle);
        item->SetZevValue(val);
    }

    /// Every current row shows its value again.
    void ZevRefresh()
    {
        for (const Handle<GameObject>& row : ZevScrollList<T>::ZevItems())
            if (Item* item = ItemOf(row))
                item->ZevRefresh();
    }
    /// Binds the first current row holding a value equal to val again; nothing when none does.
    void ZevUpdateValue(const T& val)
    {
        if (GameObject* row = ZevFindObjOfVal(val).Get())
            ZevBindValue(val, *row);
    }
    /// The first current row whose value equals val, in display order; none when no row does.
    [[nodiscard]] Handle<GameObject> ZevFindObjOfVal(const T& val) const
    {
        for (const Handle<GameObject>& row : this->items)
            if (const Item* item = ItemOf(row); item && detail::ListValueEquals(item->ZevValue(), val))
                return row;
        return {};
    }
    /// False when no current row holds val; else IsVisible of that row (which activates it).
    bool ZevIsVisible(const T& val)
    {
        const Handle<GameObject> row = ZevFindObjOfVal(val);
        return row && this->IsVisible(row);
    }

    void OnDetailZevClickEvent(const Handle<GameObject>& sender)
    {
        Item* item = ItemOf(sender);
        if (item && item->ZevCanClickDetail())
            DoOnDetailZevClick(*item);
    }
    void OnBtnZevClickEvent(const Handle<GameObject>& sender)
    {
        Item* item = ItemOf(sender);
        if (item && item->ZevCanClickBtn())
            ZevDoOnBtnCheck(*item);
    }

    virtual void DoOnDetailZevClick(Item& item)
    {
        if (ZevonDetailClick)
            ZevonDetailClick(item.ZevValue());
    }
    virtual void ZevDoOnBtnCheck(Item& item)
    {
        if (ZevonBtnClick)
            ZevonBtnClick(item.ZevValue());
    }

protected:
    /// The row component on the object or its nearest ancestor.
    static Item* ItemOf(const Handle<GameObject>& object)
    {
        GameObject* o = object.Get();
        return o ? o->GetComponentInParent<Item>(true) : nullptr;
    }
};
} // namespace zev
