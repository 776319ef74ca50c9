#pragma once

// What the boss fights' battle screens (the idle boss, the city defence, the limited boss) share: the fight that
// starts on the level's start message, and the automatic-release switch the opener may forbid.

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "city/kit/window_kit.h"
#include "core/msg_center.h"
#include "engine/game_object.h"
#include "gamedata/prefs/local_player_data.h"

#include <utility>

namespace zev::pvebattle
{
/// The level's start message: the battle camera opens and the battle starts.
void StartBattle();
/// Follows the level's start message with `action` while `on`; `following` is the screen's own flag.
void FollowStart(bool& following, bool on, const MsgAction& action);

/// After the opening: the switch shows, off when the opener forbids it, else as the player last left it.
template <class Screen> void ShowAutoReleaseSwitch(Screen& screen, void (Screen::*playFx)(bool))
{
    if (GameObject* button = screen.autoReleaseBtn.Get())
        button->SetActive(true);
    if (!screen.canAutoRelease)
    {
        screen.SetAutoRelease(false);
        return;
    }
    const bool on = LocalPlayerData::GetBool(Screen::autoReleaseKey, false);
    screen.SetAutoRelease(on);
    (screen.*playFx)(on);
}

/// The battle screen's own opening without the skill names shown, then the switch as above.
template <class Screen>
void OpenWithAutoRelease(Screen& screen, const UIManager::Pars& pars, UIManager::Action onFinished,
                         void (Screen::*playFx)(bool))
{
    screen.showms = false;
    const Handle<Screen> self(screen);
    screen.BattleBaseZevUIManager::ZevDoInitShow(pars,
                                                 [self, playFx, onFinished = std::move(onFinished)]
                                                 {
                                                     if (onFinished)
                                                         onFinished();
                                                     if (Screen* w = self.Get())
                                                         ShowAutoReleaseSwitch(*w, playFx);
                                                 });
}

/// A click on the switch: refused with a toast when the opener forbids it, else flipped and kept for next time.
template <class Screen> void ToggleAutoRelease(Screen& screen, void (Screen::*playFx)(bool))
{
    if (!screen.canAutoRelease)
    {
        kit::Toast("autoreleasethreestar");
        return;
    }
    const bool on = !LocalPlayerData::GetBool(Screen::autoReleaseKey, false);
    LocalPlayerData::SetBool(Screen::autoReleaseKey, on);
    screen.SetAutoRelease(on);
    (screen.*playFx)(on);
}
} // namespace zev::pvebattle
