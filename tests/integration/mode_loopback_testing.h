#pragma once

// Test-only: the loopback with the window manager and a level, as the end-to-end tests of the game modes open
// their windows and fight the server's levels through them.

#include "app/request_log.h"
#include "battle/level/level_behaviour.h"
#include "loopback_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct BattleEndInfo;
class GameObject;
class ResManager;
}

namespace zev::testing
{
class ModeLoopbackTest : public LoopbackTest
{
protected:
    /// Leaves the story, window-hook and UI delegate statics as they were.
    void TearDown() override;

    /// The message bus, the effects manager and the level.
    void MakeBattleParts();
    /// What the program has beside the windows, after `StartLoopback` and `MakeBattleParts`: the shipped packs with
    /// their templates (the launcher, the battle screens and the main city among them), the shipped configuration (with
    /// the loopback's address kept), table root and graphics level, the start-up behaviour, the battle's camera, and
    /// the story dialogue with a player who skips each story (`SkipStoriesInTheShippedDialog`).
    void UseShippedContent();
    /// The window manager with the shipped main city as its main window, its class-wide state fresh and its hooks
    /// bound as the program binds them, idle on it once the main data has loaded.
    void OpenCity();

    /// Plays session steps (a JSON array, written as a shipped session writes them) through the program's session
    /// player: a tap lands where a finger would, a fight goes through the shipped launcher, formation, battle screen
    /// and end window, and a refused request fails its step. On failure, the player's lines.
    ::testing::AssertionResult Play(std::string_view steps);

    /// A finger's tap on the widget, through the session player, after the half second a session waits between
    /// taps; the widget is named by its path under the current window, as a session names it.
    ::testing::AssertionResult TapOn(const GameObject& widget);

    /// Whether the window became the current one and the manager is idle within the frames.
    bool Idle(const char* window, int frames = 300);
    /// Opens the window over the current one and waits until it is idle.
    bool OpenOver(const char* window, UIManager::Pars pars = UIManager::Pars::New());
    /// Taps the widget at `path` under the current window as a player does, once it shows within the frames.
    bool Tap(const char* path, int frames = 30 * 8);
    /// A fight handed to the shipped launcher: the battle screen shows, then on the game clock the end window, with
    /// the battle's end kept in `battleEnd`.
    bool FoughtTo(const char* screen, const char* endWindow);
    /// What the current battle screen's ba-gua cells of one side show: each shown cell's name and description, in
    /// cell order; an empty text for a hidden cell.
    [[nodiscard]] std::vector<std::string> BaGuaCells(bool enemy) const;
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }

    UIController* controller = nullptr;
    LevelBehaviour* level = nullptr;
    std::shared_ptr<BattleEndInfo> battleEnd; ///< the last battle's end, kept from `MakeBattleParts` on
    ResManager* resources = nullptr; ///< made by `UseShippedContent`
    RequestLog requests; ///< what `Play` sent, as the program's session run reads it

private:
    bool shipped = false;
    std::shared_ptr<int> endToken = std::make_shared<int>(0);
};
} // namespace zev::testing
