// The chat's per-frame drain: 1,000 envelopes of about 200 bytes, already received and queued by the
// transport's reader, taken, decoded and dispatched to their address's handler in one frame.
#include "bench_goal.h"
#include "chat/net/bridge_peer_testing.h"
#include "chat/net/vertx_behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <benchmark/benchmark.h>
#include <string>
#include <thread>

namespace
{
using namespace zev;

constexpr int Envelopes = 1000;

void BM_DrainAndDispatchQueuedEnvelopes(benchmark::State& state)
{
    Engine engine;
    testing::BridgePeer peer;
    auto& bridge = engine.CreateObject("chatManager").AddComponent<VertxBehaviour>();
    // A ping period longer than any run: the peer answers none.
    bridge.Connect("127.0.0.1", peer.port(), 4096, 100000000, 100, 5, nullptr);
    if (!peer.Accept() || !testing::PumpUntil(engine, bridge, [&] { return bridge.isConnected(); }))
    {
        state.SkipWithError("no connection");
        return;
    }
    engine.RunFrames(1);
    int64_t calls = 0;
    bridge.Register("chatZone.chat.s1", VertxBehaviour::MakeHandler([&](const Text& p) { calls += p.size() > 0; }));
    (void)peer.ReadNonPing();
    const std::string payload(102, 'Q'); // 200 bytes with the envelope around it
    nlohmann::ordered_json m{{"type", "message"},
                             {"address", "chatZone.chat.s1"},
                             {"replyAddress", nullptr},
                             {"body", {{"msg", payload}}},
                             {"headers", nlohmann::ordered_json::object()}};
    const auto frame = testing::BridgePeer::Frame(m.dump());
    std::vector<uint8_t> burst;
    for (int i = 0; i < Envelopes; ++i)
        burst.insert(burst.end(), frame.begin(), frame.end());
    for (auto _ : state)
    {
        state.PauseTiming();
        peer.WriteRaw(burst);
        while (bridge.transport()->PostedCount() < static_cast<size_t>(Envelopes))
            std::this_thread::yield();
        state.ResumeTiming();
        engine.RunFrames(1);
    }
    state.counters["envelope_bytes"] = static_cast<double>(frame.size() - 4);
    state.counters["dispatched"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_DrainAndDispatchQueuedEnvelopes", zev::bench::Ms(2)}};
BENCHMARK(BM_DrainAndDispatchQueuedEnvelopes)->Unit(benchmark::kMillisecond);
} // namespace
