#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"

namespace zev
{
class ZevBattleEndWuJiangList;
struct ZevMeleePvpBattleEndResp;

/// "ui_win_meleepvpbattleend", the end window of a melee battle: reports the outcome ("MeleePvpBattleEnd"),
/// shows the fight's melee score and power and, on a win, the player's general cards, takes the player record
/// of the reply and goes back three windows to a new melee window. A reply saying the melee time is over
/// returns at once. Parameters: [BattleEndInfo, damage records].
class meleepvpbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ui::Label> score, power;
    Handle<ZevBattleEndWuJiangList> wujiangList;
    Ref<ZevMeleePvpBattleEndResp> battleResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {0, 50, 0}; }
    void OnSureZevClick(const Variant& sender) override;

    void ZevLoadValue(const Ref<ZevMeleePvpBattleEndResp>& resp, const std::shared_ptr<BattleEndInfo>& endInfo,
                      Action onFinished);
};
} // namespace zev
