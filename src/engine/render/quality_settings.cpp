/*
 * Keeps the last accepted level and its flag in one struct per engine, reached through a
 * function-local static. A negative level returns before either value is touched, so both come
 * from the same accepted call or are still the defaults.
 */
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

QualityState& TheQualityState()
{
    static detail::PerEngine<QualityState> state;
    return state.Get();
}
} // namespace

int32_t QualitySettings::GetQualityLevel()
{
    return TheQualityState().level;
}

void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges)
{
    if (index < 0)
    {
        LogError("QualitySettings: level " + std::to_string(index) + " refused; levels start at 0");
        return;
    }
    QualityState& state = TheQualityState();
    state.level = index;
    state.expensive = applyExpensiveChanges;
}

bool QualitySettings::lastAppliedExpensiveChanges()
{
    return TheQualityState().expensive;
}
} // namespace zev
