#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevQunXiongXiaoGuanInfo;

class ZevQunXiongXiaoGuanList final : public ZevListBase<Ref<ZevQunXiongXiaoGuanInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_qunxiong"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
