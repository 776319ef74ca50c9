#include "engine/render/camera.h"

#include "engine/base/math.h"
#include "engine/base/mathf.h"
#include "engine/base/quaternion.h"
#include "engine/engine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <algorithm>

namespace zev
{
Vector2 Camera::ScreenSize()
{
    Engine* engine = Engine::Current();
    if (!engine)
        return {1280, 720};
    const ui::UiSystem& system = ui::UiSystem::For(*engine);
    return {static_cast<float>(system.screenWidth()), static_cast<float>(system.screenHeight())};
}

float Camera::aspect() const
{
    if (aspectValue > 0)
        return aspectValue;
    const Vector2 screen = ScreenSize();
    return (rect.width * screen.x) / (rect.height * screen.y);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Transform& t = transform();
    const Vector3 c = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const float a = aspect();
    if (orthographic)
        return {0.5f + c.x / (2.0f * orthographicSize * a), 0.5f + c.y / (2.0f * orthographicSize), c.z};
    const float tanHalf = math::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {0.5f + c.x / (2.0f * c.z * tanHalf * a), 0.5f + c.y / (2.0f * c.z * tanHalf), c.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Vector2 screen = ScreenSize();
    return {(rect.x + viewport.x * rect.width) * screen.x, (rect.y + viewport.y * rect.height) * screen.y, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Vector2 size = ScreenSize();
    return {(screen.x / size.x - rect.x) / rect.width, (screen.y / size.y - rect.y) / rect.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const float a = aspect();
    const float d = viewport.z;
    Vector3 local;
    if (orthographic)
        local = {(2.0f * viewport.x - 1.0f) * orthographicSize * a, (2.0f * viewport.y - 1.0f) * orthographicSize, d};
    else
    {
        const float tanHalf = math::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        local = {(2.0f * viewport.x - 1.0f) * tanHalf * a * d, (2.0f * viewport.y - 1.0f) * tanHalf * d, d};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return Ray(onNear, transform().forward());
    // Through the point one unit ahead, so that a near plane at 0 still gives a direction.
    const Vector3 ahead = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    return Ray(onNear, ahead - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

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
