#include "engine/render/lightmap_settings.h"

#include "engine/engine.h"

#include <utility>

namespace zev
{
namespace
{
struct LightmapState
{
    const Engine* owner = nullptr;
    std::vector<LightmapData> lightmaps;
};

LightmapState& TheLightmapsState()
{
    static LightmapState state;
    return state;
}
} // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps()
{
    static const std::vector<LightmapData> none;
    const LightmapState& state = TheLightmapsState();
    return state.owner && state.owner == Engine::Current() ? state.lightmaps : none;
}

void LightmapSettings::SetLightmaps(std::vector<LightmapData> value)
{
    Engine* engine = Engine::Current();
    LightmapState& state = TheLightmapsState();
    if (!engine)
        return;
    if (state.owner != engine)
    {
        state.owner = engine;
        engine->AddStaticReset(
            []
            {
                TheLightmapsState().owner = nullptr;
                TheLightmapsState().lightmaps.clear();
            });
    }
    state.lightmaps = std::move(value);
}
} // namespace zev
