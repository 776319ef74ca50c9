#pragma once

#include "battle/view/end/zev_fight_reward_item_prop.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevFightRewardItem;
class GameObject;

/// The recycling list of fight-power steps ("ui_item_fightreward"); ZevTopFight goes to every row.
class ZevFightRewardList final : public ListOf<Ref<ZevFightRewardItem>, ZevFightRewardItemProp>
{
public:
    int64_t ZevTopFight = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightreward"); }

protected:
    void PrepareCell(const Ref<ZevFightRewardItem>& value, ZevFightRewardItemProp& cell) override;
};
} // namespace zev
