#pragma once

#include "engine/component.h"

#include <cstdint>

namespace zev
{
class StaticBatching;

/// What the game reads and writes of a renderer: its baked-lightmap slot and whether static
/// batching took it. Owned by its GameObject.
class Renderer final : public Component
{
public:
    int32_t lightmapIndex = -1; // none
    [[nodiscard]] bool isStaticBatched() const { return staticBatched; }

private:
    friend class StaticBatching;
    bool staticBatched = false;
};
} // namespace zev
