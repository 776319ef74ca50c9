#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct KuafuRank;

class donateRankList final : public ZevListBase<Ref<KuafuRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_donaterank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
