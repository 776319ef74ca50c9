/*
 * Binds generals to checkable SwornWujiangItem rows; the list behaviour comes from the base
 * templates, and this class supplies the row template's name.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "social/sworn/sworn_wujiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct WuJiangBase;

class SwornWuJiangList final : public ListOf<Ref<WuJiangBase>, SwornWujiangItem, ZevCheckedListBase<Ref<WuJiangBase>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
};
} // namespace zev
