#pragma once

#include "engine/component.h"

#include <cstdint>

namespace zev
{
enum class StretchType : int32_t
{
    stretch_all = 0,
    stretch_horz = 1,
    stretch_vert = 2,
    Stretch_sameScale = 3,
};

/// Stretches its object (usually a background) to the screen's aspect when it starts.
class MyUIStretch : public Behaviour
{
public:
    StretchType stretchType = StretchType::stretch_all;

    void Start() override;
};
} // namespace zev
