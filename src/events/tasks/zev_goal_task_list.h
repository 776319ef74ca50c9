#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskItem;

class ZevGoalTaskList final : public ZevListBase<Ref<ZevGoalTaskItem>>
{
public:
    int32_t ZevCurrentDay = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goaltask"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevGoalTaskItem>& val, GameObject& row) override;
};
} // namespace zev
