/*
 * Ties ranking records to their row type through ListOf and adds just the name of the template the
 * rows are made from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/crossserver/zev_cross_pvp_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevCrossRank;

class ZevCrossPvpRankList final : public ListOf<Ref<ZevCrossRank>, ZevCrossPvpRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_crosspvprank"); }
};
} // namespace zev
