#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/boss_battle_screen.h"

namespace zev
{
class Soldier;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The boss battle screen "ui_win_limitbossbattle" of the limited boss and the guild boss: the common battle
/// screen with the enemy main boss's name, icon, blood and rage bars, an automatic-release switch the opener
/// may forbid, the fight started on the level's start message, and the end window chosen by the start
/// request. Parameters: [units, LevelInfo, may switch automatic release on].
class limitbossbattleZevUIManager final : public BossBattleScreen
{
public:
    static constexpr const char* RageRoutine = "BossNuqi";
    /// A smaller change of the boss's readiness leaves the rage bar where it is.
    static constexpr float RageStep = 0.02f;

    Handle<ui::Label> bossName, autoLabel;
    Handle<ui::Sprite> autoReleaseTex0, bossNuqi, bossXue, bossIcon, autoReleaseTex1;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevBattleEnd(const Variant& msg) override;
    void ZevAddPerson(const Variant& msg) override;

    void ZevDoPVEStart(const Variant& msg);
    void Zevinit();
    void ZevPlayReleaseFx(bool autoRelease);
    void ZevOnBoss(Soldier& unit);
    void ZevDecreaseBossBlood();
    /// The rage bar's next fill: the boss's readiness once it moved by RageStep or more, else where it was.
    [[nodiscard]] static float ZevNextRage(float shown, float rate);
    /// The end window of a start request: none for a request of neither boss.
    [[nodiscard]] static const char* EndWindowOf(const Variant& request);

protected:
    void OnLevelStart(const Variant& msg) override { ZevDoPVEStart(msg); }
    [[nodiscard]] const char* EndWindow() const override;
    void OnHitShown(const Variant& msg) override;
    void ShowReleaseFx(bool autoRelease) override { ZevPlayReleaseFx(autoRelease); }

private:
    static Routine BossNuqi(Handle<limitbossbattleZevUIManager> self);
};
} // namespace zev
