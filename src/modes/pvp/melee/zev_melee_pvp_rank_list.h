/*
 * Ties ZevMeleeRank values to the ZevMeleePvpRankItem cell through ListOf, which leaves the class
 * just the row template's name to supply.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevMeleeRank;

class ZevMeleePvpRankList final : public ListOf<Ref<ZevMeleeRank>, ZevMeleePvpRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleePvpRank"); }
};
} // namespace zev
