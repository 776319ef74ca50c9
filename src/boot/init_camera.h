#pragma once

#include "engine/component.h"

namespace zev
{
/// Fits the orthographic UI camera on its object to the screen when it starts: half the screen height in pixels
/// (integer division), so that one unit is one pixel, with orthographic transparency sorting.
class InitCamera final : public Behaviour
{
public:
    void Start() override;
};

/// In a scene without the boot chain, creates the class finder "codeHelper" when it wakes.
class InitCode final : public Behaviour
{
public:
    void Awake() override;
};
} // namespace zev
