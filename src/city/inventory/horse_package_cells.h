#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevHorsePackageItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A cell of the horse grid: a horse with its level, or a stack of pieces with "count/need"; an entry without
/// a name is an empty cell that cannot be selected.
class ZevHorsePackageProp final : public ZevCheckedItemBase<Ref<ZevHorsePackageItem>>
{
public:
    Handle<ui::Label> nameLabel;
    Handle<ui::Label> countLabel;
    Handle<ui::Label> levelLabel;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<GameObject> soulMark;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHorsePackageItem>& item) override;
    bool ZevCanClickDetail() override;
};

/// The horse grid ("ui_item_horsepackage" rows), padded with empty cells.
class ZevHorsePackageList final : public ZevCheckedListBase<Ref<ZevHorsePackageItem>>
{
public:
    Ref<ZevHorsePackageItem> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_horsepackage"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
