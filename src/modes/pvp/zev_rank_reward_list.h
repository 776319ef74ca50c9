#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/zev_rank_reward_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <cstdint>

namespace zev
{
struct ZevRewardRecord;

/// The recycling list of reward bands ("ui_item_rankreward"); the player's rank and the caption keys go to
/// every row.
class ZevRankRewardList final : public ListOf<Ref<ZevRewardRecord>, ZevRankRewardItem>
{
public:
    int32_t ZevCurrentBank = 0;
    Text ZevRankHint = Text("");
    Text ZevRankLabel = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankreward"); }

protected:
    void PrepareCell(const Ref<ZevRewardRecord>& value, ZevRankRewardItem& cell) override;
};
} // namespace zev
