#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevTaskContent;

class ZevDailyTaskContentList final : public ZevListBase<Ref<ZevTaskContent>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_dailyTask_content"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
