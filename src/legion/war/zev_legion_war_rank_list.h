/*
 * A list of legion ranks that also holds the player's own legion id for its rows. Set the id
 * before the rows are prepared, since they receive it at that point.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "legion/war/zevlegion_war_rank_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
class GameObject;
struct LegionWarRankItem;

class ZevLegionWarRankList final : public ListOf<Ref<LegionWarRankItem>, ZevlegionWarRankItem>
{
public:
    /// The player's legion as zone + "#" + id.
    Text myLegionID = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionWarRank"); }
    void PrepareCell(const Ref<LegionWarRankItem>& val, ZevlegionWarRankItem& item) override;
};
} // namespace zev
