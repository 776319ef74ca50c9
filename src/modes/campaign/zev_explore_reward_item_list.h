/*
 * Defines the journey's reward list: ListOf pairs the reward records with their cell type, and the
 * override names the template the cells come from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "modes/campaign/zev_explore_reward_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevRewardItem;

class ZevExploreRewardItemList final : public ListOf<Ref<ZevRewardItem>, ZevExploreRewardItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_explorereward"); }
};
} // namespace zev
