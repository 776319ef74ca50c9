#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class SkeletonPlayer;

/// The replay and reload operations windows use on a 2D skeleton: replay an animation from the
/// setup pose and its first frame with one call and learn when it completes; rebuild the skeleton
/// after its data was swapped. Lives beside the SkeletonPlayer on the same object. Main thread only.
class SkeletonReplay final : public Behaviour
{
public:
    /// The animation whose completion the pending finish callbacks wait for.
    std::string completeAnimName;

    /// The replay component of the player's object, added when missing.
    static SkeletonReplay& For(SkeletonPlayer& player);
    [[nodiscard]] SkeletonPlayer* player() const;

    /// Restarts `animationName` (empty: the player's current animation) on track 0 from the setup
    /// pose. onFinished runs once, when an animation named like completeAnimName at that moment
    /// completes on any track; only for a non-looping play with a name. trackIndex is unused:
    /// every caller plays on track 0.
    void playAnimation(bool loop, const std::string& animationName = {}, std::function<void()> onFinished = {},
                       int32_t trackIndex = 0);
    /// Drops the skeleton built from the data and builds it again from the player's current data.
    void reload();

    void Awake() override;

private:
    Handle<SkeletonPlayer> skeleton;
};
} // namespace zev
