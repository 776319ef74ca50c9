#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class ZevHuoDongGuideItem;

class ZevHuoDongGuideList final : public ZevListBase<Ref<ZevHuoDongGuideItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_huodongguide"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
