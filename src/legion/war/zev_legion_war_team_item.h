#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct ZevLegionWarTeam;
using ZevLegionWarTeamAction = std::function<void(const Ref<ZevLegionWarTeam>&)>;

/// A guild-war team: click wrapper 0 the detail click; objects 0 the check mark, 1 the all-dead mark; sprites
/// 0 icon, 1 frame; label 0 title.
class ZevLegionWarTeamItem final : public ZevCheckedItemBase<Ref<ZevLegionWarTeam>>
{
public:
    Handle<GameObject> deadObj;
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> title;
    ZevLegionWarTeamAction clickEvent;

    void Awake() override;
    bool ZevCanClickDetail() override;
    void ZevDoBindValue(const Ref<ZevLegionWarTeam>& team) override;
    void DoOnClick();
    /// For a cell outside a list: its detail click hands the team to clickEvent.
    void ZevBindValue(const Ref<ZevLegionWarTeam>& team, ZevLegionWarTeamAction clickEvent);
};
} // namespace zev
