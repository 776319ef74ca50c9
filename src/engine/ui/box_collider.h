#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/widget.h"

#include <cstdint>

namespace zev::ui
{
class UiSystem;

/// A touch target: a box around `center` in the object's local space. Only enabled colliders on
/// active objects are hit; each is listed with its UiSystem while it is.
class BoxCollider : public Behaviour
{
public:
    Vector3 center;
    Vector3 size{100, 100, 0};

    /// The box's x-y extent in world space (bounding box of its four corners).
    [[nodiscard]] Rect worldRect() const;
    /// Whether the world point lies in worldRect(), edges included.
    [[nodiscard]] bool Contains(Vector2 world) const;
    /// The depth key of the hit test: panel.depth·1000 + widget depth (its own widget, else the
    /// deepest active one below it, else 0).
    [[nodiscard]] int64_t HitDepth() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    UiSystem* system = nullptr;
    int32_t slot = -1;
};
} // namespace zev::ui
