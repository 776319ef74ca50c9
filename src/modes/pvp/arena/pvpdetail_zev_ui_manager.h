#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"
#include "modes/pvp/arena/zev_pvp_oponent_item.h"

#include <array>

namespace zev
{
struct ZevPVPOppResp;

/// The opponent window "ui_win_pvpdetail": three opponents from the server, the chosen one's team, a refresh
/// and the challenge. Parameters: [unused, the arena record].
class pvpdetailZevUIManager final : public PVPPlayerDetailBaseZevUIManager
{
public:
    std::array<Handle<ZevPVPOponentItem>, 3> opponents;
    Handle<GameObject> tiaozhanBtn;
    Ref<ZevPVPOppResp> pvpResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("PVPOpponent"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShow3D() override;
    void ZevAfterReloadValue() override;
    void ZevLoadValue() override;
    void ZevLoadValue(const Ref<ZevPVPOppResp>& resp);
    void ZevOnPlayerDetail(const Ref<ZevPlayerBaseInfo>& info);
    void OnChangeZevClick(const Variant& sender);
    /// The last card that shows an opponent, selected.
    void SelectLast();
};
} // namespace zev
