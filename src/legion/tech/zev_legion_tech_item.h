#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevLegionTech;
/// A technology row of template "ui_item_legiontech": icon, frame, level-up icon, name, level, and the lock
/// while the legion is below the technology's level (object 0 the check mark, object 1 the lock, click area 0).
class ZevLegionTechItem final : public ZevCheckedItemBase<Ref<ZevLegionTech>>
{
public:
    Handle<ui::Sprite> icon, frame, upIcon;
    Handle<ui::Label> techName, level;
    Handle<GameObject> lockIcon;
    int32_t LegionLevel = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionTech>& val) override;
};
} // namespace zev
