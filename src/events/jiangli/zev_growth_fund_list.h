/*
 * Ties growth fund level items to ZevGrowthFundProp rows through ListOf, names the row template,
 * and adds one call that reaches the rows' effects.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/jiangli/zev_growth_fund_prop.h"
#include "ui/lists/list_of.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
struct ZevGrowthFundLevelItem;

class ZevGrowthFundList final : public ListOf<Ref<ZevGrowthFundLevelItem>, ZevGrowthFundProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_growthfund"); }
    void ZevplayFx();
};
} // namespace zev
