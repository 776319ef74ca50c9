#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/recruit/summon_wu_jiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct WuJiangBase;

/// The summon window's list; its checked value is the selected general.
class SummonWuJiangList final : public ListOf<Ref<WuJiangBase>, SummonWuJiangItem, ZevCheckedListBase<Ref<WuJiangBase>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_summonwujiang"); }
};
} // namespace zev
