#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/tasks/zev_goal_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskResp;

class ZevGoalList final : public ListOf<int32_t, ZevGoalItemProp, ZevCheckedListBase<int32_t>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goal"); }
    /// Every tab's check; whether any tab shows its red dot.
    bool ZevLoadHint(const Ref<ZevGoalTaskResp>& resp);
};
} // namespace zev
