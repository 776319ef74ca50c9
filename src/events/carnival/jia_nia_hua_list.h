/*
 * Joins activity records to their row component on top of the checked-list base instead of the
 * default one, and names the template those rows use.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "events/carnival/jia_nian_hua_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct LeftSingledata;

class JiaNiaHuaList final
    : public ListOf<Ref<LeftSingledata>, JiaNianHuaItemProp, ZevCheckedListBase<Ref<LeftSingledata>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_jianianhua"); }
};
} // namespace zev
