#include "engine/render/renderer.h"

#include "engine/assets/asset.h"
#include "engine/type_registry.h"

#include <utility>

namespace zev
{
void Renderer::SetSharedMaterial(std::shared_ptr<const Material> value)
{
    shared = std::move(value);
    own.reset();
}

Material& Renderer::material()
{
    if (!own)
    {
        own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        // The copy stands alone: the game must not take it for the shared one when asked its name.
        own->name = shared ? shared->name + " (Instance)" : std::string();
        shared = own;
    }
    return *own;
}

ZEV_REGISTER_TYPE(Renderer).Property("lightmapIndex", &Renderer::lightmapIndex);
} // namespace zev
