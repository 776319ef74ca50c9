#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui
struct ZoneStatus;

/// A zone cell of the right side: its text and status mark; a filler row (zoneId below 0) shows nothing and
/// takes no click.
class ZevRightZoneProp final : public ZevCheckedItemBase<Ref<ZoneStatus>>
{
public:
    Handle<ui::Label> zoneName;
    Handle<GameObject> obj; ///< the cell's content
    Handle<ui::Sprite> zoneStatus;

    void Awake() override;
    bool ZevCanClickBtn() override;
    void ZevDoBindValue(const Ref<ZoneStatus>& val) override;
    /// The status mark follows the zone's status, checked or not.
    void ZevafterCheck(bool isChecked) override;
};
} // namespace zev
