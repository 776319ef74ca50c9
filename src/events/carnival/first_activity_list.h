#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct FirstSingleActivity;

class firstActivityList final : public ZevListBase<Ref<FirstSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
