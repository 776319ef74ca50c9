/*
 * Lists the discounted goods and carries the event day that decides whether they can be bought.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/tasks/zev_goal_task_on_sale_item_prop.h"
#include "ui/lists/list_of.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskLimitBuyItem;

class ZevGoalTaskOnSaleList final : public ListOf<Ref<ZevGoalTaskLimitBuyItem>, ZevGoalTaskOnSaleItemProp>
{
public:
    // Needs its value before rows are bound; each row gets its own copy in PrepareCell.
    int32_t ZevCurrentDay = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goalTaskOnSale"); }
    void PrepareCell(const Ref<ZevGoalTaskLimitBuyItem>& val, ZevGoalTaskOnSaleItemProp& item) override;
};
} // namespace zev
