#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct FightSoul;
struct FightSoulItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One row of the fight-soul bag: the soul is the cache's own object; none in the rows padding a page.
struct ZevCheckedFightSoulItem
{
    bool isChecked = false;
    Ref<FightSoulItem> soulItem;
};

/// A bag row: frame, icon, level (or "x" and the count of an experience soul), value and check mark.
class ZevFightSoulListItem final : public ZevListItemBase<Ref<ZevCheckedFightSoulItem>>
{
public:
    Handle<ui::Sprite> frame, icon;
    Handle<ui::Label> level, value;
    Handle<GameObject> levelBg, checkObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCheckedFightSoulItem>& val) override;
};

/// The bag list ("ui_item_fightsoul" rows), padded with empty rows.
class ZevFightSoulList final : public ZevListBase<Ref<ZevCheckedFightSoulItem>>
{
public:
    Ref<ZevCheckedFightSoulItem> CreateEmptyItem() override { return MakeRef<ZevCheckedFightSoulItem>(); }
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightsoul"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};

/// One of a general's five fight-soul positions: the worn soul, the plus of an open empty position, or the
/// lock with its unlock level. Every click reaches the owner, which decides.
class ZevFightSoulScriptItem final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<FightSoul>&, int32_t pos, int32_t unlockLevel)>;

    Handle<ui::Sprite> soulIcon, lockIcon;
    Handle<ui::Label> hint, type, level, value;
    Handle<GameObject> back, valuePanel;
    Handle<OnClickWrapper> click;

    ClickAction onClick;
    Ref<FightSoul> fightSoul;
    int32_t pos = 0;
    int32_t unlockLevel = 0;

    void Awake() override;
    /// `soul` may be null: no record for the position.
    void ZevBindValue(ClickAction action, const Ref<FightSoul>& soul, int32_t position, int32_t unlockAt);
    void ZevDoClick(const Handle<GameObject>& sender);
};

/// The value text of a soul: the "fightSoulValTitle_<type>_<sub-type>" format with its value(s);
/// `twoValuesAbove` is the highest type that shows one value.
[[nodiscard]] Text FightSoulValueText(const FightSoulItem& soul, int32_t twoValuesAbove);
} // namespace zev
