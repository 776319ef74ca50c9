/*
 * Binds a list of ZevYaoShuiItem records to ZevYaoShuiPropItem rows through the ListOf base and
 * supplies just the name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/cards/zev_yao_shui_prop_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevYaoShuiItem;

class YaoShuiPropList final : public ListOf<Ref<ZevYaoShuiItem>, ZevYaoShuiPropItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exp"); }
};
} // namespace zev
