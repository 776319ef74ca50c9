#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct CountryWarRankBtnInfo;

class CountryWarRankBtnList final : public ZevCheckedListBase<Ref<CountryWarRankBtnInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankBtn"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
