#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevLegionWarFormation;

class ZevSetTeamList final : public ZevListBase<Ref<ZevLegionWarFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_playerWujiangTeam"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<ZevLegionWarFormation> CreateEmptyItem() override;
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
