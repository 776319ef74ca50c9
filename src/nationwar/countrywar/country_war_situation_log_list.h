#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct CountryWarLog;

class CountryWarSituationLogList final : public ZevListBase<Ref<CountryWarLog>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarSituationLog"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
