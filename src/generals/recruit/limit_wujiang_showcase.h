#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/routine.h"

#include <memory>

namespace zev
{
class DetailAnimator;
class GameObject;
class World;

/// The limited-general page's 3D showcase: its camera and the featured general's idle cycle.
namespace LimitShowcase
{
/// "cfwLimitWuJiangCam": depth-only clear over the Body, Default and Weapon layers, a 30° perspective
/// view, and drags on the Default layer reach the model.
GameObject& CreateCamera(World& world);

/// The non-empty action cells 4 to 6 of the general's "startAni" row, in order.
[[nodiscard]] List<Text> Actions(const Text& wuJiangName);

/// Binds action i to id i and idles on 0; with more than one action, every 3 s once the clip has run
/// through, an even draw of the general generator plays action 1 once (then 2, with three) before
/// idling again. Ends when the model is gone or hidden.
Routine DoAni(std::shared_ptr<DetailAnimator> model, List<Text> actions);
} // namespace LimitShowcase
} // namespace zev
