#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/boss_window_base.h"

#include <cstdint>

namespace zev
{
class Routine;
struct ZevLimitBossResp;
namespace ui
{
class Button;
class Label;
class Sprite;
} // namespace ui

/// The limited boss "ui_win_limitboss": the time-slot world boss on its own 3D scene, the slots of the day,
/// the attempts, and the fight road through a formation window (ten places when the team may hold more than
/// five) to the battle launcher. It reads the facade's one held record, which replies update in place.
class limitbossZevUIManager final : public BossWindowBase
{
public:
    static constexpr const char* Group = "limitboss";
    static constexpr const char* CamName = "LimitBossCam";
    static constexpr int32_t RankType = 11;
    static constexpr int32_t RankCount = 30;

    Handle<ui::Label> leaveCount, totalCount, battleTime, fightLabel;
    Handle<ui::Button> fightBtn, rankBtn;
    Handle<ui::Sprite> fightBtnIcon;
    Ref<ZevLimitBossResp> myResp;
    bool CanFight = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override { ZevReloadValue(); }

    void ZevReloadValue();
    void LoadValue();
    void UpdateValue() { LoadValue(); }
    bool InTheBattleTime();
    bool CheckLeaveCount();
    /// The boss is open and an attempt is left: what the fight button shows.
    [[nodiscard]] bool FightPossible() const;
    /// The formation window of a team of that size limit.
    [[nodiscard]] static const char* FormationWindow(int32_t maxWuJiangCount);

    /// The boss scene of the day's boss: its camera on enable, the boss's model in it.
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    [[nodiscard]] Text BossName() const;
    [[nodiscard]] Text SceneName() const;
    [[nodiscard]] LightmapTime LightTime() const;

    void OnFightZevClick(const Variant& sender);
    void OnRankZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnFormationFight(const VariantList& obj);
    void StartFightClick(const Variant& payload);
    void DoStartFightClick(const VariantList& obj);

protected:
    void OnFightEvent(const Variant& payload) override { StartFightClick(payload); }

private:
    static Routine LimitBossTime(Handle<limitbossZevUIManager> self);
    /// The opening once the assets are cached.
    void OpenCached(Action onFinished);
};
} // namespace zev
