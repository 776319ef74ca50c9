#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
class Routine;
namespace ui
{
class Label;
class Panel;
class Slider;
class Sprite;
} // namespace ui

/// The server clock as the player information window shows it: the time plus 8 hours as
/// "yyyy-MM-dd HH:mm:ss"; null at or below 946656000000 ms (the clock is not set yet).
[[nodiscard]] Text ServerClockText(int64_t serverTimeMs);

/// The player information and settings window ("ui_win_mainplayerinfo"), opened from the main city's player
/// button with the main city's refresh action: profile, VIP progress, the server clock, music, sound and
/// graphics switches, and the account actions (rename, head, feedback, password, guest binding, user centre,
/// log out). The nickname sub-panel of its template stays hidden.
class mainplayerinfoZevUIManager final : public UIManager
{
public:
    /// Object positions of the template's object list.
    enum ObjectIndex : std::size_t
    {
        MusicToggle = 0,
        SoundToggle = 1,
        BindGroup = 2,
        UserCenterBtn = 3,
        MusicOffMark = 4,
        SoundOffMark = 5,
        MusicOnMark = 6,
        SoundOnMark = 7,
        VipMaxMark = 8,
        QuitBtn = 9,
        QualityToggle = 10,
        LowQualityMark = 11,
        HighQualityMark = 12,
        BindBtn = 13,
        ChangePasswordBtn = 14,
        ObjectCount = 15,
    };

    Action updatePlayer;
    bool music_off = false;
    bool sound_off = false;
    int32_t quality = 0;

    Handle<ui::Label> nickNameText, playerName, level, exp, playerId, vip, serverTime, zone;
    Handle<ui::Slider> expBar;
    Handle<ui::Sprite> head;
    Handle<ui::Panel> nickNamePanel;
    std::array<Handle<GameObject>, ObjectCount> objects;
    Handle<GameObject> currentVip;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("MainPlayerInfo"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;

    void UpdatePlayerName();
    void BindHead();
    void BindSettings();

    void OncloseBtnZevClick(const Variant& sender);
    void OnchangeNameBtnZevClick(const Variant& sender);
    void OnChangeHeadBtnZevClick(const Variant& sender);
    void OnBugBtnZevClick(const Variant& sender);
    void OnChangePswBtnZevClick(const Variant& sender);
    void OnBindUserZevClick(const Variant& sender);
    void OnCopyBtnZevClick(const Variant& sender);
    void onUserBtnZevClick(const Variant& sender);
    void onquitBtnZevClick(const Variant& sender);
    void OnMusicBtnZevClick(const Variant& sender);
    void OnSoundBtnZevClick(const Variant& sender);
    void OnQualityBtnZevClick(const Variant& sender);
    void OnnickNameCloseBtnZevClick(const Variant& sender);

private:
    void BindPlayer();
    static Routine ServerClock(Handle<mainplayerinfoZevUIManager> self);
};

/// Logs the player out locally: the bus's recycle event, the per-player reset, the transport back to the
/// address the program was given without a session (no key, IV or cookie), and "ui_win_start" as home.
/// Sends nothing to the server.
void LogOutLocally();
} // namespace zev
