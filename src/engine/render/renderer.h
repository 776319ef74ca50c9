#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <memory>

namespace zev
{
class Material;
class StaticBatching;

/// What the game reads and writes of a renderer: its materials, its baked-lightmap slot and
/// whether static batching took it. A skinned mesh renderer derives from it. Owned by its GameObject.
class Renderer : public Component
{
public:
    int32_t lightmapIndex = -1;                          // none
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f}; // scale x, y, offset x, y
    [[nodiscard]] bool isStaticBatched() const { return staticBatched; }

    /// The material shared with every renderer that uses it; null when none was set.
    [[nodiscard]] const std::shared_ptr<const Material>& sharedMaterial() const { return shared; }
    /// Drops this renderer's own copy, so that `material` clones the new shared one.
    void SetSharedMaterial(std::shared_ptr<const Material> value);
    /// This renderer's own copy, cloned from the shared material on first access (an empty one
    /// when there is none); later changes to it touch no other renderer.
    [[nodiscard]] Material& material();
    [[nodiscard]] bool hasOwnMaterial() const { return own != nullptr; }

private:
    friend class StaticBatching;
    bool staticBatched = false;
    std::shared_ptr<const Material> shared;
    std::shared_ptr<Material> own;
};
} // namespace zev
