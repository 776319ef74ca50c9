#pragma once

#include "core/hook_registry.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class Soldier;
class UI3DFX;
/// How a card reads and fires its unit's main skill. The program binds the unit's own pass-throughs
/// (Soldier::IsMainSkillReady, MainSkillReadyRate, CanInterruptEnemyMainSkillRightNow, TryReleaseMainSkill)
/// through BindUnitPassThroughs; a test may replace them. Hooks filled under an Engine end with it.
struct ZevFightWuJiangSkillReads final
{
    inline static Hook<bool(const Soldier&)> isReady;
    inline static Hook<float(const Soldier&)> readyRate;
    inline static Hook<bool(const Soldier&)> canInterrupt;
    inline static Hook<void(Soldier&)> release;

    /// Binds all four to the unit's own pass-throughs, for the caller's line.
    static void BindUnitPassThroughs(HookBinder where = HookBinder::Here());

    static auto Members() { return ZEV_HOOKS(isReady, readyRate, canInterrupt, release); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The general card of a battle screen, bound to one of the player's generals: portrait and frame, blood
/// and rage bars, the ready / click / interrupt effects and two fire marks. A tap (on the card or on the
/// unit, message 131) releases a ready main skill; with automatic release the card releases it itself.
/// In the prologue the first readiness after each reset pauses the game until the tap; a card stopped or
/// destroyed while it holds the pause gives the saved time scale back. Main thread only.
class ZevFightWuJiang final : public Behaviour
{
public:
    static constexpr const char* ReadyRoutine = "CanUseShowing";
    static constexpr const char* RearmRoutine = "SetCanPlaySkillFX";
    /// A card stops once its blood ratio is at or below this.
    static constexpr float StopRatio = 0.0001f;

    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> spHeadFrame;
    Handle<ui::ProgressBar> blood;
    Handle<ui::ProgressBar> nuqi;
    Handle<UI3DFX> skillCanUsedFX;
    Handle<UI3DFX> clickFX;
    Handle<UI3DFX> interruptFX;
    Handle<OnClickWrapper> clickWrapper;
    Handle<GameObject> fireObj;
    std::vector<Handle<GameObject>> fires;
    std::string wujiangId;
    int64_t totalBlood = 0;
    int64_t currentBlood = 0;
    Handle<Soldier> soldier;
    bool stopped = false;
    bool autoRelease = false;
    bool canPlaySkillFX = true;
    bool showFire = false;
    bool isPrologue = false;
    float timeScale = 1;

    void ZevInit(Soldier& unit);
    void ZevReset();
    void ZevStop();
    void ZevDecreaseBlood(int32_t decrease);
    [[nodiscard]] bool ZevisSkillReady() const;
    [[nodiscard]] Soldier* ZevBindSoldier() const { return soldier.Get(); }
    [[nodiscard]] bool ZevAutoRelease() const { return autoRelease; }
    void SetZevAutoRelease(bool value) { autoRelease = value; }
    [[nodiscard]] bool ZevIsPrologue() const { return isPrologue; }
    void SetZevIsPrologue(bool value) { isPrologue = value; }
    void ZevDoOnClick(const Handle<GameObject>& sender);
    void ZevReleaseSkill();
    void ZevDoReset();
    void ZevPlayClickFX();
    void ZevStopClickFX();
    void ZevPlaySkillCanUsedFX();
    void ZevPlayerInterruptFX();
    void ZevStopInterruptFX();
    void ZevOnClickWujiang(const Variant& msg);
    void ZevGradeUp(const Variant& msg);
    void ZevGradeClear(const Variant& msg);
    /// One frame of the readiness display (the body of CanUseShowing after its life check).
    void StepReadiness();

    [[nodiscard]] bool ClickFXOn() const { return clickOn; }
    [[nodiscard]] bool InterruptFXOn() const { return interruptOn; }
    [[nodiscard]] bool HoldsProloguePause() const { return pausing; }

    void Awake() override;
    void OnDestroy() override;

    /// Points the prologue window's card hooks at this class.
    static void FillPrologueHooks();

private:
    void TakeWidgets();
    void Subscribe(bool on);
    void ReleasePause();
    void SetRage(float value);
    void SetBlood(float value);
    static Routine CanUseShowing(Handle<ZevFightWuJiang> self);
    static Routine SetCanPlaySkillFX(Handle<ZevFightWuJiang> self);

    bool taken = false;
    bool clickOn = false;
    bool interruptOn = false;
    bool pausing = false;
};
} // namespace zev
