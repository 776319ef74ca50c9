#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
class ZevBattleEndWuJiangList;
struct ZevPVPBattleEndResp;

/// "ui_win_pvpbattleend", the end window of the PVP battle screen. By parameter count: [BattleEndInfo, damage
/// records] an arena challenge (its start request a ZevStartPVPReq: "PVPBattleEnd" and the new-best-rank
/// panel) or another single battle; [.., score change] a cross-server battle; [opponent id, wins, losses,
/// damage records] a king series ("WangZheBattleEnd").
class pvpbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ZevBattleEndWuJiangList> wujiangList;
    Handle<GameObject> highestObj, winHurtInfoObj, loseHurtInfoObj, scoreObj, arrow;
    Handle<ui::Label> highest, current, gold, upval, scoreChange;
    Text oppId = Text("");
    int32_t winCount = 0;
    int32_t loseCount = 0;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void PlayYanHuaFx() override {}

    void ZevLoadBattleEndValue(bool isWin, const List<Text>& wuJiangNames, Action onFinished);
    [[nodiscard]] static List<Text> ZevGetWangZheWuJiangNames();
    void OnSureBtnZevClick(const Variant& sender);
    void OnhighestStretchZevClick(const Variant& sender);

    /// Shows the best-rank panel for an arena answer that carries a rank mail, from the "other" level on.
    void ShowHighest(const ZevPVPBattleEndResp& resp);
    /// Shows the cross-server score change; none for 0.
    void ShowScore(int32_t change, bool isWin);

private:
    void SendArena(const List<Text>& names, Action onFinished);
    void SendKing(Action onFinished);
};
} // namespace zev
