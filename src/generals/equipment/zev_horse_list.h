/*
 * Sets up the stall list on ListOf: the row template, and padding switched on. Filler values are
 * default-made and hold no horse name, which the cell draws as a blank stall.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/zev_horse_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
/// The stall list ("ui_item_horse" rows), padded with empty values.
class ZevHorseList final : public ListOf<Ref<ZevHorseItemVal>, ZevHorseItem>
{
public:
    Ref<ZevHorseItemVal> CreateEmptyItem() override { return MakeRef<ZevHorseItemVal>(); }
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_horse"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
};
} // namespace zev
