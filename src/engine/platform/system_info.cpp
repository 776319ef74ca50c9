#include "engine/platform/system_info.h"

#include "engine/engine.h"
#include "engine/per_engine.h"

#include <utility>

namespace zev
{
namespace
{
detail::PerEngine<SystemInfoValues>& State()
{
    static detail::PerEngine<SystemInfoValues> state;
    return state;
}
} // namespace

const SystemInfoValues& SystemInfo::values()
{
    static const SystemInfoValues defaults;
    return Engine::Current() ? State().Get() : defaults;
}

void SystemInfo::Configure(SystemInfoValues value)
{
    if (Engine::Current())
        State().Get() = std::move(value);
}
} // namespace zev
