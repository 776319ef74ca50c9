#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

namespace zev
{
class Soldier;
class UI3DFX;

/// The base of the boss fights' battle screens (idle boss, city defence, limited boss): while the screen is active
/// the level's start message starts the fight, and the automatic-release switch, which the opener may forbid,
/// flips and is kept for next time.
class BossBattleScreen : public BattleBaseZevUIManager
{
public:
    static constexpr const char* autoReleaseKey = "autoRelease";

    Handle<GameObject> autoReleaseBtn;
    Handle<UI3DFX> canRealeaseFx;
    bool canAutoRelease = false;
    /// The enemy's main boss once it joined the battle, for the screens that show it; none again on each enable.
    Handle<Soldier> bossSoldier;

    void ZevDoEnable() override;
    void ZevDoActive() override;
    void ZevDeActive() override;
    /// The end window of the finished battle opens on its record and the damage records.
    void ZevBattleEnd(const Variant& msg) override;
    /// Hits that arrive while the screen is put away are not shown, not even on the cards.
    void ZevDecreaseBlood(const Variant& msg) override;
    void OnautoReleaseZevClick(const Variant& sender);

protected:
    /// The level's start message.
    virtual void OnLevelStart(const Variant& msg) = 0;
    /// The switch's effect for its new state.
    virtual void ShowReleaseFx(bool autoRelease) = 0;
    /// The end window for the finished battle's record; none opens on null.
    [[nodiscard]] virtual const char* EndWindow() const = 0;
    /// A hit the active screen showed on the cards, with the hit unit first in the message's list.
    virtual void OnHitShown(const Variant& msg);

private:
    void FollowStart(bool on);
    bool followingStart = false;
};
} // namespace zev
