#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/shared_records.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class ZevCountryDailyTaskList final : public ZevListBase<Ref<ZevTaskContent>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryDailyTask"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
