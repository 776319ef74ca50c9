#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct CountryWarPlayerFormation;

class CountryWarMemberTeamList : public ZevListBase<Ref<CountryWarPlayerFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarMemberTeam"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
