#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevBattleEndWuJiang;
class GameObject;
/// Kill-count and kill-gain texts ("battleend_killNum", "battleend_addNum").
[[nodiscard]] Text BattleEndKillText(int32_t kills);
[[nodiscard]] Text BattleEndAddText(int32_t gained);
/// Whether a general's kill level may be raised with finalKills: the feature is unlocked for the player, the level
/// is below the top and the table's next level needs no more kills.
[[nodiscard]] bool BattleEndCanRaiseKillLevel(int32_t finalKills, int32_t killLevel);
/// Hides the row when it has no general (false); else shows it with his head and frame.
bool BattleEndShowHead(Behaviour& row, const Ref<ZevBattleEndWuJiang>& w, const Handle<ui::Sprite>& logo,
                       const Handle<ui::Sprite>& frame);
/// The kill count-up of a general's row: after a short delay the texts count from finalVal - addVal to finalVal over
/// two seconds of real time, then stand at the end values. Hosted by the row; ends with it.
Routine BattleEndCountKills(Handle<Behaviour> row, Handle<ui::Label> killNum, Handle<ui::Label> addNum, int32_t addVal,
                            int32_t finalVal);

/// A general's progress row of a battle-end screen: head, name, level, an experience bar that runs over ten
/// frames, and a kill count-up that ZevPlayFx starts.
class ZevBattleEndPVEWujiangProp final : public ZevListItemBase<Ref<ZevBattleEndWuJiang>>
{
public:
    static constexpr int32_t ExpFrames = 10;
    static constexpr float KillDelaySec = 0.2f;
    static constexpr float KillCountSec = 2;

    Handle<ui::Sprite> logo, spHeadFrame;
    Handle<GameObject> levelUp;
    Handle<ui::Label> expAdd;
    Handle<ui::Sprite> expBar, maxExpBar;
    Handle<ui::Label> level, wujiangName, killNum, addNum;
    Handle<GameObject> addNumObj, canKillLevelUpObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevBattleEndWuJiang>& value) override;
    void ZevPlayFx();
    void ZevStopFx();

private:
    static Routine ExpBar(Handle<ZevBattleEndPVEWujiangProp> self, Ref<ZevBattleEndWuJiang> w);
    static Routine KillCount(Handle<ZevBattleEndPVEWujiangProp> self, int32_t addVal, int32_t finalVal,
                             int32_t killLevel);
    void CheckKillLevel(int32_t finalVal, int32_t killLevel);
};
} // namespace zev
