/*
 * Binds a list of int32_t values to ZevRankBtnItemProp cells on the checked list base; all it adds
 * itself is the template name "ui_item_rankBtn".
 */
#pragma once

#include "core/text.h"
#include "modes/pvp/rank/zev_rank_btn_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class ZevRankBtnList final : public ListOf<int32_t, ZevRankBtnItemProp, ZevCheckedListBase<int32_t>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankBtn"); }
};
} // namespace zev
