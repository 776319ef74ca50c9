/*
 * Joins the generic list to potion records and their row component, adding only the name of the
 * template for the rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/bagua/zev_ba_gua_yao_shui_prop_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevBaGuaYaoShui;

class ZevBaGuaYaoShuiList final : public ListOf<Ref<ZevBaGuaYaoShui>, ZevBaGuaYaoShuiPropItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exp"); }
};
} // namespace zev
