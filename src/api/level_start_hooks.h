#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <vector>

namespace zev
{
/// The battle level's start from a battle request, which the battle binds. Main thread only.
struct LevelStartHooks final
{
    /// LevelBehaviour::StartLevel with the request's name and its message (a shared object of its exact type).
    inline static Hook<void(const Text& url, const Variant& request)> StartLevel;
    /// LevelBehaviour::LuaStartLevel: builds and starts the battle from the request bytes a script sent and the
    /// Base64 level text of the server's reply.
    inline static Hook<void(const std::vector<uint8_t>& request, const Text& base64Level)> LuaStartLevel;

    static auto Members() { return ZEV_HOOKS(StartLevel, LuaStartLevel); }
    static void Clear() { detail::PutHooks<LevelStartHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
