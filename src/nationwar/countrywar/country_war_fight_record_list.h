#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class CountryWarFightRecordList final : public ZevListBase<Ref<CountryWarFightRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarFightRecord"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
