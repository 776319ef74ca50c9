#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevJuBaoPenRewardItem;

class ZevRewardLabelList final : public ZevListBase<Ref<ZevJuBaoPenRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_juBaoPenReward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
