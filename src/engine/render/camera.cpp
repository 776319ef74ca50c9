#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <algorithm>

namespace zev
{
bool Camera::SeesLayer(int32_t layer) const
{
    return (static_cast<uint32_t>(cullingMask) >> (layer & 31) & 1u) != 0;
}

std::vector<Camera*> Camera::AllEnabled()
{
    Engine* engine = Engine::Current();
    if (!engine)
        return {};
    std::vector<Camera*> cameras = engine->world().FindAllOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    // Stable over the id order that FindAllOfType gives, so equal depths keep id order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

ZEV_REGISTER_TYPE(Camera)
    .Property("depth", &Camera::depth)
    .Property("cullingMask", &Camera::cullingMask)
    .Property("orthographic", &Camera::orthographic)
    .Property("orthographicSize", &Camera::orthographicSize)
    .Property("fieldOfView", &Camera::fieldOfView)
    .Property("nearClipPlane", &Camera::nearClipPlane)
    .Property("farClipPlane", &Camera::farClipPlane);
} // namespace zev
