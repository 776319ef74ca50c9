#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
/// The destiny helper's reset and fight powers, which the generals bind. Main thread only.
struct DestinyHooks final
{
    /// ZevDestinyHelper::Clear.
    inline static Hook<void()> ClearDestiny;
    /// ZevDestinyHelper::ZevgetFight and ZevgetLongFight: a general's shown fight power from its base fight
    /// and extra fight-power points. Unbound, the base fight is shown as it is.
    inline static Hook<int32_t(const Text& wuJiang, int32_t oldFight, float rate)> Fight;
    inline static Hook<int64_t(const Text& wuJiang, int32_t oldFight, float rate)> LongFight;

    static auto Members() { return ZEV_HOOKS(ClearDestiny, Fight, LongFight); }
    static void Clear() { detail::PutHooks<DestinyHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
