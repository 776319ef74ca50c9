#pragma once

#include "battle/stage/fx_manager.h"
#include "core/anim/frame_timing.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <string_view>

namespace zev
{
class StageUnit;

/// Stretches its effect instance between two battle units: at most ten times a second of real time, while both
/// live and stand apart, the instance stands on from's ground point raised by height, looks towards to and is
/// scaled (3, 1, distance). A dead unit at either end freezes the last pose. Main thread only.
class FXConnector final : public Behaviour
{
public:
    static constexpr float MoveInterval = 0.1f;

    Handle<Component> from; ///< the unit components at the two ends
    Handle<Component> to;
    float height = 0;
    LocalUtils::EveryDeltaTime edt{MoveInterval};

    /// Plays fxName as a world effect at from's ground point with haltCondition as its halt test, and gives it a
    /// connector (the one it has, else a new one); null when the effect is missing.
    static FXConnector* Connect(std::string_view fxName, StageUnit* from, StageUnit* to, float height,
                                FXManager::HaltTest haltCondition);

    void Update() override;
};
} // namespace zev
