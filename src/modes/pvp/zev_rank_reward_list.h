#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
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

/// One reward of a band: icon, quality frame, "x" count, the soul badge; held down, the item's popup. A null
/// value is an empty cell.
class ZevRankRewardItemProp final : public ZevItemBase
{
public:
    Handle<ui::Sprite> icon, frame, soul;
    Handle<ui::Label> count;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& val);
};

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

/// The recycling list of reward bands ("ui_item_rankreward"); the player's rank and the caption keys go to
/// every row.
class ZevRankRewardList final : public ZevListBase<Ref<ZevRewardRecord>>
{
public:
    int32_t ZevCurrentBank = 0;
    Text ZevRankHint = Text("");
    Text ZevRankLabel = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankreward"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevRewardRecord>& val, GameObject& row) override;
};
} // namespace zev
