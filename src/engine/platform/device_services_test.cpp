/*
 * Runs the screen, application and key services against real Engine objects. State is set under
 * one Engine and looked for under the next, and whatever depends on frames is observed by stepping
 * the Engine by hand.
 */
#include "engine/engine.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
TEST(ScreenTest, KeepsOrientationRotationAndSleepForItsEngineOnly)
{
    {
        Engine engine;
        Screen::SetOrientation(ScreenOrientation::AutoRotation);
        Screen::SetAutorotateToPortrait(false);
        Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
        EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
        EXPECT_FALSE(Screen::autorotateToPortrait());
        EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
        EXPECT_EQ(Screen::width(), 1280);
    }
    // The first Engine has been destroyed with its scope, so these are the values a new one starts
    // with, not those set above.
    Engine next;
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
}

TEST(ScreenTest, TheSizeIsTheScreensOwnReadByTheToolkitAndRefusedWhenNotPositive)
{
    {
        Engine engine;
        ui::UiSystem& toolkit = ui::UiSystem::For(engine);
        Screen::SetSize(800, 600);
        // The toolkit was made before SetSize, so this holds only if it follows the screen's size
        // instead of keeping the one it started with.
        EXPECT_EQ(toolkit.screenWidth(), 800);
        toolkit.SetScreenSize(1024, 768);
        EXPECT_EQ(Screen::width(), 1024);
        EXPECT_EQ(Screen::height(), 768);
        // Each pair has one good and one bad side, 600 with 0 and 800 with -1. Both sides must
        // stay as they were: the good one is not applied alone.
        for (const auto& [w, h] : {std::pair{0, 600}, std::pair{800, -1}})
        {
            Screen::SetSize(w, h);
            EXPECT_EQ(Screen::width(), 1024);
            EXPECT_EQ(Screen::height(), 768);
        }
    }
    Engine next;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

TEST(ApplicationTest, QuitEndsTheFrameAndTheFrameRateIsTheEngines)
{
    Engine engine;
    Application::SetTargetFrameRate(30);
    Application::SetVSyncCount(0);
    EXPECT_EQ(engine.targetFrameRate, 30);
    EXPECT_EQ(Application::vSyncCount(), 0);
    Application::Quit();
    // Quit only asks; the flag is set by the step that follows, so the frame in progress can still
    // finish.
    EXPECT_FALSE(engine.HasQuit());
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(engine.HasQuit());
}

TEST(ApplicationTest, OpenURLRecordsAbsoluteAddressesAndRefusesTheRest)
{
    Engine engine;
    struct Case
    {
        const char* url;
        bool opened;
    };
    // The refused cases each break one rule: no text at all, no colon, a space, a line break, a
    // scheme that starts with a digit, and nothing after the colon.
    constexpr Case cases[] = {
        {"https://pay.example/order?id=1", true},
        {"market://details?id=zev", true},
        {"", false},
        {"pay.example/order", false},
        {"https://pay.example/a b", false},
        {"https://pay.example/\n", false},
        {"1http://x", false},
        {"https:", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        if (c.opened)
            expected.emplace_back(c.url);
    }
    // Comparing the whole list checks the order too, and that no refused address was recorded.
    EXPECT_EQ(Application::openedURLs(), expected);
}

TEST(KeyInputTest, AKeyIsDownAndUpOnlyInTheFrameOfTheChange)
{
    Engine engine;
    std::vector<std::string> seen;
    // Adds one string per step, with a fixed place for each question, so the list below reads as
    // one entry per frame.
    engine.AddFrameHook(Phase::Update,
                        [&]
                        {
                            std::string s;
                            s += Input::GetKeyDown(KeyCode::K) ? "D" : "-";
                            s += Input::GetKey(KeyCode::K) ? "H" : "-";
                            s += Input::GetKeyUp(KeyCode::K) ? "U" : "-";
                            s += Input::GetKeyUp(KeyCode::Escape) ? "E" : "-";
                            seen.push_back(s);
                        });
    // The press shows in the first step and the release in the second, although both were queued
    // before either; the third step shows neither.
    InputDriver::Tap(KeyCode::K);
    engine.Step(Engine::DefaultStep);
    engine.Step(Engine::DefaultStep);
    engine.Step(Engine::DefaultStep);
    InputDriver::KeyUp(KeyCode::Escape); // never held: no release
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"DH--", "--U-", "----", "----"}));
}
} // namespace
} // namespace zev
