#pragma once

#include "engine/engine.h"

#include <functional>
#include <utility>

namespace zev::detail
{
/// Class-wide state of an engine service that belongs to the current Engine: fresh for each Engine on its
/// first use under it, back to its defaults when that Engine ends. Without an Engine the last state is used.
/// Lives in static storage; main thread only. attach runs once per Engine, when the state is made for it.
template <class T> class PerEngine final
{
public:
    T& Get(void (*attach)(Engine&) = nullptr)
    {
        Engine* engine = Engine::Current();
        if (engine && owner != engine)
        {
            value = T{};
            owner = engine;
            engine->AddStaticReset(
                [this]
                {
                    value = T{};
                    owner = nullptr;
                });
            if (attach)
                attach(*engine);
        }
        return value;
    }

private:
    T value{};
    const Engine* owner = nullptr;
};

/// The tie of class-wide state that keeps its own members (locks a host's thread takes stay in place, which
/// `PerEngine`'s fresh value would replace under it) to the current Engine: the first call under an Engine
/// registers `reset` for that Engine's end and answers true (the caller's once-per-Engine set-up); later calls
/// under it, and calls without an Engine, answer false. Main thread only.
class EngineTie final
{
public:
    bool Tie(std::function<void()> reset)
    {
        Engine* engine = Engine::Current();
        if (!engine || tiedTo == engine)
            return false;
        tiedTo = engine;
        engine->AddStaticReset(
            [this, reset = std::move(reset)]
            {
                tiedTo = nullptr;
                if (reset)
                    reset();
            });
        return true;
    }

private:
    const Engine* tiedTo = nullptr;
};
} // namespace zev::detail
