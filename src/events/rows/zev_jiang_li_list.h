#pragma once

#include "core/text.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
class ZevJiangLiList final : public ZevCheckedListBase<int32_t>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_jiangli"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
