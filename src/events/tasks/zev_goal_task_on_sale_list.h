#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskLimitBuyItem;

class ZevGoalTaskOnSaleList final : public ZevListBase<Ref<ZevGoalTaskLimitBuyItem>>
{
public:
    int32_t ZevCurrentDay = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goalTaskOnSale"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevGoalTaskLimitBuyItem>& val, GameObject& row) override;
};
} // namespace zev
