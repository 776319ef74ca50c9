#pragma once

#include "engine/base/bounds.h"
#include "engine/base/handle.h"
#include "engine/render/renderer.h"

namespace zev
{
class Transform;

/// A renderer whose mesh follows a skeleton: the bone the mesh hangs from and the box around the mesh
/// in that bone's space, as the model's template stores them. Nothing is skinned; callers size tap
/// volumes and effects from these. Owned by its GameObject.
class SkinnedMeshRenderer final : public Renderer
{
public:
    /// Null when the template names none (the mesh then hangs from its own object).
    Handle<Transform> rootBone;
    /// In the root bone's local space.
    Bounds localBounds;
};
} // namespace zev
