#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <string>

namespace zev
{
struct WuJiangBase;

/// The strip of owned generals; its checked value is the current general.
class WuJiangDetailWuJiangList final
    : public ListOf<Ref<WuJiangBase>, WuJiangDetailWuJiangItem, ZevCheckedListBase<Ref<WuJiangBase>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
    /// The first row whose item is checked plays its effect; nothing when none is.
    void playFx();
    /// Binds every shown row again (the values are the cache's objects, so they show the new state).
    void RebindVisible();
};
} // namespace zev
