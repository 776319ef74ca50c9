/*
 * Drives a VertxBehaviour against a BridgePeer on the loopback address and checks what leaves the
 * socket, which handlers run and when the link is replaced. Each test builds a BridgeFixture,
 * which connects the bridge or leaves that to the test. Frames the bridge writes can be read at
 * once, but what the transport posts takes effect when the engine runs, so tests pump until a
 * condition holds and then compare.
 */
#include "chat/net/bridge_peer_testing.h"
#include "chat/net/vertx_behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::BridgePeer;
using testing::PumpUntil;

// The field order matters: the bridge's initializer creates its object in the engine, so the
// engine has to be constructed first.
struct BridgeFixture
{
    Engine engine;
    BridgePeer peer;
    VertxBehaviour* bridge = &engine.CreateObject("chatManager").AddComponent<VertxBehaviour>();

    // Connects and accepts but runs no engine frame, so on return the connect event is unhandled
    // and no ping has left. Tests use that gap to read their own frames without a ping among them.
    // The clock is swapped first so that ping timing starts on virtual time.
    explicit BridgeFixture(int32_t timeoutMs = 10000)
    {
        UseEngineClockForPings();
        EXPECT_EQ(bridge->Connect("127.0.0.1", peer.port(), 4096, timeoutMs, 100, 5, nullptr),
                  VertxBehaviour::ConnectResult::ok);
        EXPECT_TRUE(peer.Accept());
    }
    /// No link yet: the test connects itself.
    struct Unlinked
    {
    };
    explicit BridgeFixture(Unlinked) { UseEngineClockForPings(); }
    // The virtual clock paces the pings here, as the wall does in a run.
    void UseEngineClockForPings()
    {
        bridge->pingWallClock = [this] { return engine.clock().realTime(); };
    }
    // Connected, and the connect event handled (the first ping has left).
    bool Connected()
    {
        const bool up = PumpUntil(engine, *bridge, [this] { return bridge->isConnected(); });
        engine.RunFrames(1);
        return up;
    }
};

// Pins the key order and the null forms of the envelopes. No engine frame runs here, so frames
// arrive in call order. Register and unregister carry null for body and headers, while a send with
// a null headers pointer carries an empty object.
TEST(VertxBehaviourTest, EnvelopesLeaveByteExact)
{
    BridgeFixture f;
    const VertxBehaviour::Headers headers{{"lan", "zh-hans"}, {"uid", "u-1"}};
    const VertxBehaviour::Headers* none = nullptr;
    f.bridge->Register("chatAll.chat", VertxBehaviour::MakeHandler([](const Text&) {}));
    f.bridge->Send("chatZone", none, Text("QUJD"));
    f.bridge->Publish("chatVip", &headers, Text("eA=="));
    f.bridge->Unregister("chatAll.chat");
    f.bridge->Request("registerChat", &headers, Text("cGw="), [](const Text&, const Text&) {});
    const char* expected[] = {
        R"({"type":"register","address":"chatAll.chat","replyAddress":null,"body":null,"headers":null})",
        R"({"type":"send","address":"chatZone","replyAddress":null,"body":{"msg":"QUJD"},"headers":{}})",
        R"({"type":"publish","address":"chatVip","replyAddress":null,"body":{"msg":"eA=="},"headers":{"lan":"zh-hans","uid":"u-1"}})",
        R"({"type":"unregister","address":"chatAll.chat","replyAddress":null,"body":null,"headers":null})",
    };
    for (const char* e : expected)
        EXPECT_EQ(f.peer.ReadFrame(), e);
    auto request = f.peer.ReadFrame();
    ASSERT_TRUE(request);
    // The reply address is generated, so the request is matched by shape: a version 4 UUID, whose
    // third group starts with 4 and whose fourth starts with 8, 9, a or b.
    const std::regex shape(
        R"(\{"type":"send","address":"registerChat","replyAddress":"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}","body":\{"msg":"cGw="\},"headers":\{"lan":"zh-hans","uid":"u-1"\}\})");
    EXPECT_TRUE(std::regex_match(*request, shape)) << *request;
}

TEST(VertxBehaviourTest, HandlersRunInOrderThenTheReplyHandlerOnceAndPingAnswersOnlyMarkThePing)
{
    BridgeFixture f;
    std::vector<std::string> calls;
    auto first = VertxBehaviour::MakeHandler([&](const Text& p) { calls.push_back("first " + p.str()); });
    auto second = VertxBehaviour::MakeHandler([&](const Text& p) { calls.push_back("second " + p.str()); });
    f.bridge->Register("a", first);
    f.bridge->Register("a", second);
    // Registering the same handler again still writes a frame, which is why three are read below,
    // but it does not add a second call: "first x" appears once in the result.
    f.bridge->Register("a", first);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(f.peer.ReadFrame());
    f.bridge->Request("svc", nullptr, Text("q"),
                      [&](const Text& err, const Text& p)
                      { calls.push_back("reply " + (err.IsNull() ? std::string("ok ") : err.str()) + p.str()); });
    auto request = nlohmann::json::parse(*f.peer.ReadFrame());
    const std::string replyAddress = request["replyAddress"];
    ASSERT_TRUE(f.Connected());

    // A ping answer to the handlers' address calls nothing.
    f.peer.WriteFrame(R"({"type":"message","address":"a","headers":{"url":"p"},"body":{"msg":"ping"}})");
    f.peer.Deliver("a", "x");
    // No request to "a" is pending, so this err frame fails nothing, and it does not reach the
    // handlers registered there. The unparsable frame after it does not stop the queue either.
    f.peer.WriteFrame(R"({"type":"err","address":"a","body":{"msg":"bridge error"}})");
    f.peer.WriteFrame("not json");
    f.peer.Deliver(replyAddress, "r");
    f.peer.Deliver(replyAddress, "again");
    ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return calls.size() >= 3; }));
    f.engine.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first x", "second x", "reply ok r"}));
}

// Leaves the first ping unanswered and checks what the next period brings: a new transport, the
// pending request failed with a null payload, and the registrations written again in order.
TEST(VertxBehaviourTest, AnUnansweredPingReconnectsOnePeriodLaterRegistersAgainAndFailsPendingRequestsOnce)
{
    BridgeFixture f;
    f.bridge->Register("one", VertxBehaviour::MakeHandler([](const Text&) {}));
    f.bridge->Register("two", VertxBehaviour::MakeHandler([](const Text&) {}));
    ASSERT_TRUE(f.peer.ReadFrame());
    ASSERT_TRUE(f.peer.ReadFrame());
    ASSERT_TRUE(f.Connected());
    auto ping = nlohmann::json::parse(*f.peer.ReadFrame());
    EXPECT_EQ(ping["address"], "p");
    EXPECT_EQ(ping["body"]["msg"], "{}");
    std::vector<std::string> failures;
    f.bridge->Request("svc", nullptr, Text("q"),
                      [&](const Text& err, const Text& p)
                      { failures.push_back(err.str() + "|" + (p.IsNull() ? "null" : p.str())); });
    const auto before = f.bridge->transport();
    // The ping period is ten seconds of the engine's clock; just short of it nothing changes.
    const double start = f.engine.clock().realTime();
    // The ping left shortly before start was read, so the two loops stop about 0.1 s either side
    // of the ten-second mark: the old transport at 9.9, a new one at 10.1.
    while (f.engine.clock().realTime() - start < 9.9)
        f.engine.RunFrames(1);
    EXPECT_EQ(f.bridge->transport(), before);
    while (f.engine.clock().realTime() - start < 10.1)
        f.engine.RunFrames(1);
    EXPECT_NE(f.bridge->transport(), before);
    EXPECT_EQ(failures, (std::vector<std::string>{"connection error or time out|null"}));
    ASSERT_TRUE(f.peer.Accept());
    EXPECT_EQ(nlohmann::json::parse(*f.peer.ReadFrame())["address"], "one");
    EXPECT_EQ(nlohmann::json::parse(*f.peer.ReadFrame())["address"], "two");
    f.engine.RunFrames(1);
    EXPECT_EQ(failures.size(), 1u);
}

// Separates the two clocks: pings follow a wall value set by hand while engine time runs on. An
// answered ping also releases its pending entry, so the count returns to zero.
TEST(VertxBehaviourTest, PingsWaitForTheirPeriodOnTheWallAndAnAnswerTakesItsReplyHandlerAlong)
{
    BridgeFixture f;
    double wall = 0;
    f.bridge->pingWallClock = [&] { return wall; };
    ASSERT_TRUE(f.Connected());
    auto ping = nlohmann::json::parse(*f.peer.ReadFrame());
    ASSERT_EQ(ping["address"], "p");
    f.peer.AnswerPing(ping);
    ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return f.bridge->PendingRequestCount() == 0; }));
    // Thirty seconds of the engine's clock in a moment of the wall: no second ping, and no reconnect.
    const auto tcp = f.bridge->transport();
    const double start = f.engine.clock().realTime();
    while (f.engine.clock().realTime() - start < 30)
        f.engine.RunFrames(1);
    // Thirty seconds cover three ping periods, so a ping timed by the engine's clock would have
    // put a frame on the wire by now.
    EXPECT_FALSE(f.peer.Readable());
    EXPECT_EQ(f.bridge->transport(), tcp);
    wall = 10;
    f.engine.RunFrames(1);
    auto next = f.peer.ReadFrame();
    ASSERT_TRUE(next);
    EXPECT_EQ(nlohmann::json::parse(*next)["address"], "p");
    EXPECT_EQ(f.bridge->PendingRequestCount(), 1u);
}

// The request made inside onNewConnection is written ahead of the repeated registrations, and
// failing the requests left over from the old link must not touch it, since it belongs to the new
// one.
TEST(VertxBehaviourTest, OnAReconnectTheOwnersFirstRequestLeavesBeforeTheRegistrationsAndIsNotFailed)
{
    BridgeFixture f;
    f.bridge->Register("one", VertxBehaviour::MakeHandler([](const Text&) {}));
    ASSERT_TRUE(f.peer.ReadFrame());
    std::vector<std::string> answers;
    f.bridge->onNewConnection = [&]
    {
        f.bridge->Request("registerChat", nullptr, Text("again"),
                          [&](const Text& err, const Text&) { answers.push_back(err.IsNull() ? "ok" : err.str()); });
    };
    f.bridge->Request("svc", nullptr, Text("q"),
                      [&](const Text& err, const Text&) { answers.push_back("old " + err.str()); });
    ASSERT_TRUE(f.peer.ReadFrame());
    ASSERT_TRUE(f.Connected());
    const auto tcp = f.bridge->transport();
    f.peer.CloseClient();
    ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return f.bridge->transport() != tcp; }));
    ASSERT_TRUE(f.peer.Accept());
    auto login = nlohmann::json::parse(*f.peer.ReadNonPing());
    EXPECT_EQ(login["address"], "registerChat");
    EXPECT_EQ(nlohmann::json::parse(*f.peer.ReadNonPing())["address"], "one");
    EXPECT_EQ(answers, (std::vector<std::string>{"old connection error or time out"}));
    f.peer.Deliver(login["replyAddress"], "u");
    ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "ok");
}

// Drops one to five reconnect silently and the sixth asks with a total of 5; seven to eleven are
// silent again and the twelfth asks with 10. A message from the peer sets the count back to zero.
TEST(VertxBehaviourTest, OnRetryIsAskedOnTheSixthAndTwelfthReconnectAndDataResetsTheCount)
{
    // Its own first connect: a second one could find the fixture's link up already and keep it, callback unset.
    BridgeFixture f{BridgeFixture::Unlinked{}};
    std::vector<int32_t> asked;
    f.bridge->Connect("127.0.0.1", f.peer.port(), 4096, 10000, 100, 5,
                      [&](int32_t total, std::function<void()> reconnect)
                      {
                          asked.push_back(total);
                          reconnect();
                      });
    ASSERT_TRUE(f.peer.Accept());
    // One full round. Waiting for isConnected first makes sure an established link is dropped, and
    // accepting at the end leaves a client for the next round to close.
    auto dropOnce = [&]
    {
        auto tcp = f.bridge->transport();
        EXPECT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return f.bridge->isConnected(); }));
        f.peer.CloseClient();
        EXPECT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return f.bridge->transport() != tcp; }));
        EXPECT_TRUE(f.peer.Accept());
    };
    for (int i = 1; i <= 12; ++i)
    {
        dropOnce();
        if (i == 5)
        {
            EXPECT_TRUE(asked.empty());
        }
        if (i == 6)
        {
            EXPECT_EQ(asked, std::vector<int32_t>{5});
        }
    }
    EXPECT_EQ(asked, (std::vector<int32_t>{5, 10}));

    // Data between drops starts the count again: five more drops ask nothing.
    asked.clear();
    for (int i = 1; i <= 5; ++i)
    {
        ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return f.bridge->isConnected(); }));
        // No handler is registered for "x"; arriving data is enough. The reset is awaited before
        // the drop, or the drop could add to the old count.
        f.peer.Deliver("x", "data");
        ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return f.bridge->retryCount() == 0; }));
        dropOnce();
    }
    // Six drops have now followed the clear. Had data not reset the count, this would be the
    // eighteenth in a row and would have asked again.
    dropOnce();
    EXPECT_TRUE(asked.empty());
}

// A second Connect on a live link changes nothing and reports connected. A host given as a name,
// not a numeric address, is reported by Connect itself, without a connect event.
TEST(VertxBehaviourTest, ConnectWhileConnectedKeepsTheLinkAndAnUnparsableHostIsANetworkError)
{
    BridgeFixture f;
    ASSERT_TRUE(f.Connected());
    const auto tcp = f.bridge->transport();
    EXPECT_EQ(f.bridge->Connect("127.0.0.1", f.peer.port(), 4096, 10000, 100, 5, nullptr),
              VertxBehaviour::ConnectResult::connected);
    EXPECT_EQ(f.bridge->transport(), tcp);

    Engine engine;
    auto& bare = engine.CreateObject("bare").AddComponent<VertxBehaviour>();
    bare.Register("lost", VertxBehaviour::MakeHandler([](const Text&) {}));
    EXPECT_EQ(bare.Connect("chat.example", 8090, 4096, 10000, 100, 5, nullptr),
              VertxBehaviour::ConnectResult::networkError);
    RawTCP::Message m;
    EXPECT_FALSE(bare.transport()->TryGet(m));
    engine.RunFrames(3);
    EXPECT_TRUE(bare.transport()->closed());
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// An envelope reaches the handler if it parses as an object, has the type "message" and is no ping
// answer. A missing or non-text msg still calls the handler, with a null Text.
TEST(VertxBehaviourTest, IncomingEnvelopesAreReadByKeyWhateverElseTheyCarry)
{
    struct Case
    {
        const char* name;
        const char* envelope;
        const char* payload; // null: the handler gets no text; "-": the handler is not called
    };
    const Case cases[] = {
        {"no headers", R"({"type":"message","address":"a","body":{"msg":"x"}})", "x"},
        {"no body", R"({"type":"message","address":"a"})", nullptr},
        {"body without msg", R"({"type":"message","address":"a","body":{"other":"y"}})", nullptr},
        {"msg not a text", R"({"type":"message","address":"a","body":{"msg":5}})", nullptr},
        {"extra keys and nesting",
         R"({"x":[{"msg":"no"}],"type":"message","body":{"deep":{"msg":"no"},"msg":"z"},"address":"a","headers":{"k":"v"}})",
         "z"},
        {"escaped text", R"({"type":"message","address":"a","body":{"msg":"q\"\u00e9"}})", "q\"\xc3\xa9"},
        {"another type", R"({"type":"send","address":"a","body":{"msg":"x"}})", "-"},
        {"no type", R"({"address":"a","body":{"msg":"x"}})", "-"},
        {"url other than p", R"({"type":"message","address":"a","headers":{"url":"q"},"body":{"msg":"w"}})", "w"},
        {"not an object", R"(["message"])", "-"},
        {"cut short", R"({"type":"message","address":"a","body":{"msg":"x")", "-"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BridgeFixture f;
        std::vector<std::string> got;
        f.bridge->Register(
            "a", VertxBehaviour::MakeHandler([&](const Text& p) { got.push_back(p.IsNull() ? "(null)" : p.str()); }));
        ASSERT_TRUE(f.peer.ReadFrame());
        ASSERT_TRUE(f.Connected());
        f.peer.WriteFrame(c.envelope);
        f.peer.Deliver("a", "after"); // the queue goes on past whatever came before
        ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return !got.empty() && got.back() == "after"; }));
        std::vector<std::string> expected;
        if (std::string(c.payload ? c.payload : "") != "-")
            expected.push_back(c.payload ? c.payload : "(null)");
        expected.push_back("after");
        EXPECT_EQ(got, expected);
    }
}
// What the frame loop waits on: the connect, then a request without its answer; never the ping, which keeps its
// own time. A refusal names the refused request's address: the oldest request there fails with its text, and is
// no longer waited on.
TEST(VertxBehaviourTest, ARefusalFailsTheOldestRequestToItsAddressAndOnlyRequestsAreAwaited)
{
    BridgeFixture f(BridgeFixture::Unlinked{});
    EXPECT_EQ(f.bridge->AwaitedExchange(), "");
    ASSERT_EQ(f.bridge->Connect("127.0.0.1", f.peer.port(), 4096, 10000, 100, 5, nullptr),
              VertxBehaviour::ConnectResult::ok);
    const std::string connect = f.bridge->AwaitedExchange();
    EXPECT_TRUE(connect.empty() || connect == "the chat bridge's connect to 127.0.0.1:" + std::to_string(f.peer.port()))
        << connect; // empty once the connect event is posted
    ASSERT_TRUE(f.peer.Accept());
    ASSERT_TRUE(f.Connected());
    ASSERT_TRUE(f.peer.ReadFrame()); // the ping
    // The ping holds a pending entry just as a request does, yet AwaitedExchange leaves it out:
    // the count is 1 while the string is empty.
    EXPECT_EQ(f.bridge->PendingRequestCount(), 1u);
    EXPECT_EQ(f.bridge->AwaitedExchange(), "") << "the ping is awaited";

    std::vector<std::string> replies;
    const auto record = [&](const char* who)
    {
        return [&replies, who](const Text& error, const Text& payload)
        { replies.push_back(std::string(who) + (error.IsNull() ? " ok " + payload.str() : " failed " + error.str())); };
    };
    f.bridge->Request("chatPrivate", nullptr, Text("first"), record("first"));
    f.bridge->Request("firstChat", nullptr, Text("backlog"), record("backlog"));
    f.bridge->Request("chatPrivate", nullptr, Text("second"), record("second"));
    EXPECT_EQ(f.bridge->AwaitedExchange(), "the chat bridge's answer to \"chatPrivate\"");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(f.peer.ReadNonPing());
    // The first refusal fails "first", the older of the two requests to chatPrivate. The second
    // names an empty address and matches no request. The third has no message, so its request
    // fails with the text "refused".
    f.peer.WriteFrame(R"({"type":"err","address":"chatPrivate","failureCode":-1,"message":"a line over 256 bytes"})");
    f.peer.WriteFrame(R"({"type":"err","address":"","failureCode":-1,"message":"the frame could not be answered"})");
    f.peer.WriteFrame(R"({"type":"err","address":"firstChat","failureCode":-1})");
    ASSERT_TRUE(PumpUntil(f.engine, *f.bridge, [&] { return replies.size() >= 2; }));
    f.engine.RunFrames(2);
    EXPECT_EQ(replies, (std::vector<std::string>{"first failed a line over 256 bytes", "backlog failed refused"}));
    EXPECT_EQ(f.bridge->AwaitedExchange(), "the chat bridge's answer to \"chatPrivate\"") << "the second still is";
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// Idle only while nothing the transport's threads posted waits and no connect is under way.
TEST(VertxBehaviourTest, TheStepIsIdleOnlyWhileTheTransportHasNothingToHandOver)
{
    BridgeFixture unlinked{BridgeFixture::Unlinked{}};
    EXPECT_TRUE(unlinked.bridge->UpdateIdle()); // no transport at all

    BridgeFixture f;
    std::vector<std::string> calls;
    f.bridge->Register("a", VertxBehaviour::MakeHandler([&](const Text& p) { calls.push_back(p.str()); }));
    ASSERT_TRUE(f.peer.ReadFrame());
    ASSERT_TRUE(f.Connected());
    ASSERT_TRUE(f.bridge->UpdateIdle());
    f.peer.Deliver("a", "x");
    // Waits on the transport without running a frame, so the message stays posted and unhandled
    // while UpdateIdle is asked. Pumping here would consume it first.
    ASSERT_TRUE(f.bridge->transport()->WaitPosted(std::chrono::seconds(10)));
    EXPECT_FALSE(f.bridge->UpdateIdle());
    f.engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(f.bridge->UpdateIdle());
}
} // namespace
} // namespace zev
