#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct FourthSingleActivity;

class fourthActivityList final : public ZevListBase<Ref<FourthSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_allshop"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
