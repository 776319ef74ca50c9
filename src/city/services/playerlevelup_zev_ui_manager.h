#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

namespace zev
{
class IResTable;
class Routine;
struct ZevLevelUpUnlock;
struct ZevPlayerLevelUpInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// Reports a player level-up to the publisher SDK with the cached player record (level and VIP level).
void ReportLevelUpToSdk();

/// The level-up popup ("ui_win_playerlevelup"): the old and new levels and power, the generals' new level cap,
/// the rewards and the first unlocked feature; it closes after 2 s of game time or at the first tap on the
/// shade, whichever comes first.
class playerlevelupZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> nowLevel, nowPower, nowWujiangLevel, nextLevel, nextPower, nextWujiangLevel;
    Handle<ui::Label> gold, silver, power, unlockTitle;
    Handle<ui::Sprite> unlockIcon;
    Handle<GameObject> unlock;
    Handle<GameObject> uiFx; ///< the holder of the 2D skeletal animation

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("PlayerLevelUp"); }
    void ZevDoInitShow(const Pars& objs, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void OncloseZevClick(const Variant& sender);
    void ZevCloseWindow(const Variant& sender);

    /// Fills the popup from the figures and the refreshed player record, then starts the timed close.
    void Bind(const ZevPlayerLevelUpInfo& x);
    [[nodiscard]] bool isClosed() const { return closed; }

private:
    static Routine TimedClose(Handle<playerlevelupZevUIManager> self, bool guarded);

    Ref<IResTable> resTable;
    Ref<ZevLevelUpUnlock> myUnlock;
    bool closed = false;
};
} // namespace zev
