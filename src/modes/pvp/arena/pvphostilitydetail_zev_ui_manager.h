#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"

namespace zev
{
/// The revenge window "ui_win_pvphostilitydetail": the attacker of a lost defence and the strike back once
/// the cooldown is over. Parameters: [the attacker, the arena record].
class pvphostilitydetailZevUIManager final : public PVPPlayerDetailBaseZevUIManager
{
public:
    Handle<GameObject> formationBtn, tiaozhanBtn;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("PVPHostility"); }
    void ZevLoadOtherParam(const Pars& pars) override;
    void ZevLoadValue() override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;
    void ZevOnFormationFight(const VariantList& obj) override;
    static Routine ShowTime(Handle<pvphostilitydetailZevUIManager> self);
};
} // namespace zev
