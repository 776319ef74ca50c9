#pragma once

#include "core/singleton.h"

#include <cstdint>

namespace zev
{
/// Screen scaling against the design size: the long side is the width, the short side the height,
/// whatever the orientation. The start-up makes the object "ScaleManager", sets 1280 × 720 and
/// calls Init. Reads the toolkit's screen size. Main thread only.
class ScaleManager final : public SingletonBehaviour<ScaleManager>
{
public:
    float scale = 1;
    float DesignWidth = 1280;
    float DesignHeight = 720;

    [[nodiscard]] static int32_t width();
    [[nodiscard]] static int32_t height();
    [[nodiscard]] float XRate() const;
    [[nodiscard]] float YRate() const;
    /// scale = min(width / DesignWidth, height / DesignHeight).
    void Init();
    [[nodiscard]] float Scale() const { return scale; }
    /// The instance's scale, 1 without one.
    [[nodiscard]] static float CurrentScale()
    {
        const ScaleManager* manager = instance();
        return manager ? manager->Scale() : 1.0f;
    }
    /// 1 for screens narrower than the design, else aspect / design aspect.
    [[nodiscard]] float CamFieldOfViewScall() const;
    /// 1 for screens at least as wide as the design, else aspect / design aspect.
    [[nodiscard]] float CaculateLessScaleOfDesignFieldOfView() const;
    /// width / DesignWidth, computed once per Engine.
    [[nodiscard]] float XOffset() const;

private:
    static void ResetStatics() { _xOffset = 0; }
    inline static float _xOffset = 0;
    inline static StaticReset offsetReset{&ScaleManager::ResetStatics};
};
} // namespace zev
