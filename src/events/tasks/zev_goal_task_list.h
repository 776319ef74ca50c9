/*
 * Lists goal tasks and carries the event day their rows depend on.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/tasks/zev_goal_task_item_prop.h"
#include "ui/lists/list_of.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskItem;

class ZevGoalTaskList final : public ListOf<Ref<ZevGoalTaskItem>, ZevGoalTaskItemProp>
{
public:
    // Set before binding: rows receive a copy, so later changes don't reach rows already bound.
    int32_t ZevCurrentDay = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goaltask"); }
    void PrepareCell(const Ref<ZevGoalTaskItem>& val, ZevGoalTaskItemProp& item) override;
};
} // namespace zev
