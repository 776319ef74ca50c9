#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/multicast.h"
#include "engine/ui/widget.h"

#include <cstdint>

namespace zev::ui
{
class Panel;

enum class ScrollAxes : uint8_t
{
    Horizontal,
    Vertical,
    Unrestricted,
};

enum class ScrollRelease : uint8_t
{
    None,           ///< stops where it is let go
    Momentum,       ///< coasts, then stops
    MomentumSpring, ///< coasts, then springs back into bounds
};

/// Scrolls the content of a clipping panel on the same object. Moving the content by Δ shifts the
/// panel's object by Δ and its clipOffset by −Δ (the panel is taken to have unit scale), and calls
/// the panel's onContentMoved. Runs on unscaled time.
///
/// Momentum: a drag follows the pointer with v = 0.5v + 0.5·d/dt; the release sets
/// m = v·momentumGain/35 (0 when out of bounds); while |m| ≥ 1 the content moves m·dt, onMomentum
/// fires and m ·= exp(−damping·dt), until a bound stops it. Out of bounds it springs back:
/// p += (target − p)(1 − e^(−13dt)), snapping within 0.5.
class ScrollView : public Behaviour, public EventReceiver
{
public:
    ScrollAxes axes = ScrollAxes::Vertical;
    ScrollRelease release = ScrollRelease::MomentumSpring;
    bool keepInBounds = true;
    bool noDragWhenFits = false;
    float momentumGain = 35;
    float damping = 9;

    Multicast<ScrollView*> onDragBegin;
    Multicast<ScrollView*> onDragEnd;
    Multicast<ScrollView*> onMomentum;
    Multicast<ScrollView*> onRest;

    [[nodiscard]] Panel* panel() const;
    /// The union of the active widgets' rects below the panel, in its space, read fresh.
    [[nodiscard]] Rect bounds() const;
    /// The move that brings the content back within the clip region (zero when inside).
    [[nodiscard]] Vector2 ConstrainOffset() const;
    [[nodiscard]] bool isOutOfBounds() const;
    [[nodiscard]] bool contentFits() const;
    [[nodiscard]] Vector2 momentum() const { return m; }
    [[nodiscard]] bool isDragging() const { return dragging; }
    [[nodiscard]] bool isSpringing() const { return springing; }

    /// 0 aligns the content's left (top) edge with the clip's, 1 its right (bottom) edge.
    void SetScrollFraction(float x, float y);
    /// SetScrollFraction(0, 0), and every motion stops.
    void ResetToStart();
    /// Moves the content by a panel-space delta (restricted to the axes).
    void MoveBy(Vector2 delta);
    /// Back within bounds: at once, or by the spring. Returns whether a move was needed.
    bool SpringIntoBounds(bool instant);

    /// The drag entry points, also used by ScrollForwarder.
    void Press(bool isPressed);
    void Drag(Vector2 pixelDelta);

    void OnPress(bool isPressed) override { Press(isPressed); }
    void OnDrag(Vector2 delta) override { Drag(delta); }
    void Update() override;

private:
    [[nodiscard]] Vector2 Restrict(Vector2 d) const;
    void Move(Vector2 delta);
    void Rest();

    Vector2 v;
    Vector2 m;
    Vector2 springTarget; // the panel's local position the spring heads for
    bool dragging = false;
    bool dragBegun = false;
    bool springing = false;
    bool moving = false; // momentum or spring ran this motion; onRest is due when it ends
};

/// Forwards a row's press and drag to its scroll view; disabling it keeps that cell from
/// scrolling.
class ScrollForwarder : public Behaviour, public EventReceiver
{
public:
    /// The nearest scroll view above when unset.
    Handle<ScrollView> scrollView;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

private:
    ScrollView* Target();
};
} // namespace zev::ui
