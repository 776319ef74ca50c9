/*
 * Checks when a request handle reports its end, with the real HttpBehaviour and WWWAdapter on top
 * of a fake client. A request goes from Send through the wwwPost hook to the fake, a test answers
 * it by index, and engine steps carry the reply back to the callback. The hooks are static and
 * outlive a test, so the fixture empties them before and after each one.
 */
#include "core/crypto/xxtea.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "testing/fake_http_client.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class RequestHandleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HttpHooks::Clear();
        auto client = std::make_unique<FakeHttpClient>();
        // Taken before the move, because the unique pointer gives up the client there; the tests
        // reach it only through this pointer.
        fake = client.get();
        Http::SetTransport(std::move(client));
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        zev::testing::OpenSession(*http, "http://127.0.0.1:9/", std::vector<uint8_t>(16, 7));
    }
    void TearDown() override { HttpHooks::Clear(); }

    HttpRequestHandle Send(int& calls)
    {
        // The callback holds a reference to the caller's counter, which must therefore live until
        // the request has ended.
        OnServerResponse<ServerAccept> callback = [&calls](const Text&, const Ref<ServerAccept>&) { ++calls; };
        return http->Request<ServerAccept, ServerAccept>("getMail", MakeRef<ServerAccept>(), callback,
                                                         RequestFlags{.showLoading = false, .retry = false});
    }

    // Status 0 and an enciphered empty message: a sound reply.
    void AnswerFirstWithAnEmptyReply()
    {
        // Send leaves the dr flag on, so the part after the status byte must be enciphered with
        // the session's own key.
        FakeHttpReply reply;
        reply.body = {0};
        const auto cipher = Xxtea::Encrypt(Serialize(ServerAccept()), http->SymKey());
        reply.body.insert(reply.body.end(), cipher.begin(), cipher.end());
        fake->Answer(0, reply);
    }

    Engine engine;
    FakeHttpClient* fake = nullptr;
    HttpBehaviour* http = nullptr;
};

TEST_F(RequestHandleTest, AHandleEndsAfterItsCallbackAndBeforeTheEndOfRequestHook)
{
    int calls = 0;
    HttpRequestHandle handle;
    bool endedAtHook = false;
    // Starts at -1 so that a hook that never ran differs from one that ran before the callback,
    // which would record 0.
    int callsAtHook = -1;
    HttpHooks::HitHttpTag = [&]
    {
        endedAtHook = handle.Ended();
        callsAtHook = calls;
    };
    handle = Send(calls);
    engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(handle.Ended());
    ASSERT_EQ(fake->sent().size(), 1u);
    AnswerFirstWithAnEmptyReply();
    // The bound makes a request that never ends fail the test instead of hanging it.
    for (int i = 0; i < 3 && !handle.Ended(); ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(handle.Ended());
    EXPECT_TRUE(endedAtHook);
    EXPECT_EQ(callsAtHook, 1);
}

TEST_F(RequestHandleTest, ARequestHeldDuringAReplayEndsOnlyAfterItGoesOutAndIsAnswered)
{
    // Set before Send, so the request meets an open replay offer from its first frame.
    http->bRetrying = true;
    int calls = 0;
    const HttpRequestHandle handle = Send(calls);
    for (int i = 0; i < 3; ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(handle.Ended()); // held while the offer is open, not dropped
    EXPECT_TRUE(fake->sent().empty());

    http->bRetrying = false; // the replay went through
    for (int i = 0; i < 3 && fake->sent().empty(); ++i)
        engine.Step(Engine::DefaultStep);
    ASSERT_EQ(fake->sent().size(), 1u);
    AnswerFirstWithAnEmptyReply();
    for (int i = 0; i < 3 && !handle.Ended(); ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(handle.Ended());
    EXPECT_EQ(calls, 1);
}
} // namespace
} // namespace zev
