/*
 * Ties the checked list to state entries drawn by ZevStatesManagerItem; the class itself adds just
 * the name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/conquest/zev_states_manager_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevStateItem;

class ZevStatesManagerList final
    : public ListOf<Ref<ZevStateItem>, ZevStatesManagerItem, ZevCheckedListBase<Ref<ZevStateItem>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerState"); }
};
} // namespace zev
