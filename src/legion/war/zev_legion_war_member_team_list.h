#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevLegionWarMemberFormation;

class ZevLegionWarMemberTeamList final : public ZevListBase<Ref<ZevLegionWarMemberFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_playerWujiangTeam"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
