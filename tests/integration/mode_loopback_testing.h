#pragma once

// Test-only: the loopback with the window manager and a level, as the end-to-end tests of the game modes open
// their windows and fight the server's levels through them.

#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "loopback_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct BattleEndInfo;
class ResManager;
}

namespace zev::testing
{
class ModeLoopbackTest : public LoopbackTest
{
protected:
    /// Leaves the story, window-hook and UI delegate statics as they were.
    void TearDown() override;

    /// The message bus, the effects manager, the level, and a story stand-in that runs both of its steps at once.
    void MakeBattleParts();
    /// What the program has beside the windows, after `StartLoopback` and `MakeBattleParts`: the shipped packs with
    /// their templates (the launcher and the battle screens among them) and a plain main window "ui_win_home", the
    /// shipped configuration (with the loopback's address kept), table root and graphics level, the start-up
    /// behaviour and the battle's camera.
    void UseShippedContent();
    /// The window manager with `home` as its main window, idle on it.
    void OpenCity(const char* home = "ui_win_home");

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

    /// Runs the level the server answers to the start message, as the launcher and the battle screen do: the
    /// loaded level's start action, the battle's start, and the screen's time limit after 90 s of fighting.
    template <class Start>
    std::shared_ptr<BattleEndInfo> Fight(const RequestDescriptor<Start, LevelInfo>& request, const Ref<Start>& start)
    {
        return RunLevel([this, &request, &start] { level->StartLevel(request, start); });
    }
    /// The same with the start given as a call; null when no end came within 200 s.
    std::shared_ptr<BattleEndInfo> RunLevel(const std::function<void()>& start);

    UIController* controller = nullptr;
    LevelBehaviour* level = nullptr;
    std::shared_ptr<BattleEndInfo> battleEnd; ///< the last battle's end, kept from `MakeBattleParts` on
    ResManager* resources = nullptr; ///< made by `UseShippedContent`

private:
    bool shipped = false;
    std::shared_ptr<int> endToken = std::make_shared<int>(0);
};
} // namespace zev::testing
