// A Windows Phone host against the development server over loopback: the host's Jov login, posted from its own
// thread, goes out as "jovLogin" on the main thread and its reply reaches the game; the host's messages and the
// product id of a payment pass through its native library.
#include "boot/wp/inter_op.h"
#include "boot/wp/zev_wp_ada_behaviour.h"
#include "boot/wp/zev_wp_wrapper.h"
#include "engine/bridge/native_host.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/messages/login.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zev::testing
{
namespace
{
/// The host stand-in: its native library answers the game's messages and records them; its login runs on a
/// thread of its own, as a real host's platform callbacks do.
class FakeWPHost
{
public:
    void Register()
    {
        NativeHost::Register(InterOp::LibraryName, InterOp::InitEntryName,
                             [this](InterOp::MessageOpData receiver) -> InterOp::MessageOpData
                             {
                                 toGame = std::move(receiver);
                                 return [this](int32_t id, const std::string& text) -> std::optional<std::string>
                                 {
                                     const std::lock_guard hold(lock);
                                     received.push_back(std::to_string(id) + ":" + text);
                                     return std::string("accepted");
                                 };
                             });
        auto login = [this] { loginThread = std::thread([] { ZevWPWrapper::DoJovLogin("jov-1", "tok", "1"); }); };
        ZevWPWrapper::SetHostActions(login, {}, {});
    }
    ~FakeWPHost()
    {
        if (loginThread.joinable())
            loginThread.join();
    }

    std::mutex lock;
    std::vector<std::string> received;
    InterOp::MessageOpData toGame;
    std::thread loginThread;
};

class WPHostLoopbackTest : public LoopbackTest
{
};

TEST_F(WPHostLoopbackTest, TheHostsJovLoginFromItsThreadLogsInThroughTheServer)
{
    StartLoopback("wp-device");
    FakeWPHost host;
    host.Register();
    bool connected = false;
    http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
    ASSERT_TRUE(RunUntil([&] { return connected; }));
    GameObject& object = engine.CreateObject("wp");
    auto& wrapperWP = object.AddComponent<ZevWPWrapper>();
    auto& ada = object.AddComponent<ZevWPAdaBehaviour>();
    Ref<UserLoginResponse> reply;
    wrapperWP.BeginLogin([&reply](const Ref<UserLoginResponse>& r) { reply = r; });
    // The host posts from its own thread; waiting for it keeps the frame count free of the scheduler.
    if (host.loginThread.joinable())
        host.loginThread.join();
    ASSERT_TRUE(RunUntil([&] { return reply != nullptr; }));
    EXPECT_FALSE(reply->playerId.IsNullOrEmpty());
    EXPECT_GT(reply->zones.Count(), 0u);

    ada.Pay(Text("s1"), Text("Zone"), reply->playerId, Text("Liu"), 1, 0, Text("SN-1"), Text("gold_60"), Text("Gold"),
            Text("6"), Text("60"), Text("127.0.0.1"));
    const std::lock_guard hold(host.lock);
    EXPECT_EQ(host.received, std::vector<std::string>{"3:gold_60"});
}

TEST_F(WPHostLoopbackTest, AHostThreadPostingWhileFramesRunHandsOverWholeValuesAndTheLastOne)
{
    StartLoopback("wp-device-2");
    GameObject& object = engine.CreateObject("wp");
    auto& wrapperWP = object.AddComponent<ZevWPWrapper>();
    std::vector<JovPayResult> seen;
    wrapperWP.afterPay = [&seen](const JovPayResult& r) { seen.push_back(r); };
    std::atomic<bool> done{false};
    std::thread hostThread(
        [&done]
        {
            for (int i = 0; i < 500; ++i)
            {
                JovPayResult r;
                r.errCode = i;
                r.orderId = "order-" + std::to_string(i);
                r.goodName = std::string(static_cast<std::size_t>(i % 40), 'g');
                ZevWPWrapper::DoJovPay(r);
                ZevWPAdaBehaviour::SendMsgToGame(2, std::to_string(i));
            }
            done = true;
        });
    while (!done)
        engine.Step(Engine::DefaultStep);
    hostThread.join();
    engine.RunFrames(2);
    ASSERT_FALSE(seen.empty());
    for (const JovPayResult& r : seen)
    {
        EXPECT_EQ(r.orderId, "order-" + std::to_string(r.errCode));
        EXPECT_EQ(r.goodName.size(), static_cast<std::size_t>(r.errCode % 40));
    }
    EXPECT_EQ(seen.back().errCode, 499);
}
} // namespace
} // namespace zev::testing
