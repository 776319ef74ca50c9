#pragma once

#include "engine/base/quaternion.h"
#include "engine/base/ray.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <vector>

namespace zev
{
enum class CameraClearFlags : uint8_t
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

enum class TransparencySortMode : uint8_t
{
    Default,
    Perspective,
    Orthographic,
};

/// The part of the screen a camera draws to, in fractions of the screen from the bottom left.
struct ViewportRect
{
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

/// A camera's projection taken at one moment (placement, view and screen read once), for code that
/// asks many points in a row; Camera's own queries go through it, so both give the same floats.
struct CameraProjection
{
    Vector3 position;
    Quaternion rotation;
    Quaternion inverse;
    ViewportRect rect;
    Vector2 screen;
    float aspect = 1;
    float tanHalf = 1; // tan(fov/2)
    float size = 5;    // orthographic half height
    float nearClip = 0.3f;
    bool orthographic = false;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const
    {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }
};

/// A camera as state the game reads and writes; nothing is drawn. Owned by its GameObject.
///
/// Projection, in float and in this order: camera space c = R⁻¹(p − position); perspective with
/// t = tan(fov/2): vx = 0.5 + c.x/(2·c.z·t·aspect), vy = 0.5 + c.y/(2·c.z·t); orthographic:
/// vx = 0.5 + c.x/(2·size·aspect), vy = 0.5 + c.y/(2·size); vz = c.z (at or behind c.z = 0 the IEEE
/// result stands). Screen pixels, from the bottom left, are ((rect.x + vx·rect.w)·W, (rect.y +
/// vy·rect.h)·H), W × H being the toolkit's screen size. Rays start on the near plane.
class Camera final : public Behaviour
{
public:
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    int32_t cullingMask = -1; // every layer
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;     ///< vertical, degrees
    float nearClipPlane = 0.3f; ///< may be negative when orthographic
    float farClipPlane = 1000;
    ViewportRect rect;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;

    /// Width over height of the view: the value set, else (rect.w·W)/(rect.h·H).
    [[nodiscard]] float aspect() const;
    void SetAspect(float value) { aspectValue = value; }
    /// Back to following the viewport and the screen.
    void ResetAspect() { aspectValue = 0; }
    /// The screen size the projection uses, in pixels (the toolkit's, 1280 x 720 until set).
    [[nodiscard]] static Vector2 ScreenSize();
    [[nodiscard]] CameraProjection Projection() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    /// (vx, vy, d): the point d units ahead of the camera along its view axis.
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane, away from the camera (along its forward when orthographic); z is ignored.
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;

    /// Whether bit (layer AND 31) of the culling mask is set.
    [[nodiscard]] bool SeesLayer(int32_t layer) const;

    /// The enabled cameras on active objects of the current Engine, by depth, then id.
    [[nodiscard]] static std::vector<Camera*> AllEnabled();

private:
    float aspectValue = 0; // 0: follow the viewport
    // tan(fov/2) of the last field of view asked: the battle asks every frame with the same one.
    mutable float tanFov = -1;
    mutable float tanHalfValue = 1;
};
} // namespace zev
