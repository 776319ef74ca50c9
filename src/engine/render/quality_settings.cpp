#include "engine/render/quality_settings.h"

#include "engine/base/log.h"
#include "engine/per_engine.h"

#include <string>

namespace zev
{
namespace
{
struct QualityState
{
    int32_t level = 0;
    bool expensive = false;
};

QualityState& State()
{
    static detail::PerEngine<QualityState> state;
    return state.Get();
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
