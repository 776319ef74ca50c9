/*
 * Ties the checked list base to one cell type and one cell template, which leaves filling the list
 * and marking the chosen general to the base classes.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/activitypve/activity_wujiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ActivtySummon;

class ActivityWujiangList final
    : public ListOf<Ref<ActivtySummon>, ActivityWujiangItem, ZevCheckedListBase<Ref<ActivtySummon>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Activitywujiang"); }
};
} // namespace zev
