/*
 * Counts release requests for the current Engine: the first request under a new Engine zeroes the
 * counter and registers a static reset, and a query under an Engine other than the counted one
 * reads 0.
 */
#include "engine/assets/assets.h"

#include "engine/engine.h"

#include <atomic>

namespace zev
{
namespace
{
std::atomic<int32_t> releaseRequests{0};
Engine* countingFor = nullptr;
} // namespace

void Assets::ReleaseUnusedAsync()
{
    Engine* engine = Engine::Current();
    if (engine && countingFor != engine)
    {
        countingFor = engine;
        releaseRequests = 0;
        engine->AddStaticReset(
            []
            {
                countingFor = nullptr;
                releaseRequests = 0;
            });
    }
    ++releaseRequests;
}

int32_t Assets::ReleaseUnusedCount()
{
    return Engine::Current() == countingFor ? releaseRequests.load() : 0;
}
} // namespace zev
