#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>

namespace zev::ui
{
class UiSystem;

/// The top of a widget tree. UI world units are pixels centred on the screen; the root's scale s
/// (set by the game's scaling service) turns design units into pixels.
class Root : public Behaviour
{
public:
    static constexpr int32_t DesignWidth = 1280;
    static constexpr int32_t DesignHeight = 720;

    /// min(W / 1280, H / 720): 1.5 at 2340 x 1080, 0.8 at 1024 x 768.
    [[nodiscard]] static float FitScale(int32_t screenWidth, int32_t screenHeight);

    [[nodiscard]] float scale() const { return scaleValue; }
    /// Sets the object's local scale to (s, s, s).
    void SetScale(float s);

    void Awake() override;
    void OnDestroy() override;

private:
    float scaleValue = 1;
};

enum class EventType : uint8_t
{
    UI2D,    ///< hit-tests box colliders by depth
    World3D, ///< casts a physics ray through the engine camera on its object, against its masks
};

/// A viewport rectangle in fractions of the screen.
struct ViewRect
{
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

/// The orthographic camera of a UI root, looking along +z, with the masks that choose which layers
/// receive touches. Touches are tried on cameras by descending depth and mapped through the
/// camera's own size and viewport. When its object carries an engine `Camera`, that camera's
/// depth, culling mask, viewport and (if orthographic) size are read instead of the fields here: the
/// two are one camera, so it hit-tests where it draws.
class UiCamera : public Behaviour
{
public:
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;
    uint32_t eventMask = 0xFFFFFFFFu;
    EventType eventType = EventType::UI2D;
    ViewRect rect;

    /// Half the view's height in world units: the engine camera's size, else the size set here,
    /// else H/2 (a UI world unit is a pixel).
    [[nodiscard]] float orthographicSize() const;
    /// 0 or less: back to H/2.
    void SetOrthographicSize(float size) { sizeValue = size; }
    [[nodiscard]] float EffectiveDepth() const;
    /// The viewport touches are mapped through: the engine camera's, else `rect`.
    [[nodiscard]] ViewRect EffectiveRect() const;
    [[nodiscard]] uint32_t EffectiveCullingMask() const;
    [[nodiscard]] float aspect() const;
    /// Whether the pixel (from the bottom left) lies inside the viewport, edges included.
    [[nodiscard]] bool ContainsPixel(Vector2 pixel) const;
    /// A pixel to the world point on the camera's plane.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 pixel) const;
    /// A world point to pixels from the bottom left.
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;
    /// Whether the layer receives this camera's touches.
    [[nodiscard]] bool HandlesLayer(int32_t layer) const
    {
        return ((eventMask & EffectiveCullingMask()) >> (static_cast<uint32_t>(layer) & 31u)) & 1u;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    UiSystem* system = nullptr;
    float sizeValue = 0;
};
} // namespace zev::ui
