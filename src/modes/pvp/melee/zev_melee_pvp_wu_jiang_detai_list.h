#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct WuJiangBase;

/// The melee general list ("ui_item_wujiangdetailwujiang" rows); its cells learn the formation's names.
class ZevMeleePVPWuJiangDetaiList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    List<Text> WuJiangs = List<Text>::New();

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<WuJiangBase>& val, GameObject& row) override;
};
} // namespace zev
