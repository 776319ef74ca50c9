/*
 * Declares the checked list that shows the zone groups.
 */
#pragma once

#include "boot/start/zone_groups.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
class GameObject;

/// The zone list's groups, without fillers.
class ZevLeftZoneList final : public ZevCheckedListBase<Ref<ZoonLeftItem>>
{
public:
    Ref<ZoonLeftItem> CreateEmptyItem() override;
    // This template has to be among those ZevinitZoneInfo has cached before it fills the list.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_start_zoneProp1"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return false; }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
