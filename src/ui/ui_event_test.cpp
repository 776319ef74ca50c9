/*
 * Tests widget events from the simulated click to the window's handler, along with the name map
 * between them and the debounced wrapper. The fixture supplies windows, buttons and an engine
 * whose clock the tests move by hand with Step, so the timing cases do not depend on real delays.
 * Most results are read from a RecordingWindow, which lists the handled events and counts clicks.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "ui/name_map_helper.h"
#include "ui/ui_event.h"
#include "ui/ui_testing.h"
#include "ui/widget_event_hooks.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Strings = std::vector<std::string>;

// Button dereferences each lookup without a check, so the window and the button named must both
// exist when it is called.
class WidgetEventTest : public WindowsTest
{
protected:
    GameObject& Button(std::string_view window, std::string_view button)
    {
        return controller->FindChild(window)->transform().Find(button)->gameObject();
    }
    RecordingWindow& Home() { return *Window("ui_win_home"); }
    ui::EventSystem& Events() { return ui::UiSystem::For(engine).events(); }
};

TEST_F(WidgetEventTest, ATapReachesTheCurrentWindowsHandlerWhateverTheCase)
{
    ASSERT_TRUE(Events().Tap(Button("ui_win_home", "SureBtn")));
    EXPECT_EQ(Home().handled, (Strings{"OnSureBtnZevClick"}));
    EXPECT_EQ(Button("ui_win_home", "SureBtn").GetComponent<UIEvent>()->EventName(), "OnSureBtnZevClick");
}

// Both buttons are clicked at 0 and 0.05 s. SureBtn drops the second click, while FastBtn handles
// both. At 0.11 s SureBtn is accepted again, because the interval counts from its click at 0 and
// not from the dropped one at 0.05.
TEST_F(WidgetEventTest, ClicksWithinATenthOfASecondAreDroppedUnlessNotDebounced)
{
    GameObject& sure = Button("ui_win_home", "SureBtn");
    GameObject& fast = Button("ui_win_home", "FastBtn");
    Events().SimulateClick(sure);
    Events().SimulateClick(fast);
    engine.Step(0.05f);
    Events().SimulateClick(sure);
    Events().SimulateClick(fast);
    EXPECT_EQ(Home().clicks, 1);
    engine.Step(0.06f);
    Events().SimulateClick(sure);
    EXPECT_EQ(Home().clicks, 2);
    EXPECT_EQ(std::count(Home().handled.begin(), Home().handled.end(), "OnFastBtnZevClick"), 2);
}

// Both windows have a SureBtn that raises the same event name, so the test shows that the sender's
// window decides whether the event is handled.
TEST_F(WidgetEventTest, AWidgetOfAWindowBelowTheCurrentOneIsDropped)
{
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
    // The new window must have finished opening before the clicks, or the home window could still
    // be the current one.
    ASSERT_TRUE(Settle());
    Events().SimulateClick(Button("ui_win_home", "SureBtn"));
    EXPECT_TRUE(Home().handled.empty());
    Events().SimulateClick(Button("ui_win_a", "SureBtn"));
    EXPECT_EQ(Window("ui_win_a")->clicks, 1);
}

TEST_F(WidgetEventTest, AnEventWithoutAHandlerIsSilent)
{
    LogCapture log;
    Events().SimulateClick(Button("ui_win_home", "NoneBtn"));
    EXPECT_TRUE(Home().handled.empty());
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}

// The two keys differ in case alone and count as the same key, hence one entry and one warning.
// The button Renamed raises OnRenamedZevClick, which the map turns into the name SureBtn would
// raise, so clicks goes up without SureBtn being touched.
TEST_F(WidgetEventTest, TheNameMapRenamesEventsAndARepeatedKeyIsSkipped)
{
    LogCapture log;
    NameMapHelper::instance()->Load(R"({"OnRenamedZevClick":"OnSureBtnZevClick","onrenamedzevclick":"Other"})");
    EXPECT_EQ(NameMapHelper::instance()->Count(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "onrenamedzevclick"));
    Events().SimulateClick(Button("ui_win_home", "Renamed"));
    EXPECT_EQ(Home().clicks, 1);
    // The way back ignores case too and returns the key as the file spells it. A name without an
    // entry comes back unchanged.
    EXPECT_EQ(NameMapHelper::instance()->checkOriName(Text("onsurebtnzevclick")), "OnRenamedZevClick");
    EXPECT_EQ(NameMapHelper::instance()->loadValue(Text("Unmapped")), "Unmapped");
}

// In the first case ONPICKED matches neither spelling in the file exactly, so the answer First can
// come only from file order.
TEST_F(WidgetEventTest, TheNameMapTakesKeysInFileOrderSoTheFirstOfACaseOnlyPairWins)
{
    struct Case
    {
        const char* json;
        const char* lookUp;
        const char* mapped;
        const char* back; // checkOriName of the mapped name
    };
    // Sorted, the upper-case key would come first and win in both files.
    const Case cases[] = {
        {R"({"onpicked":"First","OnPicked":"Second"})", "ONPICKED", "First", "onpicked"},
        {R"({"zeta":"Z","Zeta":"Y","alpha":"A"})", "ZETA", "Z", "zeta"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        NameMapHelper::instance()->Load(c.json);
        EXPECT_EQ(NameMapHelper::instance()->loadValue(Text(c.lookUp)), c.mapped);
        EXPECT_EQ(NameMapHelper::instance()->checkOriName(Text(c.mapped)), c.back);
    }
    EXPECT_EQ(NameMapHelper::instance()->checkOriName(Text("Y")), "Y"); // the skipped second key maps nothing back
}

// The trigger is changed between steps, and each one is sent both a call it must ignore and one it
// must raise. With OnPress set, OnClick is ignored and OnPress(true) is raised once; the repeat
// after SetEnabled(false) adds nothing. That leaves three entries in the order of the calls.
TEST_F(WidgetEventTest, KindsRaiseOnlyTheirOwnNotifications)
{
    GameObject& sure = Button("ui_win_home", "SureBtn");
    auto* event = sure.GetComponent<UIEvent>();
    Strings raised;
    WidgetEventHooks::OnHover = [&](Handle<GameObject>, const Text& n) { raised.push_back("hover " + n.str()); };
    WidgetEventHooks::OnLeave = [&](Handle<GameObject>, const Text& n) { raised.push_back("leave " + n.str()); };
    WidgetEventHooks::OnPress = [&](Handle<GameObject>, const Text& n) { raised.push_back("press " + n.str()); };
    event->trigger = UIEvent::Trigger::OnHover;
    event->OnHover(false);
    event->OnHover(true);
    event->trigger = UIEvent::Trigger::OnLeave;
    event->OnHover(true);
    event->OnHover(false);
    event->trigger = UIEvent::Trigger::OnPress;
    event->OnClick();
    event->OnPress(true);
    event->SetEnabled(false);
    event->OnPress(true);
    EXPECT_EQ(raised, (Strings{"hover OnSureBtnZevHover", "leave OnSureBtnZevLeave", "press OnSureBtnZevPress"}));
}

TEST_F(WidgetEventTest, AWrapperDebouncesAndRunsOnADisabledObjectWhenCalledDirectly)
{
    GameObject& cell = engine.CreateObject("cell");
    auto& wrapper = cell.AddComponent<OnClickWrapper>();
    int32_t clicks = 0;
    // A wrong sender adds 100 instead of 1, so the expected counts of 1 and 2 check the sender as
    // well as the number of runs.
    wrapper.onClick = [&](Handle<GameObject> sender) { clicks += sender == &cell ? 1 : 100; };
    cell.SetActive(false);
    // No time passes between these two calls, so the second falls within the interval and is
    // dropped.
    wrapper.OnClick();
    wrapper.OnClick();
    EXPECT_EQ(clicks, 1);
    engine.Step(0.11f);
    wrapper.OnClick();
    EXPECT_EQ(clicks, 2);
}
} // namespace
} // namespace zev::testing
