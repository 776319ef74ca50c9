/*
 * Joins the fodder cell to ListOf on its default base, with no checked base named, and gives the
 * template for its rows.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/zev_horse_fodder_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevFodder;

/// The fodder list ("ui_item_fodder" rows).
class ZevHorseFodderList final : public ListOf<Ref<ZevFodder>, ZevHorseFodderItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fodder"); }
};
} // namespace zev
