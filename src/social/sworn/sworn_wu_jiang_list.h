#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct WuJiangBase;

class SwornWuJiangList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
