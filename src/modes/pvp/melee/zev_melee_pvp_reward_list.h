/*
 * Ties season reward rows to the ZevMeleePvpRankRewardProp cell through ListOf, and keeps grade
 * values for the list as a whole.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_reward_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevMeleePvpRewardItem;

class ZevMeleePvpRewardList final : public ListOf<Ref<ZevMeleePvpRewardItem>, ZevMeleePvpRankRewardProp>
{
public:
    int32_t ZevGrade = 0;
    // This is separate from the cell's field of the same name, which is the one the cell passes to
    // ConditionText.
    int32_t ZevMaxGrade = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleepvprankreward"); }

protected:
    void PrepareCell(const Ref<ZevMeleePvpRewardItem>& value, ZevMeleePvpRankRewardProp& cell) override;
};
} // namespace zev
