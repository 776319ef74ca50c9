#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ThirdSingleActivity;

class thirdActivityList final : public ZevListBase<Ref<ThirdSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_duihuan"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
