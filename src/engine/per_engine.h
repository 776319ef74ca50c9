#pragma once

#include "engine/engine.h"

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
} // namespace zev::detail
