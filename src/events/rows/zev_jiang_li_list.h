/*
 * Declares the tab list of the reward centre, built on the checked list base because its rows have
 * a selected state.
 */
#pragma once

#include "core/text.h"
#include "events/rows/zev_jiang_li_item_prop.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
class ZevJiangLiList final : public ListOf<int32_t, ZevJiangLiItemProp, ZevCheckedListBase<int32_t>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_jiangli"); }
};
} // namespace zev
