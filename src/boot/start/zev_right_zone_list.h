#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
class GameObject;
struct ZoneStatus;

/// The zones of the chosen group, filled up with empty rows to the visible lines.
class ZevRightZoneList final : public ZevCheckedListBase<Ref<ZoneStatus>>
{
public:
    Ref<ZoneStatus> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_start_zoneProp2"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
