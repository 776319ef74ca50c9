#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevFightRewardItem;
class GameObject;

/// The recycling list of fight-power steps ("ui_item_fightreward"); ZevTopFight goes to every row.
class ZevFightRewardList final : public ZevListBase<Ref<ZevFightRewardItem>>
{
public:
    int64_t ZevTopFight = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightreward"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevFightRewardItem>& val, GameObject& row) override;
};
} // namespace zev
