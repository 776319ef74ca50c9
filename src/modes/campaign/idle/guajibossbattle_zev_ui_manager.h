#pragma once

#include "engine/base/handle.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/boss_battle_screen.h"
#include "ui/ui_manager.h"

namespace zev
{
/// The idle boss's battle screen "ui_win_guajibossbattle" (opened by the launcher after "enterFight"): the
/// boss's name, icon, blood and rage, and the automatic-release switch. Parameters: [units, LevelInfo, whether
/// automatic release may be switched on, the boss key].
class guajibossbattleZevUIManager final : public BossBattleScreen
{
public:
    /// A change of the boss's readiness smaller than this leaves the rage bar as it is.
    static constexpr float RageStep = 0.02f;

    Handle<ui::Label> bossName, guajiLb;
    Handle<ui::Sprite> bossNuqi, bossXue, bossIcon, autoReleaseTex, autoReleasebg;

    void ZevInitOther() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevAddPerson(const Variant& msg) override;

    void ZevDoPVEStart(const Variant& msg);
    /// The rage bar's new fill: the readiness, unless it moved less than RageStep from the bar.
    [[nodiscard]] static float NextRage(float bar, float readiness);
    void SetBossBlood();
    /// The release effect shows while automatic release is off.
    void UpdateFx(bool on);

protected:
    void OnLevelStart(const Variant& msg) override { ZevDoPVEStart(msg); }
    [[nodiscard]] const char* EndWindow() const override { return "ui_win_guajibossbattleend"; }
    void OnHitShown(const Variant& msg) override;
    void ShowReleaseFx(bool autoRelease) override { UpdateFx(autoRelease); }

private:
    static Routine BossNuqi(Handle<guajibossbattleZevUIManager> self);
};
} // namespace zev
