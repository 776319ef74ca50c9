#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevLegionWarTeam;

class ZevLegionWarTeamList final : public ZevCheckedListBase<Ref<ZevLegionWarTeam>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarteam"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
