#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct BattleEndInfo;
struct ZevLegionBossBattleEndResp;
/// The end of a legion boss battle "ui_win_legionbossbattleend": reports the generals' damage
/// ("LegionBossBattleEnd"), then shows the win screen with the damage and silver counting up and the kill, and
/// leads back to the refreshed boss window, or home to a fresh legion entry when the player left the legion.
/// Parameters: [BattleEndInfo whose start request is a ZevStartLegionBossReq, damage records].
class legionbossbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ui::Label> hurt, silver, kill, money;
    Handle<GameObject> moneyObj, killObj, weekActivity;
    Ref<ZevLegionBossBattleEndResp> battleEndResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void OnSureZevClick(const Variant& sender) override;

    void LoadValue(Action onFinished);
    void LoadEnd();

    /// The damage reported: the generals' summed damage in 64 bits.
    [[nodiscard]] static int64_t TotalHurt(const BattleEndInfo& record);
};
} // namespace zev
