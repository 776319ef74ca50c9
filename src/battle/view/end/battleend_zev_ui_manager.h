#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "ui/popups/zev_show_wujiang_item.h"

#include <array>
#include <cstdint>

namespace zev
{
struct BattleDropItem;
class ZevBattleEndPVEWuJiangList;
class ZevBattleEndItemList;

/// "ui_win_battleend", the end screen of campaign, biography, qunxiong and shared-event stages: it sends the
/// mode's result request, then presents the answer (stars, drops, the generals' progress, gains, the reveal of
/// new generals, then re-fight, confirm and statistics); a defeat advises and may offer a recharge gift.
/// Parameters: [BattleEndInfo, duration in seconds, damage records] (BattleEndManager::EndPars).
class battleendZevUIManager final : public BattleEndManager
{
public:
    static constexpr float StarWaitSec = 1;
    static constexpr float StarGrowSec = 0.2f;
    static constexpr float StarSettleSec = 0.1f;
    static constexpr float ButtonsDelaySec = 1;

    Handle<ZevBattleEndPVEWuJiangList> wujiangList;
    Handle<ZevBattleEndItemList> itemList;
    Handle<ui::Label> goldAdd, expAdd;
    Handle<GameObject> goldIcon, expIcon, starObj;
    std::array<Handle<GameObject>, 3> stars;
    Handle<GameObject> refightBtn, sureBtn, hurtInfoBtn, activityObj, soulWeekActivity;
    List<Text> allWuJiangNames = List<Text>::New();
    int32_t duration = 0;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {104, 160, 0}; }

    void ZevLoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinished);
    void ZevResetShowWuJiang() { showWuJiang = false; }
    // A routine holds a handle of its window, not the window: it goes on past a wait only while the window lives.
    static Routine ShowStar(Handle<battleendZevUIManager> self, int32_t count, bool showKillFx);
    static Routine ShowKillFx(Handle<battleendZevUIManager> self);
    void OnreFightZevClick(const Variant& sender);
    void startLevel();

    /// The generals among the drops, in drop order; new only for the first of a name the player did not own.
    [[nodiscard]] static ZevShowWuJiangItems RevealList(const List<Ref<BattleDropItem>>& items,
                                                        const List<Text>& ownedBefore);

private:
    void SendResult(Action onFinished);
    void ShowContent();
    void OnResultFailed(Action onFinished);
    void ShowGain(const Handle<GameObject>& icon, const Handle<ui::Label>& label, int32_t gain);
};
} // namespace zev
