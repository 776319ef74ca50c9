/*
 * Declares the ranking list by pairing ZevConquerRank entries with ZevConquerRankItem rows and
 * naming the template for those rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/conquest/zev_conquer_rank_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevConquerRank;

class ZevConquerRankList final : public ListOf<Ref<ZevConquerRank>, ZevConquerRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ConquerRank"); }
};
} // namespace zev
