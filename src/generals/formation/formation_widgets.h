#pragma once

// The parts every formation screen shares: a candidate row's record, a formation slot, the candidate
// list and its row. Class templates over the candidate entry type; the instantiations for the entry
// types of formation_records.h live in formation_widgets.cpp.

#include "api/formation_records.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
/// The tab bar of a formation screen; a general is front with position type 0, back with 1.
enum class FormationTab : int32_t
{
    All = 0,
    Front = 1,
    Back = 2,
};

/// One row of the candidate list: the candidate, whether the row can be chosen, whether he is placed.
template <class T> struct FormationWuJiangExt
{
    Ref<T> wuJiangEx;
    bool isLock = false;
    bool isSelected = false;

    /// Copies the three fields; nothing from a missing row.
    void CopyFrom(const Ref<FormationWuJiangExt>& sou)
    {
        if (!sou)
            return;
        wuJiangEx = sou->wuJiangEx;
        isLock = sou->isLock;
        isSelected = sou->isSelected;
    }
};

/// One formation slot (positions 0 to 4). Widgets by container position when it wakes: labels level,
/// title; sprites icon, head frame, talent; objects star row, lock marker; UI effects the check effect;
/// click wrappers the slot's click.
template <class T> class ZevFormationBaseWuJiang : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<T>&, int32_t)>;

    Handle<ui::Label> level;
    Handle<ui::Label> title;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> spItemFrame;
    Handle<GameObject> star;
    Handle<GameObject> lockObj;
    Handle<UI3DFX> checkFx;
    Handle<ui::Sprite> talent;
    Handle<OnClickWrapper> clickEvent;
    int32_t formationPos = 0;
    Ref<T> wuJiang;
    ClickAction onClickAction;
    bool check = false;

    void Awake() override;
    /// Shows the candidate (none: the empty slot, "waitForBattle") and keeps the slot's click action.
    virtual void ZevBindValue(const Ref<T>& data, ClickAction onClickEvent);
    /// The shown general's name; empty for an empty slot.
    [[nodiscard]] Text ZevwuJiangName() const;
    [[nodiscard]] bool ZevisChecked() const { return check; }
    void SetZevisChecked(bool value);
    void DoOnClick(const Variant& sender);
};

/// The row of a candidate list; filler rows have a general without a name.
template <class T> class ZevFormationBaseListItem : public ZevListItemBase<Ref<FormationWuJiangExt<T>>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> spItemFrame;
    Handle<ui::Label> level;
    Handle<GameObject> star;
    Handle<ui::Label> title;
    Handle<ui::Sprite> talent;
    Handle<GameObject> cover;
    Handle<GameObject> selected;
    Handle<GameObject> lockObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<T>>& val) override;

    /// A filler row: no general, or one without a name.
    [[nodiscard]] static bool IsFiller(const Ref<FormationWuJiangExt<T>>& val)
    {
        return !val || !val->wuJiangEx || !val->wuJiangEx->wuJiang || val->wuJiangEx->wuJiang->name.IsNullOrEmpty();
    }
};

/// The candidate list, filled up with locked filler rows; concrete lists give the row template and the row class.
template <class T> class ZevFormationBaseList : public ZevListBase<Ref<FormationWuJiangExt<T>>>
{
public:
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    /// A locked row whose general has no name.
    Ref<FormationWuJiangExt<T>> CreateEmptyItem() override;
};

/// A candidate list whose rows carry the row class Item (instantiated in formation_widgets.cpp for the rows of
/// this folder).
template <class T, class Item> class FormationListOf : public ZevFormationBaseList<T>
{
public:
    Component& EnsureItem(GameObject& row) override;
};

/// Binds a general's look shared by slots and rows: level, stars, title, head, frame, talent and lock.
/// No general, or one without a name, clears them.
struct FormationLook
{
    ui::Label* level = nullptr;
    ui::Label* title = nullptr;
    ui::Sprite* icon = nullptr;
    ui::Sprite* frame = nullptr;
    ui::Sprite* talent = nullptr;
    GameObject* star = nullptr;
    GameObject* lockObj = nullptr;

    void Bind(const WuJiangBase& wuJiang) const;
    void Clear() const;
};
} // namespace zev
