/*
 * Scrolls a panel's content by drag, momentum and spring. Press and Drag set the velocity, and a
 * release turns it into momentum, starts the spring or lets the content stay; Update then carries
 * the motion on while no drag is held. Each move goes through Move, which shifts the panel's
 * object and its clip offset in opposite directions so that the clip stays still on the screen.
 * ConstrainOffset measures how far the content has left its bounds and drives both the stop at an
 * edge and the spring back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/math.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <algorithm>

namespace zev::ui
{
namespace
{
// The clip rectangle in the panel's own space. With size 200 x 100, centre 0 and offset (0, -40)
// it runs from -90 to 10 in y.
Rect ClipRegion(const Panel& p)
{
    const Vector2 c = p.clipCenter + p.clipOffset;
    const Vector2 h = p.clipSize / 2.0f;
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

// The shift along one axis that closes a gap between content and clip. For content from -450 to
// 50, a clip from -50 to 50 needs none, while one from 40 to 140 shows 90 units of empty space at
// the top and gives 90.
float AxisOffset(float contentMin, float contentMax, float clipMin, float clipMax, bool alignMax)
{
    // Content that fits has one resting place, against its start edge, so anywhere else counts as
    // out of bounds.
    if (contentMax - contentMin <= clipMax - clipMin)
        return alignMax ? clipMax - contentMax : clipMin - contentMin;
    if (contentMin > clipMin)
        return clipMin - contentMin;
    if (contentMax < clipMax)
        return clipMax - contentMax;
    return 0;
}

float Magnitude(Vector2 v)
{
    return v.magnitude();
}
} // namespace

Panel* ScrollView::panel() const
{
    return GetComponent<Panel>();
}

// Measured in the panel's space, so scrolling leaves these bounds alone and moves the clip region
// across them.
Rect ScrollView::bounds() const
{
    Rect r;
    bool any = false;
    const Transform& t = transform();
    for (const Widget* w : gameObject().GetComponentsInChildren<Widget>(false))
    {
        // A widget on the panel's own object is not content, and disabled ones take no room.
        if (&w->gameObject() == &gameObject() || !w->enabled())
            continue;
        for (const Vector3& corner : w->worldCorners())
        {
            const Vector3 p = t.InverseTransformPoint(corner);
            // The first corner seeds the rectangle; otherwise the union would also stretch to the
            // starting value of r.
            if (!any)
            {
                r = {p.x, p.y, p.x, p.y};
                any = true;
            }
            r.xMin = std::min(r.xMin, p.x);
            r.yMin = std::min(r.yMin, p.y);
            r.xMax = std::max(r.xMax, p.x);
            r.yMax = std::max(r.yMax, p.y);
        }
    }
    return r;
}

Vector2 ScrollView::ConstrainOffset() const
{
    const Panel* p = panel();
    if (!p)
        return {};
    const Rect b = bounds();
    const Rect clip = ClipRegion(*p);
    // The horizontal start is the left edge, the minimum, but the vertical start is the top edge,
    // the maximum, hence the differing last arguments.
    Vector2 d{AxisOffset(b.xMin, b.xMax, clip.xMin, clip.xMax, false),
              AxisOffset(b.yMin, b.yMax, clip.yMin, clip.yMax, true)};
    return Restrict(d);
}

bool ScrollView::isOutOfBounds() const
{
    const Vector2 d = ConstrainOffset();
    // An exact comparison works here because AxisOffset returns a plain 0 for long content that
    // covers the clip.
    return d.x != 0 || d.y != 0;
}

bool ScrollView::contentFits() const
{
    const Panel* p = panel();
    if (!p)
        return true;
    const Rect b = bounds();
    const bool fitsX = b.width() <= p->clipSize.x;
    const bool fitsY = b.height() <= p->clipSize.y;
    switch (axes)
    {
    case ScrollAxes::Horizontal:
        return fitsX;
    case ScrollAxes::Vertical:
        return fitsY;
    case ScrollAxes::Unrestricted:
        return fitsX && fitsY;
    }
    return true;
}

Vector2 ScrollView::Restrict(Vector2 d) const
{
    if (axes == ScrollAxes::Horizontal)
        d.y = 0;
    else if (axes == ScrollAxes::Vertical)
        d.x = 0;
    return d;
}

// Does not apply the axis limits itself, so callers pass a delta that has already been restricted.
// A zero delta returns early and notifies nobody.
void ScrollView::Move(Vector2 delta)
{
    Panel* p = panel();
    if (!p || (delta.x == 0 && delta.y == 0))
        return;
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + Vector3{delta.x, delta.y, 0});
    p->clipOffset -= delta;
    // Called last, so that listeners see the position and the clip offset already in step.
    p->onContentMoved(p);
}

void ScrollView::MoveBy(Vector2 delta)
{
    Move(Restrict(delta));
}

// Works out the moves to both ends from the current position and blends them. For content from
// -450 to 50 in a clip from -50 to 50 they are 0 and 400, so y = 0.5 moves by 200. Fractions
// outside 0..1 are not clamped.
void ScrollView::SetScrollFraction(float x, float y)
{
    const Panel* p = panel();
    if (!p)
        return;
    const Rect b = bounds();
    const Rect clip = ClipRegion(*p);
    // Left/top alignment at 0, right/bottom at 1.
    const float dx0 = clip.xMin - b.xMin;
    const float dx1 = clip.xMax - b.xMax;
    const float dy0 = clip.yMax - b.yMax;
    const float dy1 = clip.yMin - b.yMin;
    MoveBy({dx0 + (dx1 - dx0) * x, dy0 + (dy1 - dy0) * y});
}

void ScrollView::ResetToStart()
{
    v = m = {};
    springing = false;
    // Cleared directly, so a reset does not fire onRest.
    moving = false;
    SetScrollFraction(0, 0);
}

bool ScrollView::SpringIntoBounds(bool instant)
{
    const Vector2 d = ConstrainOffset();
    if (d.x == 0 && d.y == 0)
    {
        springing = false;
        return false;
    }
    // Update handles momentum before the spring, so any left over would hold the spring back.
    m = {};
    if (instant)
    {
        springing = false;
        Move(d);
        return true;
    }
    const Vector3 p = transform().localPosition();
    springTarget = {p.x + d.x, p.y + d.y};
    springing = true;
    moving = true;
    return true;
}

void ScrollView::Press(bool isPressed)
{
    if (!enabled())
        return;
    if (isPressed)
    {
        // Leaving dragging false makes the drags and the release that follow do nothing.
        if (noDragWhenFits && contentFits())
            return;
        dragging = true;
        dragBegun = false;
        springing = false;
        v = m = {};
        return;
    }
    if (!dragging)
        return;
    dragging = false;
    // Content let go outside its bounds must not coast further out; with no momentum, the spring
    // below takes over.
    if (release == ScrollRelease::None || (keepInBounds && isOutOfBounds()))
        m = {};
    else
        m = v * (momentumGain / 35.0f);
    // Fires only after an onDragBegin, so a press without movement sends neither.
    if (dragBegun)
        onDragEnd(this);
    // Too slow to coast, so the bounds are dealt with now; a faster release leaves that to Update.
    if (keepInBounds && Magnitude(m) < 1)
        SpringIntoBounds(false);
    moving = moving || Magnitude(m) >= 1;
}

void ScrollView::Drag(Vector2 pixelDelta)
{
    if (!enabled() || !dragging)
        return;
    UiSystem& system = UiSystem::For(gameObject().world().engine());
    if (Touch* touch = system.events().CurrentTouch())
        touch->MarkAsDrag(); // a scrolling touch never clicks the row it started on
    if (!dragBegun)
    {
        dragBegun = true;
        onDragBegin(this);
    }
    // Pixels to the panel's parent space.
    const Transform* parent = transform().parent();
    // Under a root scaled by 1.5, a drag of 60 pixels moves the content 40 units, which keeps it
    // under the finger. A zero scale is treated as 1 to avoid dividing by it.
    const float s = parent ? parent->lossyScale().x : 1.0f;
    const Vector2 d = Restrict(pixelDelta / (s != 0 ? s : 1.0f));
    Move(d);
    const auto dt = static_cast<float>(gameObject().world().engine().clock().unscaledDeltaTime());
    // A running average in units per second, which smooths uneven frames. A steady 40 units a
    // frame at 60 frames a second gives 1200, 1800, 2100 and so on towards 2400.
    if (dt > 0)
        v = v * 0.5f + d * (0.5f / dt);
}

void ScrollView::Rest()
{
    if (moving)
    {
        // Cleared before the callback, so a listener that starts a new motion does not have its
        // flag wiped.
        moving = false;
        onRest(this);
    }
}

void ScrollView::Update()
{
    if (dragging)
        return;
    const auto dt = static_cast<float>(gameObject().world().engine().clock().unscaledDeltaTime());
    if (Magnitude(m) >= 1)
    {
        Vector2 step = Restrict(m * dt);
        if (keepInBounds)
        {
            // A bound stops the coasting where it is reached.
            Move(step);
            const Vector2 back = ConstrainOffset();
            if (back.x != 0 || back.y != 0)
            {
                // The step may overshoot within one frame, so the excess is taken back before the
                // frame ends.
                Move(back);
                m = {};
                onMomentum(this);
                Rest();
                return;
            }
        }
        else
            Move(step);
        onMomentum(this);
        // Exponential decay keeps the slowdown much the same at any frame rate: damping 9 at 1/60
        // s keeps about 86% a frame.
        m = m * math::Exp(-damping * dt);
        if (Magnitude(m) < 1)
        {
            m = {};
            // If a spring starts here the motion isn't over, and Rest waits until it lands.
            if (!(keepInBounds && release == ScrollRelease::MomentumSpring && SpringIntoBounds(false)))
                Rest();
        }
        return;
    }
    if (springing)
    {
        const Vector3 p = transform().localPosition();
        const Vector2 now{p.x, p.y};
        const Vector2 gap = springTarget - now;
        Vector2 next = now + gap * (1.0f - math::Exp(-13.0f * dt));
        // The curve only ever approaches its target, so the last half unit is jumped to end the
        // spring exactly on it.
        if ((springTarget - next).magnitude() < 0.5f)
        {
            next = springTarget;
            springing = false;
        }
        Move(next - now);
        if (!springing)
            Rest();
    }
}

ScrollView* ScrollForwarder::Target()
{
    // The nearest view is looked up on first use and then kept; a handle set beforehand wins.
    if (!scrollView)
        scrollView = Handle<ScrollView>(GetComponentInParent<ScrollView>());
    return scrollView.Get();
}

void ScrollForwarder::OnPress(bool isPressed)
{
    if (enabled())
        if (ScrollView* sv = Target())
            sv->Press(isPressed);
}

void ScrollForwarder::OnDrag(Vector2 delta)
{
    if (enabled())
        if (ScrollView* sv = Target())
            sv->Drag(delta);
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::ScrollAxes, "Horizontal", "Vertical", "Unrestricted")
ZEV_UI_ENUM_NAMES(zev::ui::ScrollRelease, "None", "Momentum", "MomentumSpring")

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(ScrollView, "ui.ScrollView")
    .Property("axes", &ScrollView::axes)
    .Property("release", &ScrollView::release)
    .Property("keepInBounds", &ScrollView::keepInBounds)
    .Property("noDragWhenFits", &ScrollView::noDragWhenFits)
    .Property("momentumGain", &ScrollView::momentumGain)
    .Property("damping", &ScrollView::damping);
ZEV_REGISTER_TYPE_AS(ScrollForwarder, "ui.ScrollForwarder").Property("scrollView", &ScrollForwarder::scrollView);
} // namespace zev::ui
