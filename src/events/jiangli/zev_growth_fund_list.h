#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
struct ZevGrowthFundLevelItem;

class ZevGrowthFundList final : public ZevListBase<Ref<ZevGrowthFundLevelItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_growthfund"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevplayFx();
};
} // namespace zev
