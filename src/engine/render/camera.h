#pragma once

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

/// A camera as state the game reads and writes; nothing is drawn. Owned by its GameObject.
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

    /// Whether bit (layer AND 31) of the culling mask is set.
    [[nodiscard]] bool SeesLayer(int32_t layer) const;

    /// The enabled cameras on active objects of the current Engine, by depth, then id.
    [[nodiscard]] static std::vector<Camera*> AllEnabled();
};
} // namespace zev
