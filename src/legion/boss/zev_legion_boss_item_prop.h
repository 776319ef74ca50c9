#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionBossItem;
/// A boss row ("ui_item_legionboss"): click wrapper 0 the detail area, object 0 the check mark, sprites 0 to 2
/// the boss's icon, head frame and talent mark.
class ZevLegionBossItemProp final : public ZevCheckedItemBase<Ref<ZevLegionBossItem>>
{
public:
    Handle<ui::Sprite> icon, headFrame, talent;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionBossItem>& val) override;
};
} // namespace zev
