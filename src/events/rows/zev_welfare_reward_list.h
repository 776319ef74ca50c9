#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevWelfareItem;

class ZevWelfareRewardList final : public ZevListBase<Ref<ZevWelfareItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_welfarereward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
