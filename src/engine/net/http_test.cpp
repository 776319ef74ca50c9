#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/net/http.h"
#include "engine/routine.h"
#include "testing/fake_http_client.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class Poster final : public Behaviour
{
public:
    std::vector<std::string> trace;

    static Routine PostAndRead(Poster* self)
    {
        const std::vector<uint8_t> body = {1, 2};
        auto op = Http::Post("http://127.0.0.1:9/x", body, {{"URL", "ping"}});
        self->trace.push_back("sent");
        co_await op;
        self->trace.push_back("done " + op->request()->Text());
    }
};

// A server that never answers; records how long each frame waited for it.
class SilentClient final : public HttpClient
{
public:
    std::vector<int32_t> waits;

protected:
    void Start(std::shared_ptr<HttpRequest> request, HttpOutgoing) override { held.push_back(std::move(request)); }
    void Advance() override {}
    void Wait(int32_t milliseconds) override { waits.push_back(milliseconds); }
    [[nodiscard]] bool HasExchanges() const override { return !held.empty(); }

private:
    std::vector<std::shared_ptr<HttpRequest>> held;
};
} // namespace

// A server whose replies come in while the client waits on the wall: each after that many waits of the client's.
class WallClient final : public HttpClient
{
public:
    std::vector<int32_t> waits;
    std::size_t repliesAfterWaits = 1;

protected:
    void Start(std::shared_ptr<HttpRequest> request, HttpOutgoing) override { held.push_back(std::move(request)); }
    void Advance() override
    {
        if (waits.size() < repliesAfterWaits)
            return;
        for (auto& request : held)
            FinishWithReply(*request, 200, "OK", {}, {'o', 'k'});
        held.clear();
    }
    void Wait(int32_t milliseconds) override { waits.push_back(milliseconds); }
    [[nodiscard]] bool HasExchanges() const override { return !held.empty(); }
    [[nodiscard]] bool WaitsOnTheWall() const override { return true; }

private:
    std::vector<std::shared_ptr<HttpRequest>> held;
};

// However many waits its reply takes on the wall, an exchange ends in the frame it was sent, so the frames a road
// takes do not depend on the machine's speed.
TEST(HttpTest, AVirtualFrameWaitsForANewExchangesReplyBeyondItsStep)
{
    Engine engine;
    auto client = std::make_unique<WallClient>();
    WallClient& wall = *client;
    wall.repliesAfterWaits = 3;
    Http::SetTransport(std::move(client));
    const std::vector<uint8_t> body = {1};
    const auto answered = Http::Client().Post("http://127.0.0.1:9/x", body, {});
    engine.Step(1.0f / 30.0f);
    EXPECT_TRUE(answered->IsDone());
    ASSERT_EQ(wall.waits.size(), 3u);
    EXPECT_GT(wall.waits.front(), 33) << "the wait for a new exchange is not bounded by the step";
    engine.Step(1.0f / 30.0f);
    EXPECT_EQ(wall.waits.size(), 3u) << "nothing in flight: no wait";
}

// Between frames the wait goes on past a frame's own second until the reply is in, and the exchange is done
// before any frame reads it; a server that never answers is reported, not waited on for good.
TEST(HttpTest, SettlingPendingExchangesWaitsForTheirRepliesOrSaysTheyStillRun)
{
    WallClient wall;
    wall.repliesAfterWaits = 4;
    const std::vector<uint8_t> body = {1};
    const auto answered = wall.Post("http://127.0.0.1:9/x", body, {});
    EXPECT_TRUE(wall.SettlePending(10000));
    EXPECT_TRUE(answered->IsDone());
    EXPECT_EQ(answered->Text(), "ok");
    EXPECT_EQ(wall.waits.size(), 4u);

    WallClient stalled;
    stalled.repliesAfterWaits = 1000000;
    const auto held = stalled.Post("http://127.0.0.1:9/x", body, {});
    EXPECT_FALSE(stalled.SettlePending(0));
    EXPECT_FALSE(held->IsDone());
}

// A double's exchanges advance with the frames (their latency is counted in frames): nothing blocks on them.
TEST(HttpTest, SettlingPendingExchangesOfADoubleReturnsAtOnce)
{
    SilentClient silent;
    const std::vector<uint8_t> body = {1};
    const auto held = silent.Post("http://127.0.0.1:9/x", body, {});
    EXPECT_TRUE(silent.SettlePending(10000));
    EXPECT_TRUE(silent.waits.empty());
    EXPECT_FALSE(held->IsDone());
}

TEST(HttpTest, AVirtualFrameWaitsForTheNetworkNoLongerThanItsStep)
{
    Engine engine;
    auto client = std::make_unique<SilentClient>();
    SilentClient& silent = *client;
    Http::SetTransport(std::move(client));
    const std::vector<uint8_t> body = {1};
    const auto request = Http::Client().Post("http://127.0.0.1:9/x", body, {});
    engine.Step(1.0f / 30.0f);
    engine.Step(0.1f);
    Http::SetVirtualClockWait(20);
    engine.Step(1.0f / 30.0f);
    // 1/30 s waits 33 ms, not the default 50, so a time-out takes its own seconds on the wall too.
    EXPECT_EQ(silent.waits, (std::vector<int32_t>{33, 50, 20}));
    Http::SetVirtualClockWait(50);
}

TEST(HttpTest, PollsTheClientInTheHttpPhaseAndResumesAnAwaitingRoutine)
{
    Engine engine;
    auto client = std::make_unique<FakeHttpClient>();
    FakeHttpClient& fake = *client;
    Http::SetTransport(std::move(client));
    fake.SetHandler(
        [](const HttpOutgoing&) -> std::optional<FakeHttpReply>
        {
            FakeHttpReply reply;
            reply.body = {'o', 'k'};
            reply.latencyFrames = 1;
            return reply;
        });
    auto& poster = engine.CreateObject("poster").AddComponent<Poster>();
    poster.StartRoutine(Poster::PostAndRead(&poster));
    EXPECT_EQ(poster.trace, (std::vector<std::string>{"sent"}));
    ASSERT_EQ(fake.sent().size(), 1u);
    EXPECT_EQ(fake.sent()[0].headers, (HttpHeaders{{"URL", "ping"}}));

    engine.Step(Engine::DefaultStep); // the first poll: one frame of latency left
    EXPECT_EQ(poster.trace.size(), 1u);
    engine.Step(Engine::DefaultStep); // answered in phase 3, resumed in phase 9 of the same frame
    EXPECT_EQ(poster.trace, (std::vector<std::string>{"sent", "done ok"}));
}

TEST(HttpTest, EachEngineStartsWithoutTheClientOfAnEarlierOne)
{
    FakeHttpClient* first = nullptr;
    {
        Engine engine;
        auto client = std::make_unique<FakeHttpClient>();
        first = client.get();
        Http::SetTransport(std::move(client));
        EXPECT_EQ(&Http::Client(), first);
    }
    Engine engine;
    EXPECT_EQ(dynamic_cast<FakeHttpClient*>(&Http::Client()), nullptr);
}
} // namespace zev
