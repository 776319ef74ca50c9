#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// The interface sounds, which the audio set-up binds. Main thread only.
struct SoundHooks final
{
    inline static Hook<void(const Text& sound)> playUISound;

    static auto Members() { return ZEV_HOOKS(playUISound); }
    static void Clear() { detail::PutHooks<SoundHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
