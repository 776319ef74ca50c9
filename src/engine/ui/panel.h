#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/multicast.h"
#include "engine/ui/widget.h"

#include <cstdint>

namespace zev
{
class GameObject;
}

namespace zev::ui
{
class UiSystem;

enum class Clipping : uint8_t
{
    None,
    Clip,          ///< widgets outside the clip region are invisible
    ConstrainOnly, ///< the region only bounds dragging and KeepInside; widgets are not clipped
};

enum class RenderQueueMode : uint8_t
{
    Automatic, ///< numbered with its root's other automatic panels
    Explicit,  ///< keeps baseRenderQueue
};

/// A group of widgets drawn together: depth orders panels before widget depth does, the clip
/// region hides what lies outside, the alpha multiplies its widgets'.
class Panel : public Behaviour
{
public:
    static constexpr int32_t FirstRenderQueue = 3000;

    int32_t depth = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    /// The clip region in the panel's local space (a template gives [cx, cy, w, h] as "clipRegion"
    /// or "clip").
    Vector2 clipCenter;
    Vector2 clipSize{100, 100};
    /// Shifts the clip region (a scroll view moves it opposite to its content).
    Vector2 clipOffset;
    Vector2 softness;
    RenderQueueMode renderQueue = RenderQueueMode::Automatic;
    int32_t baseRenderQueue = FirstRenderQueue;

    /// The first queue its widgets draw in, assigned in phase 12 for automatic panels.
    [[nodiscard]] int32_t startingRenderQueue() const
    {
        return renderQueue == RenderQueueMode::Explicit ? baseRenderQueue : assignedQueue;
    }

    /// The clip region in world space; the screen rect when it does not clip.
    [[nodiscard]] Rect worldClipRect() const;
    /// The clip region in world space, whatever the clipping mode.
    [[nodiscard]] Rect worldRegionRect() const;
    [[nodiscard]] bool clips() const { return clipping == Clipping::Clip; }
    /// A world point inside the clip rect, edges included.
    [[nodiscard]] bool IsVisible(Vector3 worldPoint) const;
    /// The widget's world AABB overlaps the clip rect with positive area; touching edges do not count.
    [[nodiscard]] bool IsVisible(const Widget& widget) const;
    /// Moves the target's object by the least amount that brings its rect inside the clip
    /// region (centred when larger); returns whether it moved.
    bool KeepInside(Widget& target);
    /// The same for an object that is no widget, by the union of its active widgets' world rects
    /// (itself included); false when it has none.
    bool KeepInside(GameObject& target);
    /// Called on every offset change of a scroll view's content.
    Multicast<Panel*> onContentMoved;

    void Awake() override;
    void OnDestroy() override;

private:
    friend void AssignRenderQueues(UiSystem& system);
    int32_t assignedQueue = FirstRenderQueue;
};

/// Assigns starting render queues: automatic panels under each root, in (depth, id) order, take
/// consecutive queues from 3000, each advancing by max(1, distinct draw keys of its active widgets).
void AssignRenderQueues(UiSystem& system);
} // namespace zev::ui
