/*
 * Computes where a panel clips, moves objects back inside its region and numbers panels for
 * drawing. Panels join the engine's UiSystem in Awake and leave it in OnDestroy, and
 * AssignRenderQueues walks that system's widgets and panels to give each active automatic panel
 * its starting queue. Visibility tests use the clip rect, which falls back to the screen, while
 * KeepInside uses the region itself, so ConstrainOnly can bound objects without hiding them.
 */
#include "engine/ui/panel.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zev::ui
{
namespace
{
// The screen rect is centred on the world origin: 1920 by 1080 gives -960, -540 to 960, 540.
Rect ScreenRect(const Component& c)
{
    const UiSystem& s = UiSystem::For(c.gameObject().world().engine());
    const float w = static_cast<float>(s.screenWidth()) / 2.0f;
    const float h = static_cast<float>(s.screenHeight()) / 2.0f;
    return {-w, -h, w, h};
}
} // namespace

// ConstrainOnly gets the screen rect as well, because clips() is true for Clip alone.
Rect Panel::worldClipRect() const
{
    return clips() ? worldRegionRect() : ScreenRect(*this);
}

// Returns the axis-aligned box around the transformed region, so a rotated panel gets a box larger
// than its region: 100 by 100 turned by 45 degrees is about 141 wide. All four corners are needed,
// since rotation or a negative scale can make a different one the extreme.
Rect Panel::worldRegionRect() const
{
    const Vector2 c = clipCenter + clipOffset;
    const Vector2 half = clipSize / 2.0f;
    const Transform& t = transform();
    const Vector3 corners[] = {
        t.TransformPoint({c.x - half.x, c.y - half.y, 0}), t.TransformPoint({c.x - half.x, c.y + half.y, 0}),
        t.TransformPoint({c.x + half.x, c.y + half.y, 0}), t.TransformPoint({c.x + half.x, c.y - half.y, 0})};
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& p : corners)
    {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

bool Panel::IsVisible(Vector3 worldPoint) const
{
    return worldClipRect().Contains({worldPoint.x, worldPoint.y});
}

bool Panel::IsVisible(const Widget& widget) const
{
    // Softness is ignored: the list recycling depends on this edge rule exactly.
    return widget.worldRect().Overlaps(worldClipRect());
}

namespace
{
// The least shift that brings [lo, hi] inside [clipLo, clipHi], centring it when it is larger.
float ShiftInside(float lo, float hi, float clipLo, float clipHi)
{
    // Must come first, as a larger span can stick out on both sides. With the clip at 0 to 100, a
    // span of -20 to 130 moves by 50 - 55 = -5 and overhangs by 25 at each end.
    if (hi - lo > clipHi - clipLo)
        return (clipLo + clipHi) / 2.0f - (lo + hi) / 2.0f;
    // From here the span fits, so at most one edge is outside: -20 to 30 moves by 20, and 80 to
    // 130 by -30.
    if (lo < clipLo)
        return clipLo - lo;
    if (hi > clipHi)
        return clipHi - hi;
    return 0.0f;
}

bool MoveInside(const Rect& clip, const Rect& r, Transform& t)
{
    const float dx = ShiftInside(r.xMin, r.xMax, clip.xMin, clip.xMax);
    const float dy = ShiftInside(r.yMin, r.yMax, clip.yMin, clip.yMax);
    if (dx == 0 && dy == 0)
        return false;
    // Both rects are in world space, so the shift goes onto the world position; z is kept.
    t.SetPosition(t.position() + Vector3{dx, dy, 0});
    return true;
}
} // namespace

bool Panel::KeepInside(Widget& target)
{
    if (clipping == Clipping::None)
        return false;
    return MoveInside(worldRegionRect(), target.worldRect(), target.transform());
}

bool Panel::KeepInside(GameObject& target)
{
    if (clipping == Clipping::None)
        return false;
    bool any = false;
    // Has no meaning until any is set. The first rect is copied rather than merged, so the default
    // value cannot stretch the union.
    Rect all;
    for (Widget* widget : target.GetComponentsInChildren<Widget>(false))
    {
        if (!widget->isActiveAndEnabled())
            continue;
        const Rect r = widget->worldRect();
        if (!any)
            all = r;
        else
            all = {std::min(all.xMin, r.xMin), std::min(all.yMin, r.yMin), std::max(all.xMax, r.xMax),
                   std::max(all.yMax, r.yMax)};
        any = true;
    }
    // Only the target itself moves and its children follow, so their arrangement is kept.
    return any && MoveInside(worldRegionRect(), all, target.transform());
}

void Panel::Awake()
{
    UiSystem::For(gameObject().world().engine()).AddPanel(*this);
}

void Panel::OnDestroy()
{
    // Existing may return null, in which case there is no list to leave.
    if (UiSystem* s = UiSystem::Existing(gameObject().world().engine()))
        s->RemovePanel(*this);
}

// Collects (panel, key) pairs, counts the distinct keys of each panel, then numbers the automatic
// panels root by root. Under one root, panels at depths 0, 1 and 2 with two, no and one key start
// at 3000, 3002 and 3003.
void AssignRenderQueues(UiSystem& system)
{
    // This runs every frame: its lists keep their memory from frame to frame, a widget whose parent is the last
    // one's takes the panel already found above that parent, and a key the last widget gave the same panel is
    // not kept twice.
    thread_local std::vector<std::pair<const Panel*, std::string>> keyed;
    thread_local std::vector<std::pair<const Panel*, int32_t>> keyCount;
    thread_local std::vector<std::pair<const Root*, Panel*>> byRoot;
    // Clearing keeps the capacity but drops last frame's pointers, whose panels may be gone by
    // now.
    keyed.clear();
    keyCount.clear();
    byRoot.clear();
    const Transform* lastParent = nullptr;
    const Panel* panelAboveLastParent = nullptr;
    // Tests t itself before its ancestors, so the nearest panel wins.
    const auto panelFrom = [&system](const Transform* t) -> const Panel*
    {
        for (; t; t = t->parent())
            if (const Panel* p = system.PanelOn(t->gameObject()))
                return p;
        return nullptr;
    };
    for (const Widget* w : system.widgets())
    {
        std::string key = w->DrawKey();
        if (key.empty())
            continue;
        const Transform& own = w->transform();
        // A panel on the widget's own object comes before those above it.
        const Panel* found = system.PanelOn(own.gameObject());
        if (!found)
        {
            const Transform* parent = own.parent();
            if (!parent)
                continue;
            if (parent != lastParent)
            {
                // A null result is remembered too, so siblings without a panel do not repeat the
                // climb.
                lastParent = parent;
                panelAboveLastParent = panelFrom(parent);
            }
            found = panelAboveLastParent;
        }
        // Drops only repeats that follow directly; others stay until the count after the sort.
        if (!found || (!keyed.empty() && keyed.back().first == found && keyed.back().second == key))
            continue;
        keyed.emplace_back(found, std::move(key));
    }
    // A panel takes one queue for each distinct key drawn under it.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b)
              { return a.first != b.first ? std::less<const Panel*>()(a.first, b.first) : a.second < b.second; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
    {
        // Sorting has put equal pairs side by side, so comparing with the previous one counts each
        // key once per panel. keyCount comes out ordered by panel address, which the binary search
        // below relies on.
        if (i > 0 && keyed[i] == keyed[i - 1])
            continue;
        if (keyCount.empty() || keyCount.back().first != keyed[i].first)
            keyCount.emplace_back(keyed[i].first, 0);
        ++keyCount.back().second;
    }
    for (Panel* p : system.panels())
    {
        // Panels skipped here keep the assignedQueue they had.
        if (p->renderQueue != RenderQueueMode::Automatic || !p->gameObject().activeInHierarchy())
            continue;
        // The nearest root at or above the panel. It stays null if there is none, and such panels
        // are numbered together as a group of their own.
        const Root* root = nullptr;
        for (const Transform* t = &p->transform(); t && !root; t = t->parent())
            root = system.RootOn(t->gameObject());
        byRoot.emplace_back(root, p);
    }
    // Each root numbers its own panels, by depth and then by age.
    std::sort(byRoot.begin(), byRoot.end(),
              [](const auto& a, const auto& b)
              {
                  if (a.first != b.first)
                      return std::less<const Root*>()(a.first, b.first);
                  return a.second->depth != b.second->depth ? a.second->depth < b.second->depth
                                                            : a.second->InstanceId() < b.second->InstanceId();
              });
    int32_t next = Panel::FirstRenderQueue;
    for (std::size_t i = 0; i < byRoot.size(); ++i)
    {
        // The sort keeps a root's panels together, so a change of root marks a new group.
        // Numbering starts again there, and panels of different roots may share queues.
        if (i == 0 || byRoot[i].first != byRoot[i - 1].first)
            next = Panel::FirstRenderQueue;
        Panel* p = byRoot[i].second;
        p->assignedQueue = next;
        const auto it = std::lower_bound(keyCount.begin(), keyCount.end(), p,
                                         [](const auto& entry, const Panel* panel)
                                         { return std::less<const Panel*>()(entry.first, panel); });
        // A panel without keys has no entry in keyCount but still takes one queue, so no two
        // panels of a root start at the same number.
        next += std::max<int32_t>(1, it == keyCount.end() || it->first != p ? 0 : it->second);
    }
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::Clipping, "None", "Clip", "ConstrainOnly")
ZEV_UI_ENUM_NAMES(zev::ui::RenderQueueMode, "Automatic", "Explicit")

namespace zev::ui
{
namespace
{
// Takes [cx, cy, w, h]. A list of another length gives a warning and leaves both fields as they
// were.
void SetClipRegion(Panel& p, const Variant& v)
{
    const auto& l = v.AsList();
    if (l.size() != 4)
        return zev::detail::WarnPropertyValue("clipRegion", v);
    p.clipCenter = {l[0].AsFloat(), l[1].AsFloat()};
    p.clipSize = {l[2].AsFloat(), l[3].AsFloat()};
}

// Writes the order SetClipRegion reads, so a value survives the round trip. clipOffset is left
// out, as it has its own property.
Variant GetClipRegion(const Panel& p)
{
    return VariantList{p.clipCenter.x, p.clipCenter.y, p.clipSize.x, p.clipSize.y};
}
} // namespace

// "clip" and "clipRegion" share one getter and setter, so if both are given, the one applied last
// wins.
ZEV_REGISTER_TYPE_AS(Panel, "ui.Panel")
    .Property("depth", &Panel::depth)
    .Property("alpha", &Panel::alpha)
    .Property("clipping", &Panel::clipping)
    .Property("clipRegion", &GetClipRegion, &SetClipRegion)
    .Property("clip", &GetClipRegion, &SetClipRegion)
    .Property("clipOffset", &Panel::clipOffset)
    .Property("softness", &Panel::softness)
    .Property("renderQueue", &Panel::renderQueue)
    .Property("baseRenderQueue", &Panel::baseRenderQueue);
} // namespace zev::ui
