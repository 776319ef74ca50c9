#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <functional>

namespace zev
{
class GameObject;
class ZevLegionWarTeamProp;
struct ZevWiseSkillData;
using ZevTeamAction = std::function<void(const Ref<ZevUnAssignTeamFormation>&)>;

/// An own team's row ("ui_item_legionWujiangTeam"): click wrappers 0 remove, 1 detail, 2 empty slot, 3-4 the
/// move buttons; labels 0 fight, 1-2 the move captions; objects 0-4 the general cells, 5 the remove button,
/// 6 the empty slot, 7 the detail block; objects 0-2 of the second object list the strategist slots.
class ZevAssignTeamItem final : public ZevListItemBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    ZevTeamAction OnEmptyAction, OnChangeAssignAction_1, OnChangeAssignAction_2;
    Handle<ui::Label> fight, move1Lbl, move2Lbl;
    std::array<Handle<ZevLegionWarTeamProp>, 5> cells;
    Handle<GameObject> removeObj, emptyObj, detailObj;
    std::array<Handle<GameObject>, 3> skillSlots;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& team) override;
    void ZevDoOnEmptyZevClick();
    void ZevDoOnClick1();
    void ZevDoOnClick2();
    void ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills);
};
} // namespace zev
