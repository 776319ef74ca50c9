#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskResp;

class ZevGoalList final : public ZevCheckedListBase<int32_t>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goal"); }
    Component& EnsureItem(GameObject& row) override;
    /// Every tab's check; whether any tab shows its red dot.
    bool ZevLoadHint(const Ref<ZevGoalTaskResp>& resp);
};
} // namespace zev
