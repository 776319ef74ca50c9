/*
 * Computes where a box sits in world space, whether a point hits it and how deep it ranks, and
 * keeps it listed with the UI system while enabled. Contains works out its own bounds for an
 * unrotated box and falls back on worldRect otherwise, so the two must give the same extent.
 */
#include "engine/ui/box_collider.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <algorithm>

namespace zev::ui
{
Rect BoxCollider::worldRect() const
{
    const Transform& t = transform();
    const float hx = size.x / 2.0f;
    const float hy = size.y / 2.0f;
    const Vector3 a = t.TransformPoint({center.x - hx, center.y - hy, center.z});
    const Vector3 b = t.TransformPoint({center.x + hx, center.y + hy, center.z});
    const Quaternion q = t.rotation();
    if (q.x == 0 && q.y == 0 && q.z == 0)
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // Under rotation two corners are not enough: a 100 by 100 box turned 45 degrees about z has a
    // and b on one vertical line, giving zero width.
    const Vector3 c = t.TransformPoint({center.x - hx, center.y + hy, center.z});
    const Vector3 d = t.TransformPoint({center.x + hx, center.y - hy, center.z});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

bool BoxCollider::Contains(Vector2 world) const
{
    const Transform& t = transform();
    const Quaternion q = t.rotation();
    if (q.x != 0 || q.y != 0 || q.z != 0)
        return worldRect().Contains(world);
    // Unrotated, the common case: no corner transforms, and x is rejected before y is looked at.
    const Vector3 p = t.position();
    const Vector3 s = t.lossyScale();
    const float x0 = p.x + s.x * (center.x - size.x / 2.0f);
    const float x1 = p.x + s.x * (center.x + size.x / 2.0f);
    // A negative scale swaps the ends: scale -1 with centre 0 and size 100 gives x0 = 50 and x1 =
    // -50 at the origin.
    if (world.x < (x0 < x1 ? x0 : x1) || world.x > (x0 < x1 ? x1 : x0))
        return false;
    const float y0 = p.y + s.y * (center.y - size.y / 2.0f);
    const float y1 = p.y + s.y * (center.y + size.y / 2.0f);
    return world.y >= (y0 < y1 ? y0 : y1) && world.y <= (y0 < y1 ? y1 : y0);
}

int64_t BoxCollider::HitDepth() const
{
    int64_t widgetDepth = 0;
    if (const auto* own = GetComponent<Widget>())
        widgetDepth = own->depth;
    else
    {
        // Lets a negative depth replace the initial 0: a single child at -3 yields -3, not 0.
        bool found = false;
        for (const Widget* w : gameObject().GetComponentsInChildren<Widget>(false))
            if (!found || w->depth > widgetDepth)
            {
                widgetDepth = w->depth;
                found = true;
            }
    }
    const Panel* p = GetComponentInParent<Panel>(true);
    // Panel 2 with widget 15 gives 2015. Widening before the multiplication avoids overflow in a
    // narrower type.
    return (p ? static_cast<int64_t>(p->depth) * 1000 : 0) + widgetDepth;
}

void BoxCollider::OnEnable()
{
    UiSystem::For(gameObject().world().engine()).AddCollider(*this);
}

void BoxCollider::OnDisable()
{
    // This class never assigns system; UiSystem can, as a friend, and null means there is nothing
    // to leave.
    if (system)
        system->RemoveCollider(*this);
}

ZEV_REGISTER_TYPE_AS(BoxCollider, "ui.BoxCollider")
    .Property("center", &BoxCollider::center)
    .Property("size", &BoxCollider::size);
} // namespace zev::ui
