#pragma once

#include "core/hook_registry.h"
#include "engine/routine.h"

#include <functional>
#include <string>

namespace zev
{
/// What the start window's presentation asks of the layers above the boot layer; their owners fill these. Hooks
/// filled under an Engine end with it. Main thread only.
struct StartWindowHooks final
{
    /// Loads the bird's assets into the group, makes the bird under the UI 3D root and flies it in a loop until it
    /// is gone or hidden (the recruitment library's bird). Each call makes its own bird.
    inline static Hook<Routine(std::string group)> loadBird;

    static auto Members() { return ZEV_HOOKS(loadBird); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
