#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

namespace zev
{
class Soldier;
class UI3DFX;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The idle boss's battle screen "ui_win_guajibossbattle" (opened by the launcher after "enterFight"): the
/// boss's name, icon, blood and rage, and the automatic-release switch. Parameters: [units, LevelInfo, whether
/// automatic release may be switched on, the boss key].
class guajibossbattleZevUIManager final : public BattleBaseZevUIManager
{
public:
    static constexpr const char* autoReleaseKey = "autoRelease";
    /// A change of the boss's readiness smaller than this leaves the rage bar as it is.
    static constexpr float RageStep = 0.02f;

    Handle<ui::Label> bossName, guajiLb;
    Handle<ui::Sprite> bossNuqi, bossXue, bossIcon, autoReleaseTex, autoReleasebg;
    Handle<GameObject> autoReleaseBtn;
    Handle<UI3DFX> canRealeaseFx;
    Handle<Soldier> bossSoldier;
    bool canAutoRelease = false;

    void ZevInitOther() override;
    void ZevDoActive() override;
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevBattleEnd(const Variant& msg) override;
    void ZevAddPerson(const Variant& msg) override;
    void ZevDecreaseBlood(const Variant& msg) override;

    void OnautoReleaseZevClick(const Variant& sender);
    void ZevDoPVEStart(const Variant& msg);
    /// The rage bar's new fill: the readiness, unless it moved less than RageStep from the bar.
    [[nodiscard]] static float NextRage(float bar, float readiness);
    void SetBossBlood();
    /// The release effect shows while automatic release is off.
    void UpdateFx(bool on);

private:
    static Routine BossNuqi(Handle<guajibossbattleZevUIManager> self);
    bool modeSubscribed = false;
};
} // namespace zev
