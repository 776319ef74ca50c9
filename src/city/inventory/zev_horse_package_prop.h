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
/// a name is an empty cell that cannot be selected. The horse bag's look (`bagLook`) writes only the count
/// label: a horse's level, or "x" and the pieces held; its frame follows the item's colour and an empty
/// cell shows the empty frame.
class ZevHorsePackageProp final : public ZevCheckedItemBase<Ref<ZevHorsePackageItem>>
{
public:
    bool bagLook = false;
    Handle<ui::Label> nameLabel;
    Handle<ui::Label> countLabel;
    Handle<ui::Label> levelLabel;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<GameObject> soulMark;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHorsePackageItem>& item) override;
    bool ZevCanClickDetail() override;

private:
    void BindBagLook(const Ref<ZevHorsePackageItem>& item);
};
} // namespace zev
