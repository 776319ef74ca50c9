/*
 * Declares the row for one own formation, which shows either its details or an empty look.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>

namespace zev
{
class GameObject;
class ZevLegionWarTeamProp;
struct ZevLegionWarFormation;
struct ZevWiseSkillData;
/// A row of an own formation ("ui_item_playerWujiangTeam"); no window lists it yet.
class ZevSetTeamItem final : public ZevListItemBase<Ref<ZevLegionWarFormation>>
{
public:
    Handle<ui::Label> laneTitle, fight;
    // The index is the general's slot in the formation and also the object index in the template.
    std::array<Handle<ZevLegionWarTeamProp>, 5> cells;
    // Binding a formation turns exactly one of the two on.
    Handle<GameObject> detailObj, emptyObj;
    std::array<Handle<GameObject>, 3> skillSlots;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarFormation>& f) override;
    void ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills);
};
} // namespace zev
