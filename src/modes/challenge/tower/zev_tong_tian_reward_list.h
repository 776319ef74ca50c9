#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct BattleDropItem;

class ZevTongTianRewardList final : public ZevListBase<Ref<BattleDropItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_tongtianrewarditem"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
