/*
 * Lists the reward tiers and carries the player's own title to the rows. The title is held here
 * because a row compares it while binding: SetMyOfficial has to come before the list is filled, as
 * setting it later only stores the text and leaves rows already bound unchanged.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/crossserver/zev_cross_pvp_rank_reward_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevCrossPvpRewardItem;

/// The tiers' list; the own title goes to every row before it binds.
class ZevCrossPvpRewardList final : public ListOf<Ref<ZevCrossPvpRewardItem>, ZevCrossPvpRankRewardProp>
{
public:
    Text myOfficial = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_crosspvprankreward"); }
    [[nodiscard]] const Text& MyOfficial() const { return myOfficial; }
    void SetMyOfficial(const Text& value) { myOfficial = value; }

protected:
    void PrepareCell(const Ref<ZevCrossPvpRewardItem>& value, ZevCrossPvpRankRewardProp& cell) override;
};
} // namespace zev
