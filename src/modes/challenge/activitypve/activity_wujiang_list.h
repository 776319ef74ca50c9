#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ActivtySummon;

class ActivityWujiangList final : public ZevCheckedListBase<Ref<ActivtySummon>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Activitywujiang"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
