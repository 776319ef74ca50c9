/*
 * Drives a UIController through its opens and its start, using windows that log each lifecycle
 * call, and checks the resulting order, stack, surviving windows and loading state. The fixture's
 * Open sends one request and steps frames until its callback fires. A table covers combinations of
 * operation and starting stack, while single tests cover dropped requests, missing templates and
 * the initialisation time-out. Time passes only as frames are stepped, about 30 to the second, so
 * frame counts below stand for durations.
 */
#include "core/anim/my_tween.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/net/http.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "protocol/messages/envelope.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "testing/fake_http_client.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Strings = std::vector<std::string>;
// Lets a table row name an operation; Open maps each value to the controller method of the same
// name.
enum class Op
{
    ShowWindow,
    TransTo,
    ChangeWindow,
    ShowWindowWithOthersHide,
};

// Starts each test from the fixture's home window and adds the one helper the others build on.
class UIControllerTest : public WindowsTest
{
protected:
    /// Runs the operation for the window and steps until it finished; false when it never did.
    bool Open(Op op, const char* name, bool* finished = nullptr)
    {
        bool done = false;
        const Handle<GameObject> sender = Current();
        const UIController::Pars pars = UIController::Pars::New();
        UIController::Action onFinished = [&done] { done = true; };
        switch (op)
        {
        case Op::ShowWindow:
            controller->ShowWindow(sender, Text(name), pars, false, onFinished);
            break;
        case Op::TransTo:
            controller->TransTo(sender, Text(name), pars, false, onFinished);
            break;
        case Op::ChangeWindow:
            controller->ChangeWindow(sender, Text(name), pars, false, onFinished);
            break;
        case Op::ShowWindowWithOthersHide:
            controller->ShowWindowWithOthersHide(sender, Text(name), pars, false, onFinished);
            break;
        }
        // A dropped or failed request never calls back, so the wait is bounded and the result is
        // false.
        const bool ok = engine.RunUntil([&] { return done; }, DefaultFrameBound);
        // Two more frames let the destruction that follows a change show up in Steps and Alive.
        StepFrames(2);
        if (finished)
            *finished = done;
        return ok;
    }
};

// No DoDisable appears in the list, since there was no earlier window to close.
TEST_F(UIControllerTest, StartLoadsTheHomeWindowAtOffsetZero)
{
    EXPECT_EQ(Steps(), (Strings{"home:InitOther", "home:DoActive", "home:InitShow", "home:ShowUI", "home:DoEnable",
                                "home:AfterEnable", "home:Show3D"}));
    EXPECT_EQ(controller->currentDepthOffset, 0);
    EXPECT_TRUE(controller->before3D);
    EXPECT_EQ(Current()->layer(), UIController::Before3DUILayer);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(controller->isShowingWindow);
}

// One row: windows opened first, the operation under test, then the expected stack from the bottom
// up, without the current window, and the windows still in the scene.
struct MatrixCase
{
    const char* name;
    std::vector<const char*> before; // opened with ShowWindow from home
    Op op;
    const char* target;
    Strings stack;
    Strings alive; // "-" marks an inactive window
};

// Stack and scene can differ. TransOverA keeps a on the stack though its object is gone, while
// ChangeOverA drops both. In TransToHome the stack ends empty because arriving at home clears it,
// and two home objects are alive.
const MatrixCase matrixCases[] = {
    {"ShowOverHome", {}, Op::ShowWindow, "ui_win_c", {"ui_win_home"}, {"home", "c"}},
    {"TransOverHome", {}, Op::TransTo, "ui_win_c", {"ui_win_home"}, {"c"}},
    {"ChangeOverHome", {}, Op::ChangeWindow, "ui_win_c", {"ui_win_home"}, {"c"}},
    {"HideOverHome", {}, Op::ShowWindowWithOthersHide, "ui_win_c", {"ui_win_home"}, {"home-", "c"}},
    {"ShowOverA", {"ui_win_a"}, Op::ShowWindow, "ui_win_c", {"ui_win_home", "ui_win_a"}, {"home", "a", "c"}},
    {"TransOverA", {"ui_win_a"}, Op::TransTo, "ui_win_c", {"ui_win_home", "ui_win_a"}, {"home", "c"}},
    {"ChangeOverA", {"ui_win_a"}, Op::ChangeWindow, "ui_win_c", {"ui_win_home"}, {"c"}},
    {"HideOverA",
     {"ui_win_a"},
     Op::ShowWindowWithOthersHide,
     "ui_win_c",
     {"ui_win_home", "ui_win_a"},
     {"home-", "a-", "c"}},
    {"ShowOverB",
     {"ui_win_a", "ui_win_b"},
     Op::ShowWindow,
     "ui_win_c",
     {"ui_win_home", "ui_win_a", "ui_win_b"},
     {"home", "a", "b", "c"}},
    {"ChangeOverB", {"ui_win_a", "ui_win_b"}, Op::ChangeWindow, "ui_win_c", {"ui_win_home"}, {"c"}},
    {"TransToHome", {"ui_win_a"}, Op::TransTo, "ui_win_home", {}, {"home", "home"}},
};

class OperationMatrixTest : public UIControllerTest, public ::testing::WithParamInterface<MatrixCase>
{
};

// Beyond each row's own values, every row must end idle: the busy flag down, each loading raise
// lowered and the collider gone.
TEST_P(OperationMatrixTest, GivesItsStackAndDestroysItsWindows)
{
    const MatrixCase& c = GetParam();
    for (const char* name : c.before)
        ASSERT_TRUE(Open(Op::ShowWindow, name));
    ASSERT_TRUE(Open(c.op, c.target));
    EXPECT_EQ(controller->currentWindow, c.target);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(Alive(), c.alive);
    EXPECT_FALSE(controller->isShowingWindow);
    EXPECT_EQ(loadingUp, 0);
    EXPECT_FALSE(colliderUp);
}

// Uses the row's name as the test's suffix, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Operations, OperationMatrixTest, ::testing::ValuesIn(matrixCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIControllerTest, ShowWindowRunsTheStepsInOrderAndShiftsPanelsAboveTheWindowBelow)
{
    // Removes the steps logged while the home window started.
    Steps().clear();
    ASSERT_TRUE(Open(Op::ShowWindow, "ui_win_a"));
    // The new window initialises fully before home is disabled.
    EXPECT_EQ(Steps(), (Strings{"a:InitOther", "a:DoActive", "a:InitShow", "home:DoDisable", "a:ShowUI", "a:DoEnable",
                                "a:AfterEnable", "a:Show3D"}));
    // home's deepest panel is an inactive one of depth 2: offset 5.
    EXPECT_EQ(controller->currentDepthOffset, 5);
    // Offset 5 plus the panel's own depth of 1.
    EXPECT_EQ(Current()->GetComponent<ui::Panel>()->depth, 6);
    // The record holds home's own offset, not the new window's, since a return needs it.
    EXPECT_EQ(controller->Windows[0]->depthOffset, 0);
    EXPECT_EQ(Current()->layer(), UIController::After3DUILayer);
    EXPECT_EQ(controller->CalcDepthOffset(), 9);

    Steps().clear();
    ASSERT_TRUE(Open(Op::ChangeWindow, "ui_win_b"));
    // The current window a closes before home, which sits on the stack. Destruction is the other
    // way round: home is handed over before b shows, a only when the change settles.
    EXPECT_EQ(Steps(), (Strings{"b:InitOther", "b:DoActive", "b:InitShow", "a:DoDisable", "a:DeActive",
                                "home:DoDisable", "home:DeActive", "b:ShowUI", "b:DoEnable", "b:AfterEnable",
                                "b:Show3D", "home:Destroy", "a:Destroy"}));
}

TEST_F(UIControllerTest, RequestsForTheCurrentWindowOrWhileBusyAreDropped)
{
    bool called = false;
    // Home is already current, so the request ends at once and the flag is down again without a
    // single frame.
    controller->ShowWindow(Current(), Text("ui_win_home"), {}, false, [&] { called = true; });
    EXPECT_FALSE(controller->isShowingWindow);

    bool first = false;
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, [&] { first = true; });
    // No frame passes after the first request, which shows that the flag goes up within the call
    // itself. Opens and returns share it.
    controller->ShowWindow(Current(), Text("ui_win_b"), {}, false, [&] { called = true; });
    controller->ShowWindowWithOthersHide(Current(), Text("ui_win_b"), {}, false, [&] { called = true; });
    controller->ReturnHome(Current(), [&] { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(first);
    EXPECT_FALSE(called);
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
    EXPECT_EQ(Alive(), (Strings{"home", "a"}));
}

// A null list must not be replaced by an empty one on its way to the window.
TEST_F(UIControllerTest, NullParametersReachTheWindowAsNull)
{
    controller->ShowWindow(Current(), Text("ui_win_a"), UIController::Pars(), false, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Window("ui_win_a")->parsWereNull);
}

TEST_F(UIControllerTest, AMissingTemplateClearsTheBusyFlagAndKeepsTheCurrentWindow)
{
    LogCapture log;
    bool called = false;
    controller->ShowWindow(Current(), Text("ui_win_nothere"), {}, false, [&] { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogType::Error, "ui_win_nothere"));
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    // Would be dropped if the failed request had left the busy flag up.
    ASSERT_TRUE(Open(Op::ShowWindow, "ui_win_a"));
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
}

// The window withholds its continuation, so the change hangs between DoTransTo and AfterTransInit
// until the limit of one second passes.
TEST_F(UIControllerTest, AWindowThatNeverContinuesIsDiscardedAfterTheTimeOut)
{
    controller->initShowTimeout = 1;
    RecordingWindow::holdInit = true;
    controller->ShowWindow(Current(), Text("ui_win_slow"), {}, false, nullptr);
    StepFrames(5);
    auto* slow = dynamic_cast<RecordingWindow*>(controller->changeWindow.Get());
    ASSERT_NE(slow, nullptr);
    const Handle<GameObject> slowObject(slow->gameObject());
    EXPECT_TRUE(controller->isShowingWindow);
    EXPECT_EQ(slowObject->layer(), UIController::NoShow);
    EXPECT_EQ(loadingUp, 1);
    // Copied now, because the window that holds it is destroyed by the time-out.
    const UIManager::Action held = slow->heldContinuation;

    LogCapture log;
    // With the five frames before, this passes the one-second limit.
    StepFrames(30);
    EXPECT_FALSE(controller->isShowingWindow);
    EXPECT_TRUE(log.Contains(LogType::Error, "ui_win_slow"));
    // The discard has lowered the one raise made when the window was activated.
    EXPECT_EQ(loadingUp, 0);
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(controller->changeWindow);
    EXPECT_FALSE(slowObject);
    // The continuation outlives its window, and calling it must neither revive the change nor
    // disturb the current window.
    held(); // too late: ignored
    StepFrames(2);
    EXPECT_EQ(controller->currentWindow, "ui_win_home");

    // The switch is static, so it would hold up the next window as well.
    RecordingWindow::holdInit = false;
    ASSERT_TRUE(Open(Op::ShowWindow, "ui_win_a"));
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
}
TEST_F(UIControllerTest, TheInitialisationTimeOutCountsOnlyWhileNoRequestIsInFlight)
{
    auto client = std::make_unique<FakeHttpClient>();
    // Ownership moves to Http below; the reference stays usable while Http keeps this transport.
    FakeHttpClient& fake = *client;
    Http::SetTransport(std::move(client));
    HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
    HttpBehaviour& http = engine.CreateObject("boot").AddComponent<HttpBehaviour>();
    http.SetServer("http://127.0.0.1:9/");
    int answers = 0;
    OnServerResponse<ServerAccept> counted = [&answers](const Text&, const Ref<ServerAccept>&) { ++answers; };

    controller->initShowTimeout = 1;
    RecordingWindow::holdInit = true;
    controller->ShowWindow(Current(), Text("ui_win_slow"), {}, false, nullptr);
    StepFrames(2);
    ASSERT_TRUE(controller->changeWindow);
    const Handle<GameObject> slow(controller->changeWindow->gameObject());
    // Sent after the window began its initialisation, as a window fetching its data would do.
    http.Request<ServerAccept, ServerAccept>("slowData", MakeRef<ServerAccept>(), counted,
                                             RequestFlags{.showLoading = false});
    // Five times the limit, yet the window stays because the request is unanswered.
    StepFrames(150); // five seconds waiting for the server
    EXPECT_TRUE(slow);
    EXPECT_TRUE(controller->isShowingWindow);

    FakeHttpReply reply;
    reply.body = {9};
    fake.Answer(0, reply);
    StepFrames(2);
    EXPECT_EQ(answers, 1);
    http.bRetrying = true; // another request's retry offer is open
    // Three seconds, again beyond the limit: an open retry offer holds the clock just like a
    // request in flight.
    StepFrames(90);
    EXPECT_TRUE(slow);

    http.bRetrying = false;
    // About 1.3 seconds with nothing pending, so the limit of one second is finally reached.
    StepFrames(40); // now idle for more than the second
    EXPECT_FALSE(slow);
    EXPECT_FALSE(controller->isShowingWindow);
}

TEST_F(UIControllerTest, TheInitialisationTimeOutSettingIsHeldWithinATenthOfASecondAndADay)
{
    struct Case
    {
        const char* json;
        float want;
    };
    // The rows cover a value taken as it is, one raised to the lower bound, one cut to the upper
    // bound, and the default of 30 when the key is absent.
    const Case cases[] = {
        {R"({"windowInitTimeout": 12.5})", 12.5f},
        {R"({"windowInitTimeout": -4})", 0.1f},
        {R"({"windowInitTimeout": 1e300})", 86400.0f}, // past the float range: no undefined conversion
        {R"({})", 30.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        ASSERT_TRUE(Settings::UseLoadedText(c.json, "test configuration").ok());
        // A fresh controller for each row, since the value is checked right after the component is
        // added.
        GameObject& other = engine.CreateObject("otherRoot");
        EXPECT_FLOAT_EQ(other.AddComponent<UIController>().initShowTimeout, c.want);
        engine.world().DestroyImmediate(other);
    }
    // Puts the ordinary settings back so that later tests do not see the last row's text.
    Settings::Reload();
}

} // namespace
} // namespace zev::testing
