/*
 * Steps the engine until the condition holds or maxFrames steps have run, then reports the
 * condition.
 */
#include "testing/step_until.h"

#include "engine/engine.h"

namespace zev::testing
{
bool StepUntil(Engine& engine, const std::function<bool()>& condition, int32_t maxFrames)
{
    for (int32_t i = 0; i < maxFrames && !condition(); ++i)
        engine.Step(Engine::DefaultStep);
    return condition();
}
} // namespace zev::testing
