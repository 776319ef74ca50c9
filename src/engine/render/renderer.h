#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zev
{
class Material;
class StaticBatching;

/// A mesh as the game refers to it: nothing is drawn, so only the name of the asset it came from is
/// kept. Shared by the renderers that draw it.
struct Mesh
{
    std::string name;
};

/// What the game reads and writes of a renderer: its materials, its mesh, its baked-lightmap slot
/// and whether static batching took it. A skinned mesh renderer derives from it. Owned by its GameObject.
class Renderer : public Component
{
public:
    int32_t lightmapIndex = -1;                          // none
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f}; // scale x, y, offset x, y
    /// The mesh drawn; null when none. Assigning another renderer's shares it (an effect taking over
    /// a model's shape). Templates name it ("mesh"); every name read gives a mesh of its own.
    std::shared_ptr<const Mesh> mesh;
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
