/*
 * Works out where a guide hint goes, by plain arithmetic on world-space boxes. GuideRange measures
 * the target, PlaceGuideArrow picks one of five placements from the box's size and the signs of
 * its centre, and GuideBubbleOffset gives a correction in the units that PlaceGuideArrow takes as
 * xOff and yOff. The origin counts as the screen's centre.
 */
#include "guide/guide_overlay_layout.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/widget.h"

#include <algorithm>

namespace zev
{
namespace
{
// Design units: PlaceGuideArrow multiplies them by s, while GuideBubbleOffset divides the overlap
// by the scale first and uses ScreenMargin as it is.
constexpr float TallAbove = 300;
constexpr float WideAbove = 500;
constexpr float ArrowGap = 20;
constexpr float SideGap = 30;
constexpr float BubbleAbove = 61;
constexpr float BubbleBeside = 135;
constexpr float ScreenMargin = 5;
} // namespace

GuideBounds GuideRange(const GameObject& obj)
{
    const std::vector<ui::Widget*> widgets = obj.GetComponentsInChildren<ui::Widget>(true);
    if (widgets.empty())
    {
        const Vector3 at = obj.transform().position();
        return {at, at};
    }
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto first = widgets.front()->worldCorners();
    // Seeded from a widget, not from zero, which would stretch the box to the origin.
    GuideBounds box{first[0], first[2]};
    for (const ui::Widget* widget : widgets)
    {
        const auto corners = widget->worldCorners();
        box.min.x = std::min(box.min.x, corners[0].x);
        box.min.y = std::min(box.min.y, corners[0].y);
        box.max.x = std::max(box.max.x, corners[2].x);
        box.max.y = std::max(box.max.y, corners[2].y);
    }
    return box;
}

float GuideBubbleOffset(float pos, float half, int32_t halfScreen, float scale)
{
    const auto edge = static_cast<float>(halfScreen);
    // With pos 600, half 100, edge 640 and scale 2 the result is -60 / 2 - 5 = -35, which is 70
    // pixels to the left. The right edge is tested first, so it decides for a bubble wider than
    // the screen. The scale must not be 0.
    if (pos + half > edge)
        return (edge - pos - half) / scale - ScreenMargin;
    if (pos - half < -edge)
        return (half - edge - pos) / scale + ScreenMargin;
    return 0;
}

GuidePlacement PlaceGuideArrow(const GuideBounds& target, float s, float xOff, float yOff)
{
    const Vector3 centre = (target.min + target.max) / 2;
    const float width = target.max.x - target.min.x;
    const float height = target.max.y - target.min.y;
    GuidePlacement out;
    // Tested first, since the tall cases below would also match. The limits are strict: at s 1 a
    // height of 300 is still short.
    if (height > TallAbove * s && width > WideAbove * s)
    {
        out.placementCase = 1;
        out.arrowAngle = 90;
        out.arrow = centre + Vector3{0, -ArrowGap, 0} * s;
        out.bubble = out.arrow + Vector3{0, BubbleAbove, 0} * s;
    }
    else if (height > TallAbove * s && centre.x < 0)
    {
        out.placementCase = 2;
        out.arrowAngle = 0;
        // The box is already in world units, so only the gaps are scaled. At s 1 a target 100 wide
        // centred at x -200 puts the arrow at -120 and the bubble at 15.
        out.arrow = centre + Vector3{width / 2, 0, 0} + Vector3{SideGap, 0, 0} * s;
        out.bubble = out.arrow + Vector3{BubbleBeside, yOff, 0} * s;
    }
    else if (height > TallAbove * s)
    {
        // Shifted down, not sideways as on the left.
        out.placementCase = 3;
        out.arrowAngle = 180;
        out.arrow = centre + Vector3{-width / 2, 0, 0} + Vector3{0, -ArrowGap, 0} * s;
        out.bubble = out.arrow + Vector3{-BubbleBeside, yOff, 0} * s;
    }
    else if (centre.y < 0)
    {
        out.placementCase = 4;
        out.arrowAngle = 90;
        out.arrow = centre + Vector3{0, height / 2, 0} + Vector3{0, ArrowGap, 0} * s;
        out.bubble = out.arrow + Vector3{xOff, BubbleAbove, 0} * s;
    }
    else
    {
        out.placementCase = 5;
        out.arrowAngle = 270;
        // A centre at exactly y 0 lands here. xOff moves only the bubble, so the arrow stays in
        // line with the target.
        out.arrow = centre + Vector3{0, -height / 2, 0} + Vector3{0, -ArrowGap, 0} * s;
        out.bubble = out.arrow + Vector3{xOff, -BubbleAbove, 0} * s;
    }
    return out;
}
} // namespace zev
