#pragma once

#include "engine/component.h"

#include <cstdint>

namespace zev
{
/// The water of a battle scene; templates carry it as "IWater" with its "mode". Headless, the mode
/// is only kept. Main thread only.
class IWater : public Behaviour
{
public:
    enum class WaterMode : int32_t
    {
        Simple = 0,
        Reflective = 1,
        Refractive = 2,
    };

    WaterMode mode = WaterMode::Simple;
};
} // namespace zev
