#pragma once

#include "engine/engine.h"

namespace zev
{
/// Class-wide state of the engine that belongs to the current Engine: the first access under an
/// Engine starts from T{} and registers a reset, so the state ends with that Engine and the next
/// one starts fresh. Without an Engine the last state stays in use. Main thread only.
template <class T> T& PerEngine()
{
    struct Slot
    {
        const Engine* owner = nullptr;
        T value{};
    };
    static Slot slot;
    Engine* engine = Engine::Current();
    if (engine && slot.owner != engine)
    {
        slot = {};
        slot.owner = engine;
        engine->AddStaticReset([] { slot = {}; });
    }
    return slot.value;
}
} // namespace zev
