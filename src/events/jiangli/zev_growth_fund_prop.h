#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevGrowthFundLevelItem;
namespace ui
{
class Sprite;
}

/// A fund row ("ui_item_growthfund"): labels 0 gold, 1 text, 2 button text; sprites 0 icon, 1 frame, 2 button
/// background; click 0 the row. Its text, icon and frame come from table "growthfund" by level.
class ZevGrowthFundProp final : public ZevListItemBase<Ref<ZevGrowthFundLevelItem>>
{
public:
    Handle<ui::Label> count, desp, btnDesp;
    Handle<ui::Sprite> icon, frame, btnBg;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevGrowthFundLevelItem>& item) override;
    void ZevshowFx() {}
};
} // namespace zev
