#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
struct ZevVIPLevelGiftItem;

class ZevVIPGiftList final : public ZevListBase<Ref<ZevVIPLevelGiftItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_vipgift"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
