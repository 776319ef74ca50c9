#pragma once

#include "core/decorate_behaviour.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
class GameObject;
class Transform;

/// A flat blob shadow under a model: each frame it stands at the model's "…Spine1" node's x and z, at its own
/// world height. While unit shadows are off at the graphics level it hides, and it stays hidden until Show. Sits
/// on the model's root; destroying it frees the shadow. Main thread only.
class PlaneShadow final : public DecorateBehaviour
{
public:
    /// The height all callers pass.
    static constexpr float DEF_HEIGHT = 0.03f;
    /// The resource the shadow is made from; built into the program, not delivered in a pack.
    static constexpr const char* ShadowResource = "PlaneShadow/ShadowPlane";

    /// The model's shadow unchanged when it has one, else a new one bound to it at that height.
    static PlaneShadow& Decorate(GameObject& model, float height);
    /// Makes the shadow under model and finds the node it follows (the model's root when none ends in "Spine1",
    /// logged once).
    void Bind(GameObject& model);
    void Hide();
    void Show();
    [[nodiscard]] float ShadowHeight() const { return height; }
    void SetShadowHeight(float value) { height = value; }

    void Update() override;
    /// Hidden while shadows are off, or standing where the step would put it, to the bit.
    [[nodiscard]] bool UpdateIdle() const override;
    void OnDestroy() override;

    Handle<GameObject> shadow;
    Handle<Transform> pivot;
    Handle<GameObject> owner;
    float height = DEF_HEIGHT;
    bool hide = false;

private:
    // What the last step placed the shadow from, so that a step finding it all unchanged leaves it be.
    const Transform* placedParent = nullptr;
    Vector3 placedLocal;
    float placedHeight = 0;
    uint32_t placedFollowStamp = 0;
    uint32_t placedParentStamp = 0;
    int32_t placedFollow = 0;
    bool placed = false;
};
} // namespace zev
