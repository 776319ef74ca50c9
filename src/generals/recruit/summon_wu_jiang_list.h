#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct WuJiangBase;

/// The summon window's list; its checked value is the selected general.
class SummonWuJiangList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_summonwujiang"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
