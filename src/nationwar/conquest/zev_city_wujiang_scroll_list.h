#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevWujiangTeamInfo;

class ZevCityWujiangScrollList final : public ZevCheckedListBase<Ref<ZevWujiangTeamInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerWujiang"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
