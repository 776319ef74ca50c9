/*
 * Joins the rank record and its row component through ListOf, leaving just the name of the row
 * template to be supplied by the class.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "modes/pvp/arena/zev_pvp_ladder_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;

/// The top of the arena ladder ("ui_item_pvpladderrank").
class ZevPVPLadderRankList final : public ListOf<Ref<ZevRankPlayerInfo>, ZevPVPLadderRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pvpladderrank"); }
};
} // namespace zev
