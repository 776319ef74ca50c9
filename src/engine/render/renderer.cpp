#include "engine/render/renderer.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(Renderer).Property("lightmapIndex", &Renderer::lightmapIndex);
} // namespace zev
