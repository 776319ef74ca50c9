#pragma once

#include "core/ref.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLieZhuanXiaoGuan;

class ZevLieZhuanXiaoGuanList final : public ZevListBase<Ref<ZevLieZhuanXiaoGuan>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_liezhuanxiaoguan"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
