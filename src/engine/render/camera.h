#pragma once

#include "engine/component.h"

#include <cstdint>
#include <vector>

namespace zev
{
/// A camera as state the game reads and writes; nothing is drawn. Owned by its GameObject.
class Camera final : public Behaviour
{
public:
    float depth = 0;
    int32_t cullingMask = -1; // every layer
    bool orthographic = false;
    float orthographicSize = 5;

    /// Whether bit (layer AND 31) of the culling mask is set.
    [[nodiscard]] bool SeesLayer(int32_t layer) const;

    /// The enabled cameras on active objects of the current Engine, by depth, then id.
    [[nodiscard]] static std::vector<Camera*> AllEnabled();
};
} // namespace zev
