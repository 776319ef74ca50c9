/*
 * Registers a guard's reset with the current Engine, once per Engine.
 */
#include "core/static_reset.h"

#include "engine/engine.h"

namespace zev
{
void StaticReset::Arm()
{
    Engine* engine = Engine::Current();
    if (!engine || engine == armedWith)
        return;
    armedWith = engine;
    engine->AddStaticReset(
        [this]
        {
            // A later Engine may occupy the same address; without this, Arm would take it for the
            // old one and skip it.
            armedWith = nullptr;
            resetState();
        });
}
} // namespace zev
