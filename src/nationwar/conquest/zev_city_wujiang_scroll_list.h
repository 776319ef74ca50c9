/*
 * Names the row template for a checked list of generals; ListOf, given the item type and the
 * checked base, provides the other list behaviour.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/conquest/zev_city_wujiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevWujiangTeamInfo;

class ZevCityWujiangScrollList final
    : public ListOf<Ref<ZevWujiangTeamInfo>, ZevCityWujiangItem, ZevCheckedListBase<Ref<ZevWujiangTeamInfo>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerWujiang"); }
};
} // namespace zev
