#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct LegionWarRankItem;

class ZevLegionWarRankList final : public ZevListBase<Ref<LegionWarRankItem>>
{
public:
    /// The player's legion as zone + "#" + id.
    Text myLegionID = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionWarRank"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<LegionWarRankItem>& val, GameObject& row) override;
};
} // namespace zev
