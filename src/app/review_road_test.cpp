/*
 * Checks that the start window is found under either of two names and while another window is
 * current, and that the answer is null without one. Each test builds a small scene by hand, with a
 * controller that holds the first window's name and a handle to the current window, then runs one
 * frame and asks.
 */
#include "app/start_login.h"
#include "boot/start/start_zev_ui_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
TEST(ShownStartWindowTest, IsFoundUnderEitherNameWhileAnotherWindowIsShownOverIt)
{
    struct Case
    {
        const char* firstWindow; // the window manager's first window
        const char* startName;   // the start window's object
        bool noticeOver;         // the server's notice is the current window
    };
    const Case cases[] = {
        {"ui_win_start", "ui_win_start", false},
        {"ui_win_start", "ui_win_start", true},
        {"ui_win_strategy", "ui_win_strategy", false},
        {"ui_win_strategy", "ui_win_strategy", true}, // the review road
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.startName) + (c.noticeOver ? " under the notice" : ""));
        // A new engine for each case, so that no earlier case's window can be found.
        Engine engine;
        auto& controller = engine.CreateObject("root").AddComponent<UIController>();
        controller.MainWindow = Text(c.firstWindow);
        GameObject& start = engine.CreateObject(c.startName);
        auto& window = start.AddComponent<startZevUIManager>();
        controller.uiManager = Handle<UIManager>(window);
        // Only the current window changes: the start window's object stays in the scene and is
        // still expected.
        if (c.noticeOver)
            controller.uiManager = Handle<UIManager>(engine.CreateObject("ui_win_notice").AddComponent<UIManager>());
        engine.Step(Engine::DefaultStep);
        EXPECT_EQ(ShownStartWindow(engine), &window);
    }
}

TEST(ShownStartWindowTest, IsNullWhenNoStartWindowIsOpen)
{
    Engine engine;
    auto& controller = engine.CreateObject("root").AddComponent<UIController>();
    // No object of this name is created in this scene.
    controller.MainWindow = Text("ui_win_strategy");
    controller.uiManager = Handle<UIManager>(engine.CreateObject("ui_win_notice").AddComponent<UIManager>());
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(ShownStartWindow(engine), nullptr);
}
} // namespace
} // namespace zev
