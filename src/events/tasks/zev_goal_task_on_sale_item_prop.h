#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class ZevGoalTaskItemRewardProp;
struct ZevGoalTaskLimitBuyItem;
/// Discounted goods of the goal window ("ui_item_goalTaskOnSale"): click 0 is the button; sprite 0 button
/// background; object 0 the goods cell; labels 0 count, 1 times, 2 discount, 3 price, 4 name; button 0.
class ZevGoalTaskOnSaleItemProp final : public ZevListItemBase<Ref<ZevGoalTaskLimitBuyItem>>
{
public:
    Handle<ui::Sprite> btnBg;
    Handle<ZevGoalTaskItemRewardProp> cell;
    Handle<ui::Label> countLabel, times, disCount, totalPrice, nameLabel;
    Handle<ui::Button> buyBtn;
    int32_t ZevCurrentDay = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevGoalTaskLimitBuyItem>& goods) override;
};
} // namespace zev
