#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevGiftItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A recharge row of template "ui_item_pay": labels 0 name, 1 price, 2 description, 3 badge text; sprites 0 icon,
/// 1 badge; click wrapper 0 the row. Texts come from table "payItem" under the mapped pay item id.
class ZevPayItemProp final : public ZevListItemBase<Ref<ZevGiftItem>>
{
public:
    Handle<ui::Label> nameLabel, priceLabel, descLabel, badgeLabel;
    Handle<ui::Sprite> icon, badge;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevGiftItem>& item) override;
};
} // namespace zev
