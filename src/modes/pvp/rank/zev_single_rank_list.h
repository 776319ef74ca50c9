#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/rank/zev_single_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevRankPlayerInfo;

/// The rows of "ui_win_singlerank" ("ui_item_singlerank"); the opener's value format goes to every row.
class ZevSingleRankList final : public ListOf<Ref<ZevRankPlayerInfo>, ZevSingleRankItem>
{
public:
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_singlerank"); }

protected:
    void PrepareCell(const Ref<ZevRankPlayerInfo>& value, ZevSingleRankItem& cell) override;
};
} // namespace zev
