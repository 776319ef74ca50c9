/*
 * Lays an object's children out in one line, sizing each by its box collider and a scale rule, and
 * can shift them sideways around a chosen centre child. The other layout calls lead to the
 * four-argument Reposition, which measures the centre child, places the children in order through
 * DoRePosition, applies the shift and marks the labels as changed. lastSize carries the previous
 * child's scaled extent from one placement to the next. Start runs the first layout and disables
 * the component; SetRepositionNow enables it again for one Update.
 */
#include "ui/controls/my_ui_grid.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"

#include <cmath>

namespace zev
{
namespace
{
Vector2 ExtentOf(const GameObject& child)
{
    const ui::BoxCollider* box = child.GetComponent<ui::BoxCollider>();
    return box ? Vector2{box->size.x, box->size.y} : Vector2{};
}
} // namespace

// The flag alone is not enough: Update leaves the grid disabled, so it has to be enabled again to
// run. Writing false does not cancel a pending layout.
void MyUIGrid::SetRepositionNow(bool value)
{
    if (!value)
        return;
    mReposition = true;
    SetEnabled(true);
}

ui::ScrollView* MyUIGrid::ScrollView()
{
    if (!mInitDone)
        Init();
    return mDrag.Get();
}

void MyUIGrid::Init()
{
    // Stays set even if the lookups find nothing, so the lazy callers do not search again.
    mInitDone = true;
    mPanel = gameObject().GetComponentInParent<ui::Panel>(true);
    mDrag = gameObject().GetComponentInParent<ui::ScrollView>(true);
}

bool MyUIGrid::Horizontal()
{
    const ui::ScrollView* drag = ScrollView();
    return drag && drag->axes == ui::ScrollAxes::Horizontal;
}

void MyUIGrid::Reposition(GameObject* centerObject, bool rebound)
{
    Reposition([this](int32_t i, int32_t c, int32_t n, float dis, float size) { return CalcScale(i, c, n, dis, size); },
               true, centerObject, rebound);
}

void MyUIGrid::RepositionMoving(GameObject* centerObject)
{
    Reposition([this](int32_t i, int32_t c, int32_t n, float dis, float size)
               { return CalcMovingScale(i, c, n, dis, size); },
               false, centerObject, false);
}

float MyUIGrid::CalcScale(int32_t i, int32_t c, int32_t n, float dis, float size) const
{
    (void)n;
    (void)dis;
    (void)size;
    if (c < 0)
        return 1;
    if (i == c)
        return centerScale;
    // The exponent starts at 0 for the direct neighbours: with the defaults, 1, 2 and 3 steps away
    // give 1, 0.9 and 0.81.
    return startScale * std::pow(scaleRate, static_cast<float>(std::abs(i - c) - 1));
}

float MyUIGrid::CalcMovingScale(int32_t i, int32_t c, int32_t n, float dis, float size) const
{
    if (c < 0)
        return 1;
    // A zero size (a child without a collider and no gap) would divide by zero: rest instead.
    if (size == 0)
        return CalcScale(i, c, n, dis, size);
    if (i == c)
    {
        // An end child moving away from the centre on its open side has no neighbour to hand its
        // size to, so it stays large.
        if ((c == 0 && dis > 1) || (c == n - 1 && dis < -1))
            return centerScale;
        // With scales 1 and 2 and size 110, dis 55 gives 1 + 55 / 110 = 1.5; the neighbour below
        // gains what the centre child loses.
        return startScale + (centerScale - startScale) * (size - std::abs(dis)) / size;
    }
    if ((i == c - 1 && dis > 1) || (i == c + 1 && dis < -1))
        return startScale + (centerScale - startScale) * std::abs(dis) / size;
    return CalcScale(i, c, n, dis, size);
}

Vector3 MyUIGrid::CalcPanelCenter()
{
    if (!mInitDone)
        Init();
    const ui::Panel* panel = mPanel.Get();
    if (!panel)
        return transform().position();
    const ui::Rect r = panel->worldRegionRect();
    return {(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f, panel->transform().position().z};
}

float MyUIGrid::DoRePosition(GameObject& child, float running, int32_t index, float scale)
{
    // Neither running nor lastSize moves, but the caller's index still counts this child, which
    // leaves one extra gap.
    if (hideInactive && !child.activeSelf())
        return running;
    Transform& t = child.transform();
    t.SetLocalScale({scale, scale, 1});
    const bool horizontal = Horizontal();
    const Vector2 extent = ExtentOf(child);
    const float e = (horizontal ? extent.x : extent.y) * scale;
    const Vector3 old = t.localPosition();
    if (horizontal)
    {
        // running is the child's centre without gaps. Widths 100 and 60 at scale 1 give 50, then
        // 50 + 80 = 130; the second child lands at 140 once its gap of 10 is added.
        running += (lastSize + e) * 0.5f;
        t.SetLocalPosition({running + static_cast<float>(index) * space, 0, old.z});
    }
    else
    {
        running -= (lastSize + e) * 0.5f;
        t.SetLocalPosition({0, running - static_cast<float>(index) * space, old.z});
    }
    lastSize = e;
    return running;
}

void MyUIGrid::Reposition(const CalcScaleEvent& calcScale, bool isFinishedMove, GameObject* centerObject, bool rebound)
{
    if (!mStarted)
    {
        // Only the request is kept, not the centre object or the scale rule: the layout that
        // follows from Start has no centre.
        mReposition = true;
        return;
    }
    if (!mInitDone)
        Init();
    mReposition = false;

    const std::vector<Transform*> children = transform().children();
    const int32_t n = static_cast<int32_t>(children.size());
    // Stays -1 for a null centre or one that is not a direct child; both built-in rules then
    // return 1 and the shift is skipped.
    int32_t c = -1;
    for (int32_t i = 0; i < n; ++i)
        if (centerObject && &children[static_cast<size_t>(i)]->gameObject() == centerObject)
            c = i;

    const bool horizontal = Horizontal();
    auto along = [horizontal](Vector3 v) { return horizontal ? v.x : v.y; };
    lastSize = 0;
    const Vector3 p = CalcPanelCenter();
    float dis = 0;
    float size = 0;
    if (c >= 0)
    {
        // Has to be read before the loop below moves the centre child, as both the scales and the
        // shift depend on it.
        dis = along(centerObject->transform().position()) - along(p);
        const Vector2 extent = ExtentOf(*centerObject);
        size = (horizontal ? extent.x : extent.y) + space;
    }

    float running = 0;
    for (int32_t i = 0; i < n; ++i)
        running =
            DoRePosition(children[static_cast<size_t>(i)]->gameObject(), running, i, calcScale(i, c, n, dis, size));

    if (c >= 0 && posDelta != 0 && size != 0)
    {
        const Vector2 centreExtent = ExtentOf(*centerObject);
        const float w = horizontal ? centreExtent.y : centreExtent.x;
        for (int32_t i = 0; i < n; ++i)
        {
            Transform& t = *children[static_cast<size_t>(i)];
            // At rest with dis 0, posDelta 50, centerScale 2 and height 40, o is -40 for the
            // centre child and 10 for its neighbours. Adding half the scaled height puts their
            // centres at 0 and 30.
            float o = 0;
            if (isFinishedMove)
                o = dis * posDelta / size - w * centerScale * 0.5f + posDelta * static_cast<float>(std::abs(i - c));
            else
            {
                // The shift follows the child's own distance from the panel centre instead of its
                // index, divided by its world scale; a zero scale drops that term.
                const float worldScale = along(t.lossyScale());
                const float gap = std::abs(along(t.position()) - along(p));
                o = (worldScale != 0 ? gap * posDelta / (size * worldScale) : 0) - w * centerScale * 0.5f;
            }
            const Vector2 extent = ExtentOf(t.gameObject());
            Vector3 local = t.localPosition();
            if (horizontal)
                local.y = o + t.localScale().y * extent.y * 0.5f;
            else
                local.x = o + t.localScale().x * extent.x * 0.5f;
            t.SetLocalPosition(local);
        }
    }

    MarkAllChanged();

    if (!rebound)
        return;
    if (ui::ScrollView* drag = mDrag.Get())
        drag->SpringIntoBounds(true); // there are no scroll bars to update
    else if (ui::Panel* panel = mPanel.Get())
        panel->KeepInside(gameObject());
}

void MyUIGrid::MarkChanged(GameObject& item)
{
    // Labels are the only widgets with a redraw step headless: they lay their text out again.
    for (ui::Label* label : item.GetComponentsInChildren<ui::Label>(false))
        if (label->isActiveAndEnabled())
            label->MarkAsChanged();
}

void MyUIGrid::MarkAllChanged()
{
    for (Transform* child : transform().children())
        MarkChanged(child->gameObject());
}

int32_t MyUIGrid::SortByName(const GameObject& a, const GameObject& b)
{
    return a.name.compare(b.name);
}

void MyUIGrid::Start()
{
    if (!mInitDone)
        Init();
    // Must precede the call below, which would otherwise only defer itself.
    mStarted = true;
    Reposition(nullptr, true);
    SetEnabled(false);
}

void MyUIGrid::Update()
{
    if (mReposition)
        Reposition(nullptr, true);
    SetEnabled(false);
}

ZEV_REGISTER_TYPE(MyUIGrid)
    .Property("hideInactive", &MyUIGrid::hideInactive)
    .Property("space", &MyUIGrid::space)
    .Property("centerScale", &MyUIGrid::centerScale)
    .Property("startScale", &MyUIGrid::startScale)
    .Property("scaleRate", &MyUIGrid::scaleRate)
    .Property("posDelta", &MyUIGrid::posDelta);
} // namespace zev
