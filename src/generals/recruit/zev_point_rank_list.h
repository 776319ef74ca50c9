#pragma once

#include "core/ref.h"
#include "generals/recruit/zev_point_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;

/// The points ranking of an event, rows "ui_item_pointrank".
class ZevPointRankList final : public ListOf<Ref<ZevRankPlayerInfo>, ZevPointRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pointrank"); }
};
} // namespace zev
