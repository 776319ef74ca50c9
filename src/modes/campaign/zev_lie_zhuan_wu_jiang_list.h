#pragma once

#include "core/ref.h"
#include "modes/campaign/zev_lie_zhuan_wu_jiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct WuJiangBase;

/// The player's generals; the checked one is the general the window shows.
class ZevLieZhuanWuJiangList final
    : public ListOf<Ref<WuJiangBase>, ZevLieZhuanWuJiangItem, ZevCheckedListBase<Ref<WuJiangBase>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_liezhuanwujiang"); }
};
} // namespace zev
