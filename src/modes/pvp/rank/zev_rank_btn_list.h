#pragma once

#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class ZevRankBtnList final : public ZevCheckedListBase<int32_t>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankBtn"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
