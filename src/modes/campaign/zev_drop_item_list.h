#pragma once

#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;

/// The drop row of the stage detail windows: one cell per item id, padded with empty cells.
class ZevDropItemList final : public ZevListBase<Text>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_drop"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Text CreateEmptyItem() override { return Text(""); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
