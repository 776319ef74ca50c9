#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevYaoShuiItem;

class YaoShuiPropList final : public ZevListBase<Ref<ZevYaoShuiItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exp"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
