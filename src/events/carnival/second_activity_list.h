#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct SecondSingleActivity;

class secondActivityList final : public ZevListBase<Ref<SecondSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_xiaofeirank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
