#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevConditionGiftResp;

class ConditionGiftList final : public ZevCheckedListBase<Ref<ZevConditionGiftResp>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conditionGift"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
