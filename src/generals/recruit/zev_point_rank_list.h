#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;

/// The points ranking of an event, rows "ui_item_pointrank".
class ZevPointRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pointrank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
