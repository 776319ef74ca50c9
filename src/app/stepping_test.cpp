#include "app/stepping.h"

#include "chat/net/bridge_peer_testing.h"
#include "chat/net/vertx_behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace zev
{
namespace
{
// A bridge linked to a far end of the test's own; pings paced by the virtual clock, as the bridge tests do.
struct SteppedBridge
{
    Engine engine;
    testing::BridgePeer peer;
    VertxBehaviour* bridge = &engine.CreateObject("chatManager").AddComponent<VertxBehaviour>();
    bool answered = false;
    std::string answer;

    SteppedBridge()
    {
        bridge->pingWallClock = [this] { return engine.clock().realTime(); };
        EXPECT_EQ(bridge->Connect("127.0.0.1", peer.port(), 4096, 10000, 100, 5, nullptr),
                  VertxBehaviour::ConnectResult::ok);
        bridge->Request("chatPrivate", nullptr, Text("line"),
                        [this](const Text& error, const Text& payload)
                        {
                            answered = true;
                            answer = error.IsNull() ? payload.str() : "failed " + error.str();
                        });
    }
};

// The far end answers the line only after a real delay, far longer than the frames would take to run: the step
// still sees it within its frames, since no frame runs while the answer is on its way.
TEST(SteppingTest, FramesWaitForTheBridgesLateAnswerSoAStepSeesItWithinItsFrames)
{
    SteppedBridge s;
    std::thread farEnd(
        [&s]
        {
            if (!s.peer.Accept())
                return;
            const auto request = s.peer.ReadNonPing();
            if (!request)
                return;
            const auto envelope = nlohmann::json::parse(*request, nullptr, false);
            // The delay is the fault this test stands for: a loaded machine's server, slower than the frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            s.peer.Deliver(envelope.value("replyAddress", ""), "back");
        });
    const int32_t frames = StepUntil(s.engine, [&s] { return s.answered; }, 3);
    farEnd.join();
    EXPECT_TRUE(s.answered);
    EXPECT_EQ(s.answer, "back");
    EXPECT_LE(frames, 2) << "one frame takes the connect, the next the answer (or one both)";
    EXPECT_EQ(TakeStalledExchange(), "");
}

// A far end that never answers stops the frames at the bound, and the stall names what had no answer; the request
// is still pending, not failed by a virtual time-out run out in no time.
TEST(SteppingTest, AnAnswerThatNeverComesStopsTheFramesAtTheBoundAndIsNamed)
{
    SteppedBridge s;
    ASSERT_TRUE(s.peer.Accept());
    // Linked, and the connect event taken: the first ping has left beside the line.
    StepUntil(s.engine, [&s] { return s.bridge->PendingRequestCount() == 2; }, 300);
    ASSERT_EQ(TakeStalledExchange(), "");
    ASSERT_EQ(s.bridge->PendingRequestCount(), 2u);
    const int32_t formerBound = SetReplyBound(50);
    const int32_t frames = StepUntil(s.engine, [&s] { return s.answered; }, 300);
    SetReplyBound(formerBound);
    EXPECT_FALSE(s.answered);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(TakeStalledExchange(),
              "waited 50 ms of real time for the chat bridge's answer to \"chatPrivate\", which did not come");
    EXPECT_EQ(TakeStalledExchange(), "") << "read once";
    EXPECT_EQ(s.bridge->PendingRequestCount(), 2u) << "the line and the first ping";
}

} // namespace
} // namespace zev
