/*
 * Ties the generic ListOf to WuJiangBase values and ZevApprenticeWujiangItem rows, on top of the
 * checked list base, and supplies the name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "social/descendants/zev_apprentice_wujiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct WuJiangBase;

class ZevApprenticeWujiangList final
    : public ListOf<Ref<WuJiangBase>, ZevApprenticeWujiangItem, ZevCheckedListBase<Ref<WuJiangBase>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Apprenticewujiang"); }
};
} // namespace zev
