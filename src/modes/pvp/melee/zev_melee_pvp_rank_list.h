#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevMeleeRank;

class ZevMeleePvpRankList final : public ZevListBase<Ref<ZevMeleeRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleePvpRank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
