#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "legion/zev_legion_flag.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A flag cell: the flag's sprite, the check mark; template "ui_item_chooseFlag" (sprite 0 the flag, click
/// area 0 the cell, object 0 the check mark).
class ZevLegionFlagItem final : public ZevCheckedItemBase<Ref<ZevLegionFlag>>
{
public:
    Handle<ui::Sprite> icon;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionFlag>& flag) override;
};
} // namespace zev
