/*
 * Checks the adapter, the wrapper and the message channel with an Engine stepped by hand and no
 * real host. WPBridgeTest puts both components on one object and a recording receiver on another,
 * posts values through the static entry points, then steps frames to see what arrives and in which
 * order. The two tests without the fixture build their own Engine, one with a fake native library,
 * the other to look at the hook listing. Frame counts matter wherever values are posted, since
 * either component's Update handles at most one item a step.
 */
#include "boot/wp/inter_op.h"
#include "boot/wp/zev_wp_ada_behaviour.h"
#include "boot/wp/zev_wp_wrapper.h"
#include "core/hook_listing_testing.h"
#include "core/hook_registry.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/system_info.h"
#include "engine/type_registry.h"
#include "ui/player_cache_hooks.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zev
{
namespace
{
// The scene object the host's callbacks name: records each call as "method:text".
class CallbackTarget final : public Behaviour
{
public:
    std::vector<std::string> calls;
    void Login(const Variant& v) { calls.push_back("login:" + v.AsString()); }
    void Payback(const Variant& v) { calls.push_back("pay:" + v.AsString()); }
    void Logout(const Variant& v) { calls.push_back("logout:" + v.AsString()); }
    void Quit(const Variant& v) { calls.push_back("quit:" + v.AsString()); }
};

// These names are the strings the fixture passes to InitWP. A callback travels by name alone, so a
// name changed in one place and not the other would no longer reach its method.
ZEV_REGISTER_TYPE(CallbackTarget)
    .Handler("Login", &CallbackTarget::Login)
    .Handler("Payback", &CallbackTarget::Payback)
    .Handler("Logout", &CallbackTarget::Logout)
    .Handler("Quit", &CallbackTarget::Quit);

// Google Test builds a new fixture for each test, so each has its own Engine, and host entries or
// queued values left by one test end with that Engine. The component pointers own nothing and are
// valid only while the Engine lives.
class WPBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameObject& host = engine.CreateObject("wp");
        ada = &host.AddComponent<ZevWPAdaBehaviour>();
        wrapper = &host.AddComponent<ZevWPWrapper>();
        GameObject& target = engine.CreateObject("sdk");
        receiver = &target.AddComponent<CallbackTarget>();
        ada->InitWP(Handle<GameObject>(target), "Login", "Payback", "Logout", "Quit");
        // One frame passes before the test body, so the frames counted in a test start with the
        // components already in place.
        engine.Step(Engine::DefaultStep);
    }

    Engine engine;
    ZevWPAdaBehaviour* ada = nullptr;
    ZevWPWrapper* wrapper = nullptr;
    CallbackTarget* receiver = nullptr;
};
} // namespace

TEST_F(WPBridgeTest, WithoutHostGettersTheFallbacksAnswerAndTheOrderCheckIsAlwaysMicrosofts)
{
    EXPECT_EQ(ada->Channel(), "WP");
    EXPECT_EQ(ada->SubChannel(), "");
    EXPECT_EQ(ada->Platform(), "");
    EXPECT_EQ(ada->Udid(), Text(SystemInfo::deviceUniqueIdentifier()));
    EXPECT_EQ(ada->LoginURL(), "WPLogin");
    EXPECT_EQ(ada->ChooseZoneURL(), "doChooseZone");
    EXPECT_EQ(ada->CheckOrderURL(), "checkMicrosoftOrder");
    EXPECT_TRUE(ada->IsSelfLogin());
    EXPECT_FALSE(ada->Is3rdPay());

    // Builds a getter that returns a fixed string, so each answer below shows which argument
    // position it came from.
    const auto answer = [](const char* text) { return [text] { return std::string(text); }; };
    // The five empty arguments are the login, pay, game centre, quit and update entries; the seven
    // getters follow in the order of the declaration.
    ZevWPAdaBehaviour::SetCallback({}, {}, {}, {}, {}, answer("WPStore"), answer("sub"), answer("lumia"),
                                   answer("dev-9"), answer("checkOther"), answer("hostLogin"), answer("hostZone"));
    EXPECT_EQ(ada->Channel(), "WPStore");
    EXPECT_EQ(ada->SubChannel(), "sub");
    EXPECT_EQ(ada->Platform(), "lumia");
    EXPECT_EQ(ada->Udid(), "dev-9");
    EXPECT_EQ(ada->LoginURL(), "hostLogin");
    EXPECT_EQ(ada->ChooseZoneURL(), "hostZone");
    EXPECT_EQ(ada->CheckOrderURL(), "checkMicrosoftOrder") << "the host's getter is not asked";
}

TEST_F(WPBridgeTest, QueuedCallbacksArriveOneAFrameAQuitAlwaysPassesOneAndAStrangeIdIsDropped)
{
    // The ids are out of numeric order, so the result shows that delivery follows the order of
    // posting and not the id.
    ZevWPAdaBehaviour::SendMsgToGame(0, "token-1");
    ZevWPAdaBehaviour::SendMsgToGame(7, "stray");
    ZevWPAdaBehaviour::SendMsgToGame(3, "0");
    ZevWPAdaBehaviour::SendMsgToGame(1, "paid");
    ZevWPAdaBehaviour::SendMsgToGame(2, "bye");
    // Each row is the whole record so far, not just that frame's call. The second row repeats the
    // first because id 7 uses up its frame without reaching the receiver, and the quit posted with
    // "0" is recorded as "quit:1".
    const std::vector<std::vector<std::string>> perFrame = {{"login:token-1"},
                                                            {"login:token-1"},
                                                            {"login:token-1", "quit:1"},
                                                            {"login:token-1", "quit:1", "pay:paid"},
                                                            {"login:token-1", "quit:1", "pay:paid", "logout:bye"}};
    for (const auto& want : perFrame)
    {
        engine.Step(Engine::DefaultStep);
        EXPECT_EQ(receiver->calls, want);
    }
    // Five posts and five steps leave nothing behind; the dropped id counts as one of them.
    EXPECT_EQ(ZevWPAdaBehaviour::QueuedCallbacks(), 0u);
}

TEST_F(WPBridgeTest, PayHandsOnlyTheProductIdToTheHostAndWithoutHostAnswersNothing)
{
    {
        LogCapture log;
        // No library is registered in this Engine, so the bind fails and the answer is a null
        // Text, which is not the same as an empty one.
        EXPECT_TRUE(InterOp::SendMessageToNative(3, "p1").IsNull());
        EXPECT_TRUE(log.Contains(LogType::Error, InterOp::InitEntryName));
    }
}

TEST_F(WPBridgeTest, ALoginAndAPaymentPostedInOneFrameAreHandledOnTwoFramesLoginFirst)
{
    std::vector<std::string> seen;
    // The test sets the callback directly instead of calling Pay, so no host hook takes part.
    wrapper->afterPay = [&seen](const JovPayResult& r) { seen.push_back("pay:" + r.orderId); };
    LogCapture log;
    JovPayResult paid;
    paid.orderId = "o-1";
    // The payment is posted before the login, so the order checked below comes from Update, which
    // looks at the login first, and not from the order of posting.
    ZevWPWrapper::DoJovPay(paid);
    ZevWPWrapper::DoJovLogin("u1", "t1", "100");
    engine.Step(Engine::DefaultStep);
    // No facade here: the login is taken and dropped with its reason, the payment waits.
    EXPECT_TRUE(log.Contains(LogType::Error, "Jov login"));
    EXPECT_TRUE(seen.empty());
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(seen, std::vector<std::string>{"pay:o-1"});
    // The slot was emptied when the payment was taken, so a third frame finds nothing to hand
    // over.
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(seen.size(), 1u) << "each value is handled once";
}

TEST_F(WPBridgeTest, ANewerValueOfAKindReplacesOneNotYetTaken)
{
    std::vector<std::string> seen;
    wrapper->afterPay = [&seen](const JovPayResult& r) { seen.push_back(r.orderId); };
    JovPayResult first;
    first.orderId = "o-1";
    JovPayResult second;
    second.orderId = "o-2";
    ZevWPWrapper::DoJovPay(first);
    ZevWPWrapper::DoJovPay(second);
    // The second post overwrote the first in the single slot. The first frame hands over o-2, and
    // the other two would show a value delivered twice.
    engine.RunFrames(3);
    EXPECT_EQ(seen, std::vector<std::string>{"o-2"});
}

TEST_F(WPBridgeTest, AHostThreadPostingWhileFramesRunLeavesTheLastPaymentWhole)
{
    // Needs no lock although two threads run: the host thread only posts, and the callback that
    // fills this vector is run by Update on the test's own thread.
    std::vector<JovPayResult> seen;
    wrapper->afterPay = [&seen](const JovPayResult& r) { seen.push_back(r); };
    std::atomic<bool> done{false};
    std::thread host(
        [&done]
        {
            for (int i = 0; i < 200; ++i)
            {
                // All three fields are derived from the same number, so a record mixed from two
                // posts would show: errCode 7 must come with order-7 and good-7.
                JovPayResult r;
                r.errCode = i;
                r.orderId = "order-" + std::to_string(i);
                r.goodId = "good-" + std::to_string(i);
                ZevWPWrapper::DoJovPay(r);
                ZevWPAdaBehaviour::SendMsgToGame(1, "cb-" + std::to_string(i));
            }
            // Set after the last post, so once the loop below sees it, payment 199 has either been
            // handled or is waiting in the slot.
            done = true;
        });
    while (!done)
        engine.Step(Engine::DefaultStep);
    host.join();
    // At most one payment can still be pending here, and no login competes with it, so these
    // frames are enough to hand it over. Fewer than 200 may have been seen in all, as newer posts
    // replace older ones.
    engine.RunFrames(3);
    ASSERT_FALSE(seen.empty());
    for (const JovPayResult& r : seen)
    {
        EXPECT_EQ(r.orderId, "order-" + std::to_string(r.errCode)) << "a value is taken whole";
        EXPECT_EQ(r.goodId, "good-" + std::to_string(r.errCode));
    }
    EXPECT_EQ(seen.back().errCode, 199) << "the last value is handled";
}

TEST_F(WPBridgeTest, AUserSwitchAwayFromTheStartWindowRunsTheResetOnce)
{
    int resets = 0;
    // Counts how often the session reset runs. Update gets that far only when the current window
    // is not ui_win_start, and this fixture opens no window.
    PlayerCacheHooks::clearStatus = [&resets] { ++resets; };
    ZevWPWrapper::DoChangeUser();
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(resets, 1);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(resets, 1) << "the switch is cleared when taken";
}

TEST(InterOpTest, AFakeHostGetsTheProductIdAndItsMessagesReachTheGamesHandler)
{
    Engine engine;
    std::vector<std::string> toHost;
    InterOp::MessageOpData gameReceiver;
    // Must come before the first use of InterOp under this Engine, because the native entry point
    // is looked up only once per Engine.
    NativeHost::Register(InterOp::LibraryName, InterOp::InitEntryName,
                         [&](InterOp::MessageOpData receiver) -> InterOp::MessageOpData
                         {
                             // What arrives here is InterOp::Fun_CallBack; keeping it lets the
                             // test play the host and send messages into the game.
                             gameReceiver = receiver;
                             return [&toHost](int32_t id, const std::string& text) -> std::optional<std::string>
                             {
                                 toHost.push_back(std::to_string(id) + ":" + text);
                                 return std::string("ok");
                             };
                         });
    GameObject& object = engine.CreateObject("wp");
    auto& ada = object.AddComponent<ZevWPAdaBehaviour>();
    // This first send also triggers the bind. Of the twelve values only the product id goes out,
    // under message number 3, hence "3:gold_60".
    ada.Pay(Text("s1"), Text("Zone"), Text("42"), Text("Liu"), 3, 1, Text("ord"), Text("gold_60"), Text("Gold"),
            Text("6"), Text("60"), Text("1.2.3.4"));
    EXPECT_EQ(toHost, std::vector<std::string>{"3:gold_60"});
    ASSERT_TRUE(gameReceiver);
    EXPECT_EQ(gameReceiver(5, "hello"), std::nullopt) << "no handler stored yet";
    InterOp::Init([](int32_t id, const std::string& text) -> std::optional<std::string>
                  { return std::to_string(id) + text; });
    // The same receiver now answers, since Fun_CallBack looks up the stored handler on each call:
    // 5 and "hello" become "5hello".
    EXPECT_EQ(gameReceiver(5, "hello"), std::optional<std::string>("5hello"));
    EXPECT_EQ(InterOp::SendMessageToNative(9, "x"), "ok");
}
} // namespace zev

namespace zev
{
TEST(WPHostHooksTest, TheHostsEntryPointsAreListedWithTheLineThatSetThemAndEndWithTheirEngine)
{
    {
        Engine engine;
        for (const char* name : {"doLogin", "doPay", "doEnterGame"})
        {
            SCOPED_TRACE(name);
            const auto hook = FindListedHook("WPHostHooks", name);
            ASSERT_TRUE(hook) << "listed while empty";
            EXPECT_TRUE(hook->empty);
        }
        int logins = 0;
        // The expected text below is worked out from its own line number minus one, so this call
        // must stay on a single line directly above it, with nothing in between.
        ZevWPWrapper::SetHostActions([&] { ++logins; }, {}, [] {});
        const std::string line = "src/boot/wp/zev_wp_test.cpp:" + std::to_string(__LINE__ - 1);
        EXPECT_EQ(FindListedHook("WPHostHooks", "doLogin")->binder, line);
        EXPECT_EQ(FindListedHook("WPHostHooks", "doEnterGame")->binder, line);
        EXPECT_TRUE(FindListedHook("WPHostHooks", "doPay")->empty);

        auto& wrapper = engine.CreateObject("wp").AddComponent<ZevWPWrapper>();
        // The hook runs inside BeginLogin, so the count is already 1 with no frame stepped.
        wrapper.BeginLogin([](const Ref<UserLoginResponse>&) {});
        EXPECT_EQ(logins, 1);
        LogCapture log;
        wrapper.Pay("zone", "user", "goods", [](const JovPayResult&) {});
        EXPECT_TRUE(log.Contains(LogType::Warning, "empty hook WPHostHooks.doPay"));
    }
    // The inner block has closed and destroyed the Engine, and the hook is still listed, only
    // empty again.
    EXPECT_TRUE(FindListedHook("WPHostHooks", "doLogin")->empty) << "the host's entry points end with their Engine";
}
} // namespace zev
