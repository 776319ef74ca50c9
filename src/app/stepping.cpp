#include "app/stepping.h"

#include "chat/net/vertx_behaviour.h"
#include "engine/engine.h"
#include "engine/net/http.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>
#include <utility>

namespace zev
{
namespace
{
struct ReplyWaits
{
    int32_t boundMs = 10000;
    std::string stalled;
};

ReplyWaits& TheReplyWaits()
{
    static ReplyWaits waits;
    return waits;
}

// Blocks until every exchange in flight has its answer where the next frame takes it, or the bound passes: then
// it names what had none. A frame that ran without the answer would count against a step's frames however soon
// the peer answered on the wall.
std::string AwaitAnswers()
{
    using SteadyClock = std::chrono::steady_clock;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(TheReplyWaits().boundMs);
    const auto left = [&deadline]
    {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        return std::max(ms, std::chrono::milliseconds(0));
    };
    HttpClient& http = Http::Client();
    if (http.HasPending() && !http.SettlePending(static_cast<int32_t>(left().count())))
        return "an HTTP reply";
    // Waiting runs no game code, so no bridge is made or destroyed while the list is walked: it needs no copy each
    // frame.
    for (const VertxBehaviour* bridge : VertxBehaviour::Bridges())
    {
        for (std::string awaited = bridge->AwaitedExchange(); !awaited.empty(); awaited = bridge->AwaitedExchange())
            if (!bridge->WaitForPosted(left()))
                return awaited;
    }
    return {};
}

// A diagnostic for the idle waits: with ZEV_DUE_TALLY naming a file, what kept each stepped frame from being
// passed, counted over the run and written there after each wait.
struct DueTally
{
    const char* path = std::getenv("ZEV_DUE_TALLY");
    std::map<std::string, int64_t> counts;
    int64_t stepped = 0;
    int64_t passed = 0;

    void Write() const
    {
        std::ofstream out(path, std::ios::trunc);
        out << stepped << "\tframes stepped\n" << passed << "\tframes passed\n";
        for (const auto& [what, frames] : counts)
            out << frames << '\t' << what << '\n';
    }
};

DueTally& TheDueTally()
{
    static DueTally tally;
    return tally;
}
} // namespace

int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames)
{
    int32_t frames = 0;
    while (frames < maxFrames && !done())
    {
        if (const std::string stalled = AwaitAnswers(); !stalled.empty())
        {
            TheReplyWaits().stalled = "waited " + std::to_string(TheReplyWaits().boundMs) + " ms of real time for " +
                                      stalled + ", which did not come";
            break;
        }
        // Frames in which nothing is due go by at once, as many as stepping would have taken to the same state.
        const int32_t passed = engine.SkipIdleFrames(maxFrames - frames, done);
        frames += passed;
        if (DueTally& tally = TheDueTally(); tally.path) [[unlikely]]
            tally.passed += passed;
        if (passed > 0)
            continue;
        if (DueTally& tally = TheDueTally(); tally.path) [[unlikely]]
        {
            ++tally.stepped;
            const std::string due = engine.WhatIsDue();
            for (size_t at = 0; at < due.size();)
            {
                const size_t end = std::min(due.find('\n', at), due.size());
                ++tally.counts[due.substr(at, end - at)];
                at = end + 1;
            }
        }
        engine.Step(Engine::DefaultStep);
        ++frames;
        // Only an exchange in flight has a thread to let run; a wait for game time alone does not give up the core
        // at every frame.
        if (Http::Client().HasPending())
            std::this_thread::yield();
    }
    if (const DueTally& tally = TheDueTally(); tally.path) [[unlikely]]
        tally.Write();
    return frames;
}

std::string TakeStalledExchange()
{
    return std::exchange(TheReplyWaits().stalled, std::string());
}

int32_t SetReplyBound(int32_t milliseconds)
{
    return std::exchange(TheReplyWaits().boundMs, std::max(milliseconds, 0));
}
} // namespace zev
