#include "engine/net/http.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/socket_http_client.h"

#include <algorithm>

namespace zev
{
namespace
{
struct HttpState
{
    Engine* engine = nullptr;
    std::unique_ptr<HttpClient> client;
    int32_t hookId = 0;
    int32_t virtualWaitMs = 50;
    int32_t settleMs = 1000;
};

HttpState& TheHttpState()
{
    static HttpState state;
    return state;
}

void PollPhase()
{
    HttpState& state = TheHttpState();
    if (!state.client)
        return;
    // Under the virtual clock an exchange's first phase waits for its reply (up to a second of real time), so the
    // frames a road takes, and what the game does in them, do not hang on the machine's speed. After that, one poll
    // per frame; the wait before it returns early on activity (curl's own timers included). It never outlasts the
    // frame's own step, or a time-out on the virtual clock would take longer than its seconds on the wall.
    const bool virtualClock = state.engine && state.engine->clock().mode() == ClockMode::Virtual;
    state.client->SettleFresh(virtualClock ? state.settleMs : 0);
    if (virtualClock && state.client->HasPending())
    {
        const double stepMs = state.engine->clock().unscaledDeltaTime() * 1000.0;
        const auto cap = static_cast<int32_t>(std::clamp(stepMs, 0.0, static_cast<double>(state.virtualWaitMs)));
        state.client->WaitForActivity(cap);
    }
    state.client->Poll();
}

// Binds the state to the current Engine, dropping what an earlier Engine left.
bool Attach()
{
    HttpState& state = TheHttpState();
    Engine* engine = Engine::Current();
    if (!engine)
        return false;
    if (state.engine == engine)
        return true;
    state.client.reset();
    state.engine = engine;
    state.hookId = engine->AddFrameHook(Phase::HttpPoll, HookRank::Default, &PollPhase,
                                        []
                                        {
                                            const HttpState& s = TheHttpState();
                                            return !s.client || s.client->IsIdle();
                                        });
    engine->AddStaticReset(
        [engine]
        {
            HttpState& s = TheHttpState();
            if (s.engine != engine)
                return;
            s.client.reset(); // aborts what is still in flight
            s.engine = nullptr;
            s.hookId = 0;
        });
    return true;
}
} // namespace

void HttpOperation::Poll()
{
    if (!www)
    {
        Complete();
        return;
    }
    SetProgress(www->DownloadProgress());
    if (www->IsDone())
        Complete();
}

void Http::SetTransport(std::unique_ptr<HttpClient> client)
{
    if (!Attach())
    {
        LogError("Http::SetTransport: no Engine");
        return;
    }
    TheHttpState().client = std::move(client);
}

HttpClient& Http::Client()
{
    HttpState& state = TheHttpState();
    if (!Attach())
    {
        // Without an Engine nothing polls; a client still exists so that callers need no test.
        static SocketHttpClient unpolled;
        return unpolled;
    }
    if (!state.client)
        state.client = std::make_unique<SocketHttpClient>();
    return *state.client;
}

void Http::SetVirtualClockWait(int32_t milliseconds)
{
    TheHttpState().virtualWaitMs = milliseconds < 0 ? 0 : milliseconds;
}

std::shared_ptr<HttpOperation> Http::Post(std::string_view url, std::span<const uint8_t> body,
                                          const HttpHeaders& headers)
{
    auto op = std::make_shared<HttpOperation>(Client().Post(url, body, headers));
    if (Engine* engine = Engine::Current())
        engine->TrackAsync(op);
    return op;
}

std::shared_ptr<HttpOperation> Http::Get(std::string_view url, const HttpHeaders& headers)
{
    auto op = std::make_shared<HttpOperation>(Client().Get(url, headers));
    if (Engine* engine = Engine::Current())
        engine->TrackAsync(op);
    return op;
}

std::shared_ptr<HttpOperation> Http::Get(std::string_view url, const HttpLimits& limits, const HttpHeaders& headers)
{
    auto op = std::make_shared<HttpOperation>(Client().Get(url, limits, headers));
    if (Engine* engine = Engine::Current())
        engine->TrackAsync(op);
    return op;
}
} // namespace zev
