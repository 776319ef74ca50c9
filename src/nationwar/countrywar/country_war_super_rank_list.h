#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct CountryWarRank;

class CountryWarSuperRankList final : public ZevListBase<Ref<CountryWarRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarSuperRank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
