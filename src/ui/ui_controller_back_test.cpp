/*
 * Drives the window manager through opens, returns, home resets and session expiries, and compares
 * the outcome with recorded window steps, the stack of records and the windows still alive. A
 * request only starts a change, so the tests let it settle before reading the result; checks
 * placed directly after a call or broadcast cover what must happen at once. Hooks and flags
 * replaced by the tests stand in for the shade, alerts and top bar. The closing part runs an
 * engine of its own twice, stepping each frame or passing idle ones, to show that the refresh
 * countdown lands on the same frames.
 */
#include "core/anim/my_tween.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "protocol/alert_hooks.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/name_map_helper.h"
#include "ui/player_cache_hooks.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_testing.h"
#include "ui/window_hooks.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev::testing
{
namespace
{
using Strings = std::vector<std::string>;
using LocalUtils::Animations::MyTween;

// Both helpers send from the current window and answer true only when the change has settled and
// the named window is current, so ASSERT_TRUE around them stops a test whose starting position was
// not reached.
class GoingBackTest : public WindowsTest
{
protected:
    // Leaves the previous window alive beneath the new one, so a later return can simply enable it
    // again.
    bool Show(const char* name)
    {
        controller->ShowWindow(Current(), Text(name), UIController::Pars::New(), false, nullptr);
        return Settle() && controller->currentWindow == name;
    }
    // Unlike Show, the window left behind is destroyed while its record stays on the stack, so a
    // later return has to build it anew.
    bool Trans(const char* name)
    {
        controller->TransTo(Current(), Text(name), UIController::Pars::New(), false, nullptr);
        return Settle() && controller->currentWindow == name;
    }
};

TEST_F(GoingBackTest, BackToAnAliveWindowEnablesItWithoutANewInitialisation)
{
    ASSERT_TRUE(Show("ui_win_a"));
    Steps().clear();
    bool back = false;
    controller->ReturnBack(Current(), [&] { back = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(back);
    // No InitOther or InitShow for home: it was alive all along. The order matters too: a is
    // disabled before home is enabled, and destroyed last.
    EXPECT_EQ(Steps(), (Strings{"a:DoDisable", "a:DeActive", "home:DoEnable", "home:AfterEnable", "a:Destroy"}));
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(Alive(), (Strings{"home"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(GoingBackTest, BackToADestroyedWindowRebuildsItAtItsOldDepthWithNoParameters)
{
    ASSERT_TRUE(Show("ui_win_a"));
    ASSERT_TRUE(Trans("ui_win_b")); // a is destroyed, its record stays
    ASSERT_EQ(Stack(), (Strings{"ui_win_home", "ui_win_a"}));
    EXPECT_EQ(Alive(), (Strings{"home", "b"}));
    Steps().clear();
    controller->ReturnBack(Current(), nullptr);
    ASSERT_TRUE(Settle());
    // The rebuilt window is initialised while b is still active; b is disabled only once a's
    // InitShow has continued, and destroyed after a is fully shown.
    EXPECT_EQ(Steps(), (Strings{"a:InitOther", "a:DoActive", "a:InitShow", "b:DoDisable", "b:DeActive", "a:ShowUI",
                                "a:DoEnable", "a:AfterEnable", "a:Show3D", "b:Destroy"}));
    RecordingWindow* a = Window("ui_win_a");
    ASSERT_NE(a, nullptr);
    // The two checks together demand an empty list rather than a null one, so a window's InitShow
    // can read its parameters the same way after a rebuild.
    EXPECT_TRUE(a->receivedPars.IsNullOrEmpty());
    EXPECT_FALSE(a->receivedPars.IsNull());
    // Offset 5 is what a gets when opened directly over home, so the rebuild takes the depth from
    // its record and does not stack a above b. The panel's 6 is that offset plus 1.
    EXPECT_EQ(controller->currentDepthOffset, 5);
    EXPECT_EQ(a->gameObject().GetComponent<ui::Panel>()->depth, 6);
    EXPECT_EQ(Stack(), (Strings{"ui_win_home"}));
}

TEST_F(GoingBackTest, LevelTwoOverThreeRecordsDestroysTheTopOneAndKeepsTheBottom)
{
    ASSERT_TRUE(Show("ui_win_a"));
    ASSERT_TRUE(Show("ui_win_b"));
    ASSERT_TRUE(Show("ui_win_c"));
    ASSERT_EQ(Stack(), (Strings{"ui_win_home", "ui_win_a", "ui_win_b"}));
    // Levels count down from the current window c: level 1 would be b, level 2 is a. The windows
    // passed on the way, here b, are destroyed along with c.
    controller->ReturnBack(Current(), 2, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
    EXPECT_EQ(Stack(), (Strings{"ui_win_home"}));
    EXPECT_EQ(Alive(), (Strings{"home", "a"}));
}

TEST_F(GoingBackTest, BackFromAnOpenWithTheOthersHiddenShowsThemAgain)
{
    ASSERT_TRUE(Show("ui_win_a"));
    controller->ShowWindowWithOthersHide(Current(), Text("ui_win_c"), {}, false, nullptr);
    ASSERT_TRUE(Settle());
    // The trailing minus marks a window that is alive but hidden.
    ASSERT_EQ(Alive(), (Strings{"home-", "a-", "c"}));
    // Two windows are hidden but the record lists one: a is the window this record returns to, and
    // the steps below show home unhidden as well as a.
    ASSERT_EQ(controller->Windows.back()->backShowWindows.Count(), 1u);
    Steps().clear();
    controller->ReturnBack(Current(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Steps(), (Strings{"c:DoDisable", "c:DeActive", "home:Unhide", "a:DoEnable", "a:Unhide", "a:AfterEnable",
                                "c:Destroy"}));
    EXPECT_EQ(Alive(), (Strings{"home", "a"}));
}

TEST_F(GoingBackTest, RefusedRequestsLogAndLeaveEverything)
{
    LogCapture log;
    bool called = false;
    controller->ReturnHome(); // the home window with an empty stack
    EXPECT_FALSE(controller->isShowingWindow);
    ASSERT_TRUE(Show("ui_win_a"));
    // Home is still alive under a, so its button is a valid sender that belongs to a window other
    // than the current one.
    const Handle<GameObject> homeButton(Window("ui_win_home")->gameObject().transform().Find("SureBtn")->gameObject());
    controller->ReturnBack(homeButton, [&] { called = true; });   // not the current window
    // The stack holds only home's record, so level 2 has no target.
    controller->ReturnBack(Current(), 2, [&] { called = true; }); // beyond the stack
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    EXPECT_FALSE(controller->isShowingWindow);
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
    // Three refused requests, three errors: home when already there, the wrong sender, and the
    // level beyond the stack.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Contains("no window to return back or sender has not the same uimanager"));
}

TEST_F(GoingBackTest, OpenAndBackAnimationsRunOnRealTime)
{
    // With scaled time at a standstill, an animation driven by it would never finish and the
    // window would stay busy.
    engine.clock().SetTimeScale(0); // real time runs on
    controller->ShowWindow(Current(), Text("ui_win_popup"), {}, false, nullptr);
    // The new window is parented just before its open animation starts, so having a parent marks
    // the moment to take the first sample.
    ASSERT_TRUE(engine.RunUntil(
        [this] { return controller->changeWindow && controller->changeWindow->gameObject().transform().parent(); },
        DefaultFrameBound));
    const Handle<GameObject> popup(controller->changeWindow->gameObject());
    std::vector<float> scales{popup->transform().localScale().x};
    // The limit of 20 samples ends the loop even if the animation never finishes; the size checks
    // then fail instead of the test hanging.
    while (controller->isShowingWindow && scales.size() < 20)
    {
        engine.Step(Engine::DefaultStep);
        scales.push_back(popup->transform().localScale().x);
    }
    ASSERT_GE(scales.size(), 6u);
    EXPECT_FLOAT_EQ(scales[0], 0.1f);
    // Sample k is taken k frames after the start: k = 3 is 0.1 s, half of the 0.2 s, so the eased
    // value at 0.5 is expected. The last sample is left to the exact check for 1 below.
    for (size_t k = 1; k + 1 < scales.size(); ++k)
        EXPECT_NEAR(scales[k], MyTween::EaseOutBack(0.1f, 1, static_cast<float>(k * Engine::DefaultStep / 0.2)), 1e-4)
            << k;
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    EXPECT_EQ(scales.size(), 7u); // 0.2 s at 30 frames a second
    // The shade lies at the offset of the window that asks for it; -1, as checked after the
    // return, means no shade is up.
    EXPECT_EQ(shadowDepth, controller->currentDepthOffset);
    EXPECT_FALSE(colliderUp);

    controller->ReturnBack(Current(), nullptr);
    std::vector<float> back{popup->transform().localScale().x};
    while (controller->isShowingWindow && back.size() < 20)
    {
        engine.Step(Engine::DefaultStep);
        // The window may be destroyed during the step that ends the change, so the handle is
        // tested before its scale is read.
        if (popup)
            back.push_back(popup->transform().localScale().x);
    }
    EXPECT_FLOAT_EQ(back[0], 1.0f);
    ASSERT_GE(back.size(), 6u);
    // Three frames are 0.1 s, the halfway point, now on the closing curve from 1 down to 0.1.
    EXPECT_NEAR(back[3], MyTween::EaseInBack(1, 0.1f, static_cast<float>(3 * Engine::DefaultStep / 0.2)), 1e-4);
    // Leaves time for the destruction to take effect, after which the handle reads as empty.
    StepFrames(2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(shadowDepth, -1);
}

TEST_F(GoingBackTest, ResetMainClosesEveryWindowAndInstallsTheNewHome)
{
    ASSERT_TRUE(Show("ui_win_a"));
    ASSERT_TRUE(Show("ui_win_b"));
    bool done = false;
    controller->ResetMain(Text("ui_win_c"), false, [&] { done = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(done);
    EXPECT_EQ(controller->MainWindow, "ui_win_c");
    EXPECT_EQ(controller->currentWindow, "ui_win_c");
    EXPECT_EQ(controller->currentDepthOffset, 0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Alive(), (Strings{"c"}));
    // Each raise of the busy shade during the reset was matched by a lower.
    EXPECT_EQ(loadingUp, 0);

    bool again = false;
    // The requested home is already installed and current, so no change starts: the busy flag
    // stays down and the callback does not run.
    controller->ResetMain(Text("ui_win_c"), false, [&] { again = true; });
    EXPECT_FALSE(again);
    EXPECT_FALSE(controller->isShowingWindow);
}

TEST_F(GoingBackTest, SessionExpiryOnTheLoginWindowOnlyOffersToQuit)
{
    controller->ResetMain(Text("ui_win_start"), true, nullptr);
    ASSERT_TRUE(Settle());
    Text title;
    AlertHooks::showWarning = [&](const Text& t, const Text&, const Text&, std::function<void()>, bool) { title = t; };
    MsgCenter::instance()->Broadcast(SysMsgDef::Notify_SessionExpired);
    // Read before settling: the warning is raised within the broadcast itself.
    EXPECT_EQ(title, "networking_cannotConnect");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_start");
}

TEST_F(GoingBackTest, SessionExpiryElsewhereReturnsToLoginAndDropsAHalfOpenWindow)
{
    ASSERT_TRUE(Show("ui_win_a"));
    int32_t cleared = 0;
    bool recycled = false;
    PlayerCacheHooks::clearStatus = [&] { ++cleared; };
    MsgCenter::instance()->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                                     MsgAction::FromFunction([&](const Variant&) { recycled = true; }));
    // Holds the window in InitShow without continuing, so the change stays half open with the busy
    // flag up when the session expires.
    RecordingWindow::holdInit = true;
    controller->ShowWindow(Current(), Text("ui_win_slow"), {}, false, nullptr);
    StepFrames(3);
    ASSERT_TRUE(controller->changeWindow);
    const Handle<GameObject> slow(controller->changeWindow->gameObject());
    // Released before the broadcast, because the login window must get through its own InitShow;
    // the slow window's change is not resumed by this.
    RecordingWindow::holdInit = false;

    MsgCenter::instance()->Broadcast(SysMsgDef::Notify_SessionExpired);
    // These three happen inside the broadcast, before the login window has been built.
    EXPECT_TRUE(recycled);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(hideAlls, 1);
    ASSERT_TRUE(Settle());
    // The half-open window never reached the stack, so it has to be freed by discarding its
    // change.
    EXPECT_FALSE(slow);
    EXPECT_EQ(controller->currentWindow, "ui_win_start");
    EXPECT_EQ(controller->MainWindow, "ui_win_start");
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Alive(), (Strings{"start"}));
    ASSERT_TRUE(Show("ui_win_a")); // navigation works again
}

TEST_F(GoingBackTest, SessionExpiryKeepsTheServerAddressTheSessionWasOpenedWith)
{
    // The configuration leaves the address to the program (its --server option).
    ASSERT_TRUE(Settings::UseLoadedText(R"({"LoginURL": ""})", "test configuration").ok());
    HttpBehaviour& http = engine.CreateObject("boot").AddComponent<HttpBehaviour>();
    struct Case
    {
        const char* opened; // the address of the last first connect; empty: none yet
        const char* current;
        const char* after;
    };
    // The rows cover a server unchanged since the session opened, one switched afterwards, which
    // must be undone, and no session opened yet, where the current address has to stay.
    const Case cases[] = {
        {"http://127.0.0.1:4001/", "http://127.0.0.1:4001/", "http://127.0.0.1:4001/"},
        {"http://127.0.0.1:4001/", "http://127.0.0.1:5002/", "http://127.0.0.1:4001/"},
        {"", "http://127.0.0.1:4001/", "http://127.0.0.1:4001/"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        ASSERT_TRUE(Show("ui_win_a"));
        http.sessionURL = Text(c.opened);
        http.SetServer(Text(c.current));
        MsgCenter::instance()->Broadcast(SysMsgDef::Notify_SessionExpired);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(controller->currentWindow, "ui_win_start");
        EXPECT_EQ(http.ServerURL(), c.after);
        // Login has become the main window, so home is installed again to give the next row the
        // same starting position.
        controller->ResetMain(Text("ui_win_home"), true, nullptr);
        ASSERT_TRUE(Settle());
    }
    // The text loaded above is held by Settings, not by this test, so it is replaced before
    // leaving.
    Settings::Reload();
}

TEST_F(GoingBackTest, TraversalVisitsStackedWindowsBottomFirstThenTheCurrent)
{
    ASSERT_TRUE(Show("ui_win_a"));
    ASSERT_TRUE(Show("ui_win_b"));
    Strings seen;
    controller->tranverseEachWindow([&](UIManager& w) { seen.push_back(w.name()); });
    EXPECT_EQ(seen, (Strings{"ui_win_home", "ui_win_a", "ui_win_b"}));
}

TEST_F(GoingBackTest, TheRefreshHookRunsEveryThirtyFramesUnlessGaming)
{
    int32_t reshows = 0;
    UIDelegate::Reshow = [&](const Handle<GameObject>&) { ++reshows; };
    // Starts from a full countdown, so 60 frames hold two refreshes, on the 30th and the 60th.
    controller->ReShowCout = 30;
    StepFrames(60);
    EXPECT_EQ(reshows, 2);
    controller->SetIsGaming(true);
    StepFrames(60);
    EXPECT_EQ(reshows, 2);
}

TEST_F(GoingBackTest, TheTopBarAndShadeFollowTheCurrentWindowsFlags)
{
    std::vector<std::string> bar;
    WindowHooks::hasTopWindow = [] { return true; };
    WindowHooks::ShowTopWindowContent = [&](bool, int32_t depth) { bar.push_back("show " + std::to_string(depth)); };
    WindowHooks::HideTopWindow = [&] { bar.push_back("hide"); };
    // The flags are set in InitOther, which runs before ShowUI and before the shade and top-bar
    // rules are applied to the window.
    RecordingWindow::onInitOther = [](RecordingWindow& w)
    {
        w.resetTopWindow = w.name() == "ui_win_a";
        w.hideTopWindow = w.name() == "ui_win_b";
        w.ShowShadow = w.name() == "ui_win_b";
    };
    ASSERT_TRUE(Show("ui_win_a"));
    ASSERT_TRUE(Show("ui_win_b"));
    EXPECT_EQ(shadowDepth, controller->currentDepthOffset);
    ASSERT_TRUE(Show("ui_win_c"));
    EXPECT_EQ(shadowDepth, -1);
    // Window a shows the bar at its offset 5 and b hides it; c sets neither flag, so opening it
    // adds no entry.
    EXPECT_EQ(bar, (Strings{"show 5", "hide"}));
    controller->ReturnBack(Current(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(shadowDepth, controller->currentDepthOffset); // back to the shaded window
    EXPECT_EQ(bar.back(), "hide");
}

TEST(WindowLookupTest, FindsTheCarriedBehaviourTheNamedClassOrAPlainBase)
{
    Engine engine;
    GameObject& carried = engine.CreateObject("ui_win_a");
    UIManager& own = carried.AddComponent<UIManager>();
    // A behaviour already on the object wins over the class its name would lead to.
    EXPECT_EQ(UIController::checkUIManager(carried), &own);

    GameObject& named = engine.CreateObject("ui_win_a(Clone)");
    named.name = "ui_win_a";
    UIManager* a = UIController::checkUIManager(named);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->TypeName(), "aZevUIManager");

    // For the next window the name built is bZevUIManager, and this map turns it into
    // cZevUIManager before the class is looked up.
    NameMapHelper::instance()->Load(R"({"bZevUIManager":"cZevUIManager"})");
    GameObject& mapped = engine.CreateObject("ui_win_b");
    EXPECT_EQ(UIController::checkUIManager(mapped)->TypeName(), "cZevUIManager");

    GameObject& unknown = engine.CreateObject("ui_win_zzz");
    EXPECT_TRUE(UIController::checkUIManager(unknown)->Is<UIManager>(true));

    GameObject& notWindow = engine.CreateObject("ui_win_notwin");
    EXPECT_TRUE(UIController::checkUIManager(notWindow)->Is<UIManager>(true));
    // The failed class lookup must leave no component behind.
    EXPECT_EQ(notWindow.Components().size(), 2u); // the transform and the plain base

    // Both the prefix and anything after the short name are dropped; ScriptName below also copes
    // with a clone suffix.
    EXPECT_EQ(UIController::ShortWindowName("ui_win_start_audit"), "start");
    EXPECT_EQ(UIController::ShortWindowName("ui_win_main"), "main");
    EXPECT_EQ(UIManager::ScriptName("ui_win_pay (Clone)"), "pay");
}
} // namespace
} // namespace zev::testing

namespace zev
{
namespace
{
// Holds the frame numbers on which the refresh hook ran, and how many frames of the loop were
// really stepped.
struct ReshowRun
{
    std::vector<int64_t> reshowFrames;
    int32_t steps = 0;
};

// 100 frames after the first, each stepped or, where nothing is due, passed.
ReshowRun RunReshows(bool skip, int32_t disableAt)
{
    ReshowRun run;
    Engine engine;
    LogCapture log; // a controller without a home window says so
    GameObject& root = engine.CreateObject("root");
    UIController& controller = root.AddComponent<UIController>();
    UIDelegate::Reshow = [&](const Handle<GameObject>&) { run.reshowFrames.push_back(Time::frameCount()); };
    // The first frame is stepped in both modes and not counted in steps; the loop then starts at
    // frame 1.
    engine.Step(Engine::DefaultStep);
    while (Time::frameCount() <= 100)
    {
        // Disabled for two frames: the countdown stands still meanwhile.
        if (Time::frameCount() == disableAt)
            controller.SetEnabled(false);
        if (Time::frameCount() == disableAt + 2)
            controller.SetEnabled(true);
        // Passing must stop at both switch frames, or the controller would be disabled or enabled
        // later than in the stepped run.
        const auto atSwitch = [disableAt]
        { return Time::frameCount() == disableAt || Time::frameCount() == disableAt + 2; };
        // At most 101 minus the current frame may be passed, so both runs end on frame 101. After
        // a pass the loop starts over to handle a switch frame; with nothing passed, the frame is
        // stepped.
        if (skip && engine.SkipIdleFrames(101 - Time::frameCount(), atSwitch) > 0)
            continue;
        engine.Step(Engine::DefaultStep);
        ++run.steps;
    }
    return run;
}

TEST(ReshowCountdownTest, PassingIdleFramesKeepsTheRefreshOnTheFramesOfStepping)
{
    // -10 never matches a frame, so nothing is disabled. 1 and 29 fall within the first countdown,
    // 29 just before its refresh, and 45 within the second. Disabling at 29 skips frames 30 and
    // 31, moving the refreshes to 32, 62 and 92.
    for (const int32_t disableAt : {-10, 1, 29, 45})
    {
        SCOPED_TRACE(disableAt);
        const ReshowRun stepped = RunReshows(false, disableAt);
        const ReshowRun skipped = RunReshows(true, disableAt);
        EXPECT_EQ(skipped.reshowFrames, stepped.reshowFrames);
        EXPECT_EQ(stepped.reshowFrames.size(), 3u);
        // The stepped run takes 100 steps, so the other must need fewer than 25; otherwise equal
        // refresh frames would prove little about passing.
        EXPECT_LT(skipped.steps, stepped.steps / 4);
    }
    const ReshowRun plain = RunReshows(false, -10);
    // Frame 1 counts as the first of the 30, which puts the first refresh on frame 30 and not 31.
    EXPECT_EQ(plain.reshowFrames, (std::vector<int64_t>{30, 60, 90}));
}
} // namespace
} // namespace zev
