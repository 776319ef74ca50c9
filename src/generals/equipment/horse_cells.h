#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_rules.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevFodder;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A stall cell: the horse's picture, frame, level, name, grade and rider, its pick mark and hinder mark; a
/// value without a horse name is an empty filler.
class ZevHorseItem final : public ZevListItemBase<Ref<ZevHorseItemVal>>
{
public:
    Handle<ui::Sprite> icon, frame, bgSprite;
    Handle<ui::Label> level, horseName, quality, ownerLb;
    Handle<GameObject> checkObj, hinder;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHorseItemVal>& value) override;
};

/// The stall list ("ui_item_horse" rows), padded with empty values.
class ZevHorseList final : public ZevListBase<Ref<ZevHorseItemVal>>
{
public:
    Ref<ZevHorseItemVal> CreateEmptyItem() override { return MakeRef<ZevHorseItemVal>(); }
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_horse"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};

/// A fodder cell: the item's picture, frame of its star, name, description and count.
class ZevHorseFodderItem final : public ZevListItemBase<Ref<ZevFodder>>
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> count, chName, desp;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFodder>& fodder) override;
};

/// The fodder list ("ui_item_fodder" rows).
class ZevHorseFodderList final : public ZevListBase<Ref<ZevFodder>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fodder"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The shown name of a horse: "[colour]" + the awake mark + its "horseChName" + "[-]".
[[nodiscard]] std::string HorseNameText(const Text& horseName, int32_t star, bool isAwake);
} // namespace zev
