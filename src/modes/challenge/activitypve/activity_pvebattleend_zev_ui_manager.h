#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

#include <cstdint>

namespace zev
{
class ZevBattleEndItemList;
class ZevBattleEndPVEWuJiangList;
struct BattleDropItem;
namespace ui
{
class Label;
} // namespace ui

/// The end of an activity PVE battle "ui_win_activityPvebattleend": reports the stage's result
/// ("ActivityPveBattleEnd"), then shows the drops, the generals' progress, the gold and experience gained and the
/// reveal of generals the player did not own. The scripted opening battle shows a win and a skipped battle a loss,
/// neither telling the server; a result the server does not settle shows the loss panel, whose sure button leads
/// back. Parameters: [0] the battle record, [1] its duration in seconds, [2] the damage records.
class ActivityPvebattleendZevUIManager final : public BattleEndManager
{
public:
    static constexpr float ButtonsDelaySec = 1;

    Handle<ui::Label> goldAdd, expAdd;
    Handle<ZevBattleEndPVEWuJiangList> wujiangList;
    Handle<ZevBattleEndItemList> itemList, loseItemList;
    Handle<GameObject> goldIcon, expIcon, refightBtn, sureBtn, activityObj, hurtInfoBtn, soulWeekActivity;
    /// The generals owned when the window opened, before the result reaches the caches.
    List<Text> allWuJiangNames = List<Text>::New();
    int32_t duration = 0;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {104, 160, 0}; }

    void ZevLoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinished);
    /// The reveal window has closed.
    void ZevResetShowWuJiang();
    void OnreFightZevClick(const Variant& sender);
    void startLevel();

    /// The dropped generals the player did not own before, in drop order, repeats kept.
    [[nodiscard]] static List<Text> NewWuJiangs(const List<Ref<BattleDropItem>>& items, const List<Text>& ownedBefore);

private:
    void SendResult(Action onFinished);
    void ShowContent();
    void ShowWin(const ZevBattleEndResp& resp);
    void ShowReveal(const ZevBattleEndResp& resp);
    static Routine ShowKillFx(Handle<ActivityPvebattleendZevUIManager> self);
};
} // namespace zev
