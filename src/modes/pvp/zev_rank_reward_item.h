#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zev
{
struct ZevRewardItem;
struct ZevRewardRecord;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One band of ranks: its caption (medal for the single ranks 1 to 3, text otherwise, or a time for bands
/// measured in minutes), four reward cells and the mark of the player's own band.
class ZevRankRewardItem final : public ZevListItemBase<Ref<ZevRewardRecord>>
{
public:
    static constexpr int32_t CellCount = 4;

    Handle<GameObject> firstRankObj, rankObj, myRankObj;
    std::array<Handle<ZevRankRewardItemProp>, CellCount> items;
    Handle<ui::Label> rankTitle;
    Handle<ui::Sprite> rankTitleSprite;
    int32_t ZevCurrentRank = 0;
    Text ZevRankHint = Text("");
    Text ZevRankLabel = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardRecord>& val) override;

    /// The hint key, "PVPRank" when none was given.
    [[nodiscard]] Text RankHint() const;
    /// The label key, "ranklabel" when none was given.
    [[nodiscard]] Text RankLabel() const;
    /// The rewards of a band as its cells show them: silver, gold, then the items, cut at the cell count.
    [[nodiscard]] static std::vector<Ref<ZevRewardItem>> Cells(const ZevRewardRecord& band);
    /// The caption of a band measured in minutes: whole hours, then the minutes left when above 0.
    [[nodiscard]] static Text MinutesText(int32_t minutes);
};
} // namespace zev
