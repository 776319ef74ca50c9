#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <array>
#include <cstdint>

namespace zev
{
/// What the transport reads of higher layers; the boot binds them as it adds the transport. Hooks filled under an
/// Engine end with it. Main thread only.
struct TransportHooks final
{
    /// The preference "LocalLanguage", sent lower-cased by the first connect.
    inline static Hook<Text()> localLanguage;
    /// The installed main, sub and macro resource version, in every request's headers.
    inline static Hook<std::array<int32_t, 3>()> resourceVersion;

    static auto Members() { return ZEV_HOOKS(localLanguage, resourceVersion); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
