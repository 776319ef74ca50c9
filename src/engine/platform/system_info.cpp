/*
 * Holds the configured device values for each Engine, with fixed defaults to read when none runs.
 */
#include "engine/platform/system_info.h"

#include "engine/engine.h"
#include "engine/per_engine.h"

#include <utility>

namespace zev
{
namespace
{
detail::PerEngine<SystemInfoValues>& TheSystemInfoState()
{
    static detail::PerEngine<SystemInfoValues> state;
    return state;
}
} // namespace

const SystemInfoValues& SystemInfo::values()
{
    static const SystemInfoValues defaults;
    return Engine::Current() ? TheSystemInfoState().Get() : defaults;
}

void SystemInfo::Configure(SystemInfoValues value)
{
    // Without an Engine the values are dropped, so configure after creating one.
    if (Engine::Current())
        TheSystemInfoState().Get() = std::move(value);
}
} // namespace zev
