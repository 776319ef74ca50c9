/*
 * Exercises the unlock checks and the window opening of the task types on a test engine. A hook on
 * window names records what is requested and answers with a redirect, so a call can be followed
 * without the real target windows. The cases set level, stage and rules, then read toasts,
 * requested names, the window stack and the windows alive. The registrations at the end put one
 * recording window class behind four window names.
 */
#include "boot/gen_sdk_helper.h"
#include "engine/type_registry.h"
#include "events/events_testing.h"
#include "events/tasks/task_go_to_helper.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Adds an SDK helper and the window-name hook to the shared fixture. Setting `redirect` decides
// which window a recorded request opens; while it is null, the hook answers with an empty name.
class TaskGoToTest : public testing::EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // The test windows open as themselves; every other name is recorded and opens as the redirect.
        UIController::checkWindowHook = [this](const Text& name)
        {
            if (name == "ui_win_home" || name == "ui_win_b" || name == "ui_win_c")
                return name;
            requested.push_back(name.str());
            return redirect.IsNull() ? Text("") : redirect;
        };
        // Level 1 at stage 0 is the starting player of each test; thresholds set later are
        // measured against it.
        SetPlayer(1, 0);
    }

    void Open(const char* name) { EventsTest::Open<testing::RecordingWindow>(name); }

    GenSDKHelper* sdk = nullptr;
};

TEST_F(TaskGoToTest, UnlockRulesHoldAtTheirThresholds)
{
    Rules().unlockTongTianLevel = 20;
    Rules().unlockTongTianLevelId = 15;
    Rules().unlockCrossPVP = 30;
    Rules().pveLevel = 5;
    Rules().pveLevelId = 0;
    Rules().unlockFriendLevel = 12;
    struct Case
    {
        const char* type;
        int32_t level;
        int32_t stage;
        bool open;
    };
    // Rules are tried at the threshold and just below it. The "crosspvp" row at level 29 and stage
    // 99 shows that a high stage does not make up for a missing level, and "level" is refused at 4
    // because it shares the threshold of 5 with "pve".
    const Case cases[] = {
        {"tongtianta", 20, 15, true},  {"tongtianta", 19, 15, false}, {"tongtianta", 20, 14, false},
        {"crosspvp", 30, 0, true},     {"crosspvp", 29, 99, false},   {"giveFriendGift", 12, 0, true},
        {"giveFriendGift", 11, 0, false}, {"pve", 5, 0, true},        {"level", 4, 0, false},
        {"TongTianTa", 1, 0, true}, // names match with case: an unlisted type is open
        {"rank", 1, 0, true},
    };
    for (const Case& c : cases)
    {
        // Names the failing row in the output, for instance "tongtianta 19/15" for level 19 at
        // stage 15.
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.level) + "/" + std::to_string(c.stage));
        SetPlayer(c.level, c.stage);
        EXPECT_EQ(TaskGoToHelper::ZevCheckLevelGuanQiaId(Text(c.type)), c.open);
    }
    EXPECT_TRUE(TaskGoToHelper::ZevCheckLevelGuanQiaId(Text()));
}

TEST_F(TaskGoToTest, WeekActivitiesNeedTheirWeekAndNoSdkSwitch)
{
    // With no week activity open, all three are locked.
    for (const char* type : {"limitZhaoJiang", "bigMillionaire", "Roulette"})
        EXPECT_FALSE(TaskGoToHelper::ZevCheckLevelGuanQiaId(Text(type))) << type;
    // Three calls, two toasts: "Roulette" is refused, "tongtianta" passes and requests its window,
    // and the same type is refused once its rule asks level 99 of a level 1 player.
    TaskGoToHelper::ZevGoToMethed(Current(), Text("Roulette"), false);
    TaskGoToHelper::ZevGoToMethed(Current(), Text("tongtianta"), false);
    Rules().unlockTongTianLevel = 99;
    TaskGoToHelper::ZevGoToMethed(Current(), Text("tongtianta"), false);
    EXPECT_EQ(toasts, (std::vector<std::string>{"huodongNotOpen", "functionLocked"}));
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_tongtian"})); // only while it was open
}

TEST_F(TaskGoToTest, HiddenChannelLocksTheWeekActivities)
{
    sdk->HideChannel = true;
    EXPECT_FALSE(TaskGoToHelper::ZevCheckLevelGuanQiaId(Text("Roulette")));
    // Passing needChange as true does not get round the lock, since the check runs before that
    // flag is read.
    TaskGoToHelper::ZevGoToMethed(Current(), Text("bigMillionaire"), true);
    EXPECT_EQ(toasts, (std::vector<std::string>{"huodongNotOpen"}));
    EXPECT_TRUE(requested.empty());
}

TEST_F(TaskGoToTest, ShowChangeAndReplaceFollowTheRowAndTheCaller)
{
    redirect = Text("ui_win_a");
    struct Case
    {
        const char* type;
        bool needChange;
        std::vector<std::string> stack; // the windows under the opened one
        std::vector<std::string> alive;
    };
    const std::vector<Case> cases = {
        {"rank", false, {"ui_win_home", "ui_win_b", "ui_win_c"}, {"home", "b", "c", "a"}}, // above: c stays
        {"tongtianta", false, {"ui_win_home", "ui_win_b", "ui_win_c"}, {"home", "b", "a"}}, // in c's place
        {"tongtianta", true, {"ui_win_home"}, {"a"}}, // the caller asks for a change: back to the bottom
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + (c.needChange ? " change" : ""));
        // Every case starts from the same ground: back to home, then b and c opened on top.
        controller->ReturnHome();
        Settle();
        redirect = Text();
        Open("ui_win_b");
        Open("ui_win_c");
        redirect = Text("ui_win_a");
        // Emptied after b and c are open, so the record holds only what the call under test asks
        // for.
        requested.clear();
        TaskGoToHelper::ZevGoToMethed(Current(), Text(c.type), c.needChange);
        Settle();
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(controller->currentWindow, "ui_win_a");
        // Stack and living windows are compared separately because they differ: for "rank" the
        // stack lists three windows while four are alive, and after a change home is on the stack
        // but only a is alive.
        EXPECT_EQ(Stack(), c.stack);
        EXPECT_EQ(Alive(), c.alive);
    }
}

TEST_F(TaskGoToTest, RowParametersAreTypedOrLeftOut)
{
    const auto pars = TaskGoToHelper::ZevTargetPars(Text("1"), Text("12"), Text("0"), Text("info"));
    ASSERT_EQ(pars.size(), 2u);
    // Comparing the kind as well keeps the text "12" from passing for the integer 12.
    EXPECT_EQ(pars[0].kind(), Variant(int32_t{12}).kind());
    EXPECT_EQ(pars[0].AsInt(), 12);
    EXPECT_EQ(pars[1].AsString(), "info");

    // Two different reasons to drop: "abc" is no integer under type "1", and type "2" is unknown
    // although "5" would parse.
    EXPECT_TRUE(TaskGoToHelper::ZevTargetPars(Text("1"), Text("abc"), Text("2"), Text("5")).empty());
    const auto untyped = TaskGoToHelper::ZevTargetPars(Text(""), Text("x"), Text("0"), Text(""));
    ASSERT_EQ(untyped.size(), 1u);
    EXPECT_EQ(untyped[0].AsString(), "x");

    // The shipped row: a text and an integer reach the window.
    redirect = Text("ui_win_a");
    TaskGoToHelper::ZevGoToMethed(Current(), Text("mainplayer"), false);
    Settle();
    auto* window = Window("ui_win_a");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->receivedPars.Count(), 2u);
    EXPECT_EQ(window->receivedPars[0].AsString(), "info");
    EXPECT_EQ(window->receivedPars[1].AsInt(), 12);
}

TEST_F(TaskGoToTest, ATypeWithoutATargetWindowOpensNothing)
{
    // Neither type has an unlock rule, so both pass the check and stop at the missing window name,
    // which is why no toast is expected.
    TaskGoToHelper::ZevGoToMethed(Current(), Text("login"), false);
    TaskGoToHelper::ZevGoToMethed(Current(), Text("noSuchTask"), false);
    Settle();
    EXPECT_TRUE(requested.empty());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

TEST_F(TaskGoToTest, LegionTasksGoBackAndOpenNothingOffTheMainCity)
{
    Open("ui_win_b");
    // The return to home shows that "army" passed its unlock check; a refusal would have left b
    // current.
    TaskGoToHelper::ZevGoToMethed(Current(), Text("army"), false);
    Settle();
    // Back on the test home window, which is not the main city: nothing is opened or sent.
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(server->Open("InitLegion"), nullptr);
}
} // namespace
} // namespace zev

namespace zev::testing
{
namespace
{
// The number serves only to make distinct types, so that one class can be registered under several
// names.
template <int N> class GoToWindow final : public RecordingWindow
{
};
} // namespace
ZEV_REGISTER_TYPE(RecordingWindow).Base<UIManager>();
// The registered names pair with the window names used above, "aZevUIManager" with "ui_win_a" and
// so on.
ZEV_REGISTER_TYPE_AS(GoToWindow<0>, "homeZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(GoToWindow<1>, "aZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(GoToWindow<2>, "bZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(GoToWindow<3>, "cZevUIManager").Base<RecordingWindow>();
} // namespace zev::testing
