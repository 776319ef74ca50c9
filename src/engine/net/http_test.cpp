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
} // namespace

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
