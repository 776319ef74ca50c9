/*
 * Declares the list of treasure-bowl record rows; what it adds to ListOf is the name of the
 * template for them.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/rows/zev_reward_label_item.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevJuBaoPenRewardItem;

class ZevRewardLabelList final : public ListOf<Ref<ZevJuBaoPenRewardItem>, ZevRewardLabelItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_juBaoPenReward"); }
};
} // namespace zev
