// A small enciphered request through the whole transport to the in-process development server on
// loopback (one client), and the client's own work per request for a 1 KB reply: encode, encipher,
// decipher, parse. client_thread_cpu_us is the CPU of the client's thread per request on the real
// path: the transport, curl's multi interface and the engine frames that poll it (the server runs
// on its own threads and is not counted).
#include "bench_goal.h"
#include "core/crypto/request_sign.h"
#include "core/crypto/session_keys.h"
#include "core/crypto/xxtea.h"
#include "core/settings.h"
#include "protocol/transport/http_hooks.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/net/http.h"
#include "protocol/codec.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <string>

namespace
{
using namespace zev;

constexpr size_t ReplyBytes = 1024;

SessionConstants BenchConstants()
{
    SessionConstants c;
    c.keyPrefix = "B#k1";
    c.ivPrefix = "B#i1";
    c.certificateSalt = "bench#1";
    c.defaultKeyWord = "Bencherx";
    c.passwordSalt = "b#s#1";
    return c;
}

ServerAccept KilobyteReply()
{
    ServerAccept reply;
    reply.accStr = std::string(ReplyBytes - 3, 'x'); // tag, two length bytes, the text
    return reply;
}

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Done> bool RunUntil(Engine& engine, Done done)
{
    for (int i = 0; i < 600 && !done(); ++i)
        engine.Step(Engine::DefaultStep);
    return done();
}

void BM_RoundTripToDevServer(benchmark::State& state)
{
    devserver::DevServerOptions options;
    options.constants = BenchConstants();
    devserver::DevServer server(std::move(options));
    const ServerAccept reply = KilobyteReply();
    server.Register("bench", [&reply](devserver::RequestContext&) { return devserver::HandlerReply::Message(reply); });
    if (!server.Start())
    {
        state.SkipWithError("the development server did not start");
        return;
    }

    // The address is the program's to give, as the shipped configuration leaves it.
    if (!Settings::UseLoadedText(R"({"LoginURL": ""})", "bench configuration"))
    {
        state.SkipWithError("the bench configuration was refused");
        return;
    }
    Engine engine;
    HttpHooks::Clear();
    HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
    // The desktop host's signature, which the server checks on every request of the session.
    HttpHooks::calcSign = [](const Text& session, const Text& zoneTag, const Text& key)
    { return Text(RequestSign(session.str(), zoneTag.str(), key.str())); };
    HttpBehaviour& http = engine.CreateObject("boot").AddComponent<HttpBehaviour>();
    http.SetServer(server.Url());
    http.sessionConstants = BenchConstants();
    http.deviceUniqueIdentifier = "bench-device";
    bool connected = false;
    http.ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
    bool loggedIn = false;
    if (RunUntil(engine, [&] { return connected; }) && http.IsServerConnect())
        http.Login("bencher", PasswordDigest("pw", BenchConstants().passwordSalt),
                   [&](const Text& e, const Ref<UserLoginResponse>&) { loggedIn = e.IsNull(); });
    RunUntil(engine, [&] { return loggedIn; });
    if (!loggedIn)
    {
        state.SkipWithError("no session");
        return;
    }

    auto request = MakeRef<ServerAccept>();
    request->accStr = "ping";
    int64_t failures = 0;
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state)
    {
        bool done = false;
        OnServerResponse<ServerAccept> callback = [&](const Text& e, const Ref<ServerAccept>& r)
        {
            done = true;
            if (!e.IsNull() || !r || r->accStr.size() != reply.accStr.size())
                ++failures;
        };
        http.Request<ServerAccept, ServerAccept>("bench", request, callback,
                                                 RequestFlags{.showLoading = false, .retry = false});
        RunUntil(engine, [&] { return done; });
    }
    const double cpu = ThreadCpuSeconds() - cpuStart;
    state.SetItemsProcessed(state.iterations());
    state.counters["client_thread_cpu_us"] = benchmark::Counter(cpu * 1e6 / static_cast<double>(state.iterations()));
    state.counters["failures"] = static_cast<double>(failures);
    HttpHooks::Clear();
    Settings::Reload();
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_RoundTripToDevServer", zev::bench::Reported()},
                              {"BM_ClientCodecAndCipherPerRequest", zev::bench::Reported()}};
BENCHMARK(BM_RoundTripToDevServer)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The client's own share of one request: the request encoded and enciphered behind its zero byte,
// the 1 KB reply deciphered and parsed.
void BM_ClientCodecAndCipherPerRequest(benchmark::State& state)
{
    const std::vector<uint8_t> key(16, 7);
    ServerAccept request;
    request.accStr = "ping";
    const auto replyCipher = Xxtea::Encrypt(Serialize(KilobyteReply()), key);
    for (auto _ : state)
    {
        std::vector<uint8_t> plain = Serialize(request);
        plain.insert(plain.begin(), uint8_t{0});
        auto body = Xxtea::Encrypt(plain, key);
        benchmark::DoNotOptimize(body);
        auto deciphered = Xxtea::Decrypt(replyCipher, key);
        auto parsed = Parse<ServerAccept>(deciphered.value());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientCodecAndCipherPerRequest)->Unit(benchmark::kMicrosecond);
} // namespace
