#pragma once

#include "core/ref.h"
#include "core/singleton.h"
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

/// The service that opens the level-up popup whenever bus id 122 reports a new player level. Made by the
/// scene set-up as the object "levelup"; destroyed with it at logout. Main thread only.
class ZevPlayerLevelUpBehaviour final : public SingletonBehaviour<ZevPlayerLevelUpBehaviour>
{
public:
    void AfterAwake() override;
    void OnDestroy() override;
    /// Opens "ui_win_playerlevelup" above the current window (before the 3D layer); the payload is the sender
    /// when it is a scene object.
    void levelup(const Variant& obj);
};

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

/// The unlock popup ("ui_win_playerlevelupunlock"): one unlocked feature, its icon and a go button that opens
/// the feature's window named in table "PlayerLevelUpInfo". Opened with the `ZevLevelUpUnlock` as parameter 0.
class playerlevelupunlockZevUIManager final : public UIManager
{
public:
    /// The column names of table "PlayerLevelUpInfo".
    struct PlayerLevelUpTbl
    {
        static constexpr const char* TableName = "PlayerLevelUpInfo";
        static constexpr const char* Id = "id";
        static constexpr const char* Desc = "desc";
        static constexpr const char* Atlas = "atlas";
        static constexpr const char* Icon = "icon";
        static constexpr const char* WindowName = "windowName";
        static constexpr const char* ShowWindow = "showwindow";
        static constexpr const char* Before3d = "before3d";
    };

    Handle<ui::Label> desc;
    Handle<ui::Sprite> icon;
    Handle<Component> fx;
    Ref<ZevLevelUpUnlock> unlockInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("playerLevelup"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void OnStretchZevClick(const Variant& sender);
    void OnGotoZevClick(const Variant& sender);

private:
    static Routine GoBackWhenSettled(Handle<playerlevelupunlockZevUIManager> self);
};
} // namespace zev
