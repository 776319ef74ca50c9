/*
 * Converts points between world, viewport and screen space for a camera, and lists the enabled
 * cameras by depth. Each conversion on Camera takes a snapshot from Projection() and lets
 * CameraProjection do the arithmetic, so code with many points can take one snapshot and reuse it.
 * Viewport x and y run from 0 to 1 across the camera's rect, screen x and y are pixels, and z
 * carries the depth along the camera's forward axis throughout.
 */
#include "engine/render/camera.h"

#include "engine/base/math.h"
#include "engine/base/mathf.h"
#include "engine/base/quaternion.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <algorithm>

namespace zev
{
Vector2 Camera::ScreenSize()
{
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// A positive aspectValue wins; otherwise the shape of the rect in pixels decides. A rect of half
// width and full height on a 1920 by 1080 screen gives 960 / 1080, about 0.89.
float Camera::aspect() const
{
    if (aspectValue > 0)
        return aspectValue;
    const Vector2 screen = ScreenSize();
    return (rect.width * screen.x) / (rect.height * screen.y);
}

CameraProjection Camera::Projection() const
{
    const Transform& t = transform();
    CameraProjection p;
    p.position = t.position();
    p.rotation = t.rotation();
    p.inverse = Quaternion::Inverse(p.rotation);
    p.rect = rect;
    p.screen = ScreenSize();
    p.aspect = aspectValue > 0 ? aspectValue : (rect.width * p.screen.x) / (rect.height * p.screen.y);
    // The tangent is recomputed only when the field of view has changed, so this const method
    // writes to the camera's cache.
    if (fieldOfView != tanFov)
    {
        tanFov = fieldOfView;
        tanHalfValue = math::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    p.tanHalf = tanHalfValue;
    p.size = orthographicSize;
    p.nearClip = nearClipPlane;
    p.orthographic = orthographic;
    return p;
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 c = inverse * (world - position);
    if (orthographic)
        return {0.5f + c.x / (2.0f * size * aspect), 0.5f + c.y / (2.0f * size), c.z};
    // Dividing by depth gives the perspective: with tanHalf and aspect 1, a camera-space point (1,
    // 0, 2) lands at x = 0.5 + 1/4 = 0.75. Behind the camera z is negative and x and y come out
    // mirrored, so callers need to look at z.
    return {0.5f + c.x / (2.0f * c.z * tanHalf * aspect), 0.5f + c.y / (2.0f * c.z * tanHalf), c.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const
{
    // With rect.x and rect.width both 0.5 on a 1920-pixel screen, viewport x 0.5 becomes (0.5 +
    // 0.25) * 1920 = 1440.
    return {(rect.x + viewport.x * rect.width) * screen.x, (rect.y + viewport.y * rect.height) * screen.y, viewport.z};
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 s) const
{
    return {(s.x / screen.x - rect.x) / rect.width, (s.y / screen.y - rect.y) / rect.height, s.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const
{
    // This is depth along the forward axis, not distance from the camera; at depth 0 every
    // perspective point falls on the camera's position.
    const float d = viewport.z;
    Vector3 local;
    if (orthographic)
        local = {(2.0f * viewport.x - 1.0f) * size * aspect, (2.0f * viewport.y - 1.0f) * size, d};
    else
        local = {(2.0f * viewport.x - 1.0f) * tanHalf * aspect * d, (2.0f * viewport.y - 1.0f) * tanHalf * d, d};
    return position + rotation * local;
}

Ray CameraProjection::ViewportPointToRay(Vector3 viewport) const
{
    if (orthographic)
        return Ray(ViewportToWorldPoint({viewport.x, viewport.y, nearClip}), rotation * Vector3::forward());
    // The view line through the point at depth 1; the ray starts where it crosses the near plane.
    const Vector3 line =
        rotation * Vector3{(2.0f * viewport.x - 1.0f) * tanHalf * aspect, (2.0f * viewport.y - 1.0f) * tanHalf, 1.0f};
    // The line has a forward component of 1, so scaling it by nearClip ends exactly at that depth;
    // a normalised line would stop short of the plane off-centre.
    return Ray(position + line * nearClip, line);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    return Projection().WorldToViewportPoint(world);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return Projection().ViewportToScreenPoint(viewport);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    return Projection().ScreenToViewportPoint(screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return Projection().WorldToScreenPoint(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    return Projection().ViewportToWorldPoint(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return Projection().ScreenToWorldPoint(screen);
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    return Projection().ViewportPointToRay(viewport);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return Projection().ScreenPointToRay(screen);
}

bool Camera::SeesLayer(int32_t layer) const
{
    // The unsigned cast keeps the shift free of sign bits, and the mask keeps it within 0 to 31,
    // so layer 33 tests bit 1.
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

// Only these fields are registered; rect and the aspect override are not.
ZEV_REGISTER_TYPE(Camera)
    .Property("depth", &Camera::depth)
    .Property("cullingMask", &Camera::cullingMask)
    .Property("orthographic", &Camera::orthographic)
    .Property("orthographicSize", &Camera::orthographicSize)
    .Property("fieldOfView", &Camera::fieldOfView)
    .Property("nearClipPlane", &Camera::nearClipPlane)
    .Property("farClipPlane", &Camera::farClipPlane);
} // namespace zev
