#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/list.h"
#include "engine/routine.h"
#include "ui/popups/zev_show_wujiang_item.h"

#include <cstdint>

namespace zev
{
class UI3DFX;
class ZevBattleEndItemList;
class ZevBattleEndPVEWuJiangList;
struct BattleDropItem;
struct KillWuJiangItem;

/// The end of a conquest barrier battle "ui_win_ConquerBattleend": reports the result ("reqZlzyBattleEnd") and
/// shows it; a win shows the star, the gains, the drops, the generals' row, the kill sequence and the new
/// generals with their destinies. The confirm goes back to the barrier window, which reloads. An unanswered
/// report shows the lose panel with the confirm. Parameters: [BattleEndInfo, duration in seconds, damage records].
class ConquerBattleendZevUIManager final : public BattleEndManager
{
public:
    static constexpr float SmokeDelaySec = 0.2f;
    static constexpr float KillDelaySec = 0.5f;
    static constexpr float StepSec = 0.15f;
    static constexpr float ButtonsDelaySec = 1;
    static constexpr int32_t BackLevels = 3;

    Handle<ZevBattleEndPVEWuJiangList> wujiangList;
    Handle<ZevBattleEndItemList> itemList;
    Handle<ui::Label> goldAdd, expAdd;
    Handle<GameObject> goldIcon, expIcon;
    Handle<UI3DFX> killFx, smokeFx;
    Handle<GameObject> sureBtn, activityObj, hurtInfoBtn, soulWeekActivity;
    List<Text> allWuJiangNames = List<Text>::New();
    int32_t duration = 0;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {104, 160, 0}; }
    void OnSureZevClick(const Variant& sender) override;

    void ZevLoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinished);
    void ZevResetShowWuJiang();
    Routine ShowKillFx();

    /// One kill line per general of the record, in its order.
    [[nodiscard]] static List<Ref<KillWuJiangItem>> KillList(const BattleEndInfo& record);
    /// The generals among the drops, in drop order; new only for the first of a name not owned before.
    [[nodiscard]] static ZevShowWuJiangItems ShowcaseOf(const List<Ref<BattleDropItem>>& items,
                                                        const List<Text>& ownedBefore);
    /// The dropped generals not owned before, each once.
    [[nodiscard]] static List<Text> NewGenerals(const List<Ref<BattleDropItem>>& items, const List<Text>& ownedBefore);

private:
    void ShowWin();
    void OnReportFailed(Action onFinished);
    /// A pause of real time that ends early once the window is disabled.
    Routine Pause(float seconds);
};
} // namespace zev
