#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class CountryWarTeamFormationList final : public ZevListBase<Ref<CountryWarFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarTeamFormation"); }
    Component& EnsureItem(GameObject& row) override;
    void RefreshReliveTime();
};
} // namespace zev
