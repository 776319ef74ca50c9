#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct SignReward;

class ZevSignRewardScrollList final : public ZevListBase<Ref<SignReward>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_signReward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
