/*
 * Works out a widget's rectangle, corners, combined alpha and visibility from its size, pivot and
 * transform. Results are computed on each call instead of cached, so a changed parent, pivot or
 * alpha shows at once. The size setters also refit a box collider that follows the widget.
 * Enabling and disabling enters the widget in its Engine's UiSystem and takes it out again.
 */
#include "engine/ui/widget.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace zev::ui
{
Vector2 PivotOffset(Pivot pivot)
{
    // Indexed by the enumerator's value, so the entries must keep the order of Pivot. A value
    // outside the enum gives the centre.
    static constexpr Vector2 offsets[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                          {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    const auto i = static_cast<size_t>(pivot);
    return i < std::size(offsets) ? offsets[i] : Vector2{0.5f, 0.5f};
}

void Widget::SetWidth(int32_t w)
{
    widthValue = w < 2 ? 2 : w;
    FitCollider();
}

void Widget::SetHeight(int32_t h)
{
    heightValue = h < 2 ? 2 : h;
    FitCollider();
}

void Widget::SetSize(int32_t w, int32_t h)
{
    // Writes both sides before fitting, so the collider is resized once. The virtual SetWidth and
    // SetHeight are not called, so their overrides do not run here.
    widthValue = w < 2 ? 2 : w;
    heightValue = h < 2 ? 2 : h;
    FitCollider();
}

void Widget::FitCollider()
{
    if (!colliderFollowsSize)
        return;
    if (auto* box = GetComponent<BoxCollider>())
    {
        const Rect r = localRect();
        // A 100 x 40 widget with pivot TopLeft has the rect (0, -40) to (100, 0), so the box is
        // centred at (50, -20). The collider's own z centre and depth are kept.
        box->center = {(r.xMin + r.xMax) / 2.0f, (r.yMin + r.yMax) / 2.0f, box->center.z};
        box->size = {r.width(), r.height(), box->size.z};
    }
}

void Widget::OnEnable()
{
    UiSystem::For(gameObject().world().engine()).AddWidget(*this);
}

void Widget::OnDisable()
{
    if (UiSystem* s = UiSystem::Existing(gameObject().world().engine()))
        s->RemoveWidget(*this);
}

Rect Widget::localRect() const
{
    const Vector2 p = PivotOffset(pivot);
    const auto w = static_cast<float>(widthValue);
    const auto h = static_cast<float>(heightValue);
    return {-p.x * w, -p.y * h, (1 - p.x) * w, (1 - p.y) * h};
}

std::array<Vector3, 4> Widget::worldCorners() const
{
    const Rect r = localRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

Rect Widget::worldRect() const
{
    const auto corners = worldCorners();
    // Starts from a corner and not from zeros, which would stretch the box to the origin for a
    // widget far from it.
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& c : corners)
    {
        r.xMin = c.x < r.xMin ? c.x : r.xMin;
        r.yMin = c.y < r.yMin ? c.y : r.yMin;
        r.xMax = c.x > r.xMax ? c.x : r.xMax;
        r.yMax = c.y > r.yMax ? c.y : r.yMax;
    }
    return r;
}

float Widget::effectiveAlpha() const
{
    float a = 1;
    // Starts at the widget's own object, and a widget and a panel on one object both count: alphas
    // of 0.5 and 0.5 under a plain parent give 0.25.
    for (const Transform* t = &transform(); t; t = t->parent())
    {
        if (const auto* w = t->gameObject().GetComponent<Widget>())
            a *= w->alpha;
        if (const auto* p = t->gameObject().GetComponent<Panel>())
            a *= p->alpha;
    }
    return a;
}

Panel* Widget::panel() const
{
    return GetComponentInParent<Panel>(true);
}

bool Widget::isVisible() const
{
    if (!isActiveAndEnabled() || effectiveAlpha() <= 0.001f)
        return false;
    if (const Panel* p = panel())
        return p->IsVisible(*this);
    // With no panel to ask, the screen is taken as centred on the world origin: 1280 x 720 spans
    // -640 to 640 and -360 to 360.
    const UiSystem& s = UiSystem::For(gameObject().world().engine());
    const float w = static_cast<float>(s.screenWidth()) / 2.0f;
    const float h = static_cast<float>(s.screenHeight()) / 2.0f;
    return worldRect().Overlaps({-w, -h, w, h});
}
} // namespace zev::ui

// The names stand in the order of the enumerators; a new pivot needs its name at the same
// position.
ZEV_UI_ENUM_NAMES(zev::ui::Pivot, "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
                  "BottomRight")

namespace zev::ui
{
// Width and height go through their setters, so loaded values get the minimum of 2 and the
// collider fit; the other properties are written straight to their fields.
ZEV_REGISTER_TYPE_AS(Widget, "ui.Widget")
    .Property(
        "width", [](const Widget& w) { return Variant(w.width()); },
        [](Widget& w, const Variant& v) { w.SetWidth(v.AsInt(w.width())); })
    .Property(
        "height", [](const Widget& w) { return Variant(w.height()); },
        [](Widget& w, const Variant& v) { w.SetHeight(v.AsInt(w.height())); })
    .Property("pivot", &Widget::pivot)
    .Property("depth", &Widget::depth)
    .Property("color", &Widget::color)
    .Property("alpha", &Widget::alpha)
    .Property("colliderFollowsSize", &Widget::colliderFollowsSize);
} // namespace zev::ui
