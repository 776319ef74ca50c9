#pragma once

#include "engine/component.h"
#include "engine/ui/animation_curve.h"

namespace zev
{
/// Carries the template-set curve of a unit's teleport movement, which evaluates it at 100 × the
/// seconds since the movement began. An unset curve has no keys and reads 0 everywhere.
class AnimationEdit final : public Behaviour
{
public:
    ui::AnimationCurve aniCurve;
};
} // namespace zev
