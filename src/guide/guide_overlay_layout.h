#pragma once

#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
class GameObject;

/// The world-space box of the widgets below an object.
struct GuideBounds
{
    Vector3 min;
    Vector3 max;
};

/// Where the arrow and the bubble go beside a hinted target.
struct GuidePlacement
{
    int32_t placementCase = 0; ///< 1..5, the first rule that held
    float arrowAngle = 0;      ///< degrees about the screen axis
    Vector3 arrow;             ///< world position
    Vector3 bubble;            ///< world position
};

/// The box of every widget below obj, inactive ones included: the smallest bottom-left and the largest
/// top-right corner, with the z of the first widget's corners. An object without widgets gives a box of
/// size 0 at its own world position.
[[nodiscard]] GuideBounds GuideRange(const GameObject& obj);

/// A correction in design units that keeps a bubble of half extent `half` centred at `pos` inside the
/// screen half size `halfScreen` (pixels) with a margin of 5: 0 when it fits already.
[[nodiscard]] float GuideBubbleOffset(float pos, float half, int32_t halfScreen, float scale);

/// The arrow and bubble for a target box at UI scale s; xOff and yOff are the bubble's corrections in design
/// units. Tall targets get the arrow beside them, short ones above or below, always towards the screen centre.
[[nodiscard]] GuidePlacement PlaceGuideArrow(const GuideBounds& target, float scale, float xOff, float yOff);
} // namespace zev
