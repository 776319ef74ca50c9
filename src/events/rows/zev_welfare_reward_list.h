/*
 * Declares the list of welfare reward rows; what it adds to ListOf is the name of the template for
 * them.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/rows/zev_welfare_reward_item_prop.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevWelfareItem;

class ZevWelfareRewardList final : public ListOf<Ref<ZevWelfareItem>, ZevWelfareRewardItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_welfarereward"); }
};
} // namespace zev
