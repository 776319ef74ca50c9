#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_rules.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevFodder;

/// The fodder list ("ui_item_fodder" rows).
class ZevHorseFodderList final : public ZevListBase<Ref<ZevFodder>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fodder"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
