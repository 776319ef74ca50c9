#pragma once

#include "boot/start/zone_groups.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// A group cell of the zone list's left side: its title, a check mark and the detail click.
class ZevLeftZoneProp final : public ZevCheckedItemBase<Ref<ZoonLeftItem>>
{
public:
    Handle<ui::Label> zone; ///< the title

    void Awake() override;
    /// "MyzoneProp_title" for the own zones, else "zoneProp1_title" with the block's id range.
    void ZevDoBindValue(const Ref<ZoonLeftItem>& val) override;
};
} // namespace zev
