#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct FifthSingleActivity;

class TaskActivityList final : public ZevListBase<Ref<FifthSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
