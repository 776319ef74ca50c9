/*
 * Defines the list of sign-in days, which shows SignReward records in ZevSignRewardProp cells
 * built from the "ui_item_signReward" template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "events/sign/zev_sign_reward_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct SignReward;

class ZevSignRewardScrollList final : public ListOf<Ref<SignReward>, ZevSignRewardProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_signReward"); }
};
} // namespace zev
