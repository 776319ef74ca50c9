/*
 * Joins the generic ListOf to BattleDropItem references and their reward rows, adding only the
 * name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/tower/zev_tong_tian_reward_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct BattleDropItem;

class ZevTongTianRewardList final : public ListOf<Ref<BattleDropItem>, ZevTongTianRewardItem>
{
public:
    // ZevTongTianRewardItem reads this template's widgets by position, so the name and the row
    // class have to change together.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_tongtianrewarditem"); }
};
} // namespace zev
