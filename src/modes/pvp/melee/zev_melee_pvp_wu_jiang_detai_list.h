/*
 * Declares a list of generals built on ZevCheckedListBase, to go with its cell, which derives from
 * ZevCheckedItemBase.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/melee/zev_melee_pvp_wu_jiang_detail_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct WuJiangBase;

/// The melee general list ("ui_item_wujiangdetailwujiang" rows); its cells learn the formation's names.
class ZevMeleePVPWuJiangDetaiList final
    : public ListOf<Ref<WuJiangBase>, ZevMeleePVPWuJiangDetailItem, ZevCheckedListBase<Ref<WuJiangBase>>>
{
public:
    // Fill this before the cells are prepared, since PrepareCell reads it then; a name missing
    // here leaves that general unmarked.
    List<Text> WuJiangs = List<Text>::New();

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }

protected:
    void PrepareCell(const Ref<WuJiangBase>& value, ZevMeleePVPWuJiangDetailItem& cell) override;
};
} // namespace zev
