#pragma once

#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "modes/campaign/zev_drop_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;

/// The drop row of the stage detail windows: one cell per item id, padded with empty cells.
class ZevDropItemList final : public ListOf<Text, ZevDropItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_drop"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Text CreateEmptyItem() override { return Text(""); }
};
} // namespace zev
