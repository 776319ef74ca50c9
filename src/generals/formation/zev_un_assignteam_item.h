#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A legion-war team row: the head and frame of its first general.
class ZevUnAssignteamItem final : public ZevListItemBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    Handle<ui::Label> fight;
    Handle<ui::Label> teamName;
    Handle<ui::Sprite> head;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> backGround;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& val) override;
};
} // namespace zev
