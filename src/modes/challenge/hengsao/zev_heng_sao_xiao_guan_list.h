#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevHengSaoXiaoGuanInfo;

class ZevHengSaoXiaoGuanList final : public ZevListBase<Ref<ZevHengSaoXiaoGuanInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hengsao"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
