#include "engine/render/quality_settings.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <string>

namespace zev
{
namespace
{
struct QualityState
{
    const Engine* owner = nullptr;
    int32_t level = 0;
    bool expensive = false;
};

QualityState& Storage()
{
    static QualityState state;
    return state;
}

// Armed with the current Engine on first use under it; the reset empties the storage directly.
QualityState& State()
{
    QualityState& state = Storage();
    Engine* engine = Engine::Current();
    if (engine && state.owner != engine)
    {
        state = {};
        state.owner = engine;
        engine->AddStaticReset([] { Storage() = {}; });
    }
    return state;
}
} // namespace

int32_t QualitySettings::GetQualityLevel()
{
    return State().level;
}

void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges)
{
    if (index < 0)
    {
        LogError("QualitySettings: level " + std::to_string(index) + " refused; levels start at 0");
        return;
    }
    QualityState& state = State();
    state.level = index;
    state.expensive = applyExpensiveChanges;
}

bool QualitySettings::lastAppliedExpensiveChanges()
{
    return State().expensive;
}
} // namespace zev
