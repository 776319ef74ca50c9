#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_rules.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevFodder;
/// A fodder cell: the item's picture, frame of its star, name, description and count.
class ZevHorseFodderItem final : public ZevListItemBase<Ref<ZevFodder>>
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> count, chName, desp;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFodder>& fodder) override;
};
} // namespace zev
