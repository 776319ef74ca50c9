#include "engine/platform/system_info.h"

#include "engine/engine.h"

#include <utility>

namespace zev
{
namespace
{
struct SystemInfoState
{
    const Engine* owner = nullptr;
    SystemInfoValues values;
};

SystemInfoState& State()
{
    static SystemInfoState state;
    return state;
}
} // namespace

const SystemInfoValues& SystemInfo::values()
{
    static const SystemInfoValues defaults;
    const SystemInfoState& state = State();
    return state.owner && state.owner == Engine::Current() ? state.values : defaults;
}

void SystemInfo::Configure(SystemInfoValues value)
{
    Engine* engine = Engine::Current();
    SystemInfoState& state = State();
    if (!engine)
        return;
    if (state.owner != engine)
    {
        state.owner = engine;
        engine->AddStaticReset(
            []
            {
                State().owner = nullptr;
                State().values = {};
            });
    }
    state.values = std::move(value);
}
} // namespace zev
