/*
 * Declares the list of activity tiles: ListOf joins activity and tile class, and TemplateName
 * names the tile's template.
 */
#pragma once

#include "core/ref.h"
#include "legion/zev_legion_activity_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevLegionActivity;

class ZevLegionActivityList final : public ListOf<Ref<ZevLegionActivity>, ZevLegionActivityItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionActivity"); }
};
} // namespace zev
