#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "events/gifts/condition_gift_reward_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevRewardItem;

/// A list of tier rewards ("ui_item_conditionGiftReward"); the condition gift window places its cells itself.
class ConditionGiftRewardList final : public ListOf<Ref<ZevRewardItem>, ConditionGiftRewardItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conditionGiftReward"); }
};
} // namespace zev
