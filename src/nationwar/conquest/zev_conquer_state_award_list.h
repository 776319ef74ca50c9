#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevCityAwardItem;

class ZevConquerStateAwardList final : public ZevListBase<Ref<ZevCityAwardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ConquerStateAward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
