/*
 * Shows ranked players as ZevRankItem cells on the template "ui_item_rankItem", with a value
 * format kept on the list.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/rank/zev_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevRankPlayerInfo;

class ZevRankList final : public ListOf<Ref<ZevRankPlayerInfo>, ZevRankItem>
{
public:
    // Empty by default; a ZevRankItem whose format is empty leaves its value label blank.
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankItem"); }

protected:
    void PrepareCell(const Ref<ZevRankPlayerInfo>& value, ZevRankItem& cell) override;
};
} // namespace zev
