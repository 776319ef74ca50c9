#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevConquerRank;

class ZevConquerRankList final : public ZevListBase<Ref<ZevConquerRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ConquerRank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
