#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevRewardItem;

/// A list of tier rewards ("ui_item_conditionGiftReward"); the condition gift window places its cells itself.
class ConditionGiftRewardList final : public ZevListBase<Ref<ZevRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conditionGiftReward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
