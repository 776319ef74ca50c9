/*
 * Derives scale factors by comparing the current screen with the design size. The rates and aspect
 * factors are worked out on each call, whereas Init stores the scale and XOffset keeps its first
 * result, so a later change of screen size reaches those two only through another Init or a reset.
 */
#include "ui/scale_manager.h"

#include "engine/type_registry.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace zev
{
namespace
{
std::pair<int32_t, int32_t> ScreenSize()
{
    const ui::UiSystem* system = ui::UiSystem::Current();
    // Without a toolkit the default design size stands in, which makes both rates 1.
    return system ? std::pair{system->screenWidth(), system->screenHeight()} : std::pair{1280, 720};
}
} // namespace

int32_t ScaleManager::width()
{
    const auto [w, h] = ScreenSize();
    return std::max(w, h);
}

int32_t ScaleManager::height()
{
    const auto [w, h] = ScreenSize();
    return std::min(w, h);
}

float ScaleManager::XRate() const
{
    return static_cast<float>(width()) / DesignWidth;
}
float ScaleManager::YRate() const
{
    return static_cast<float>(height()) / DesignHeight;
}

void ScaleManager::Init()
{
    // The smaller rate lets the whole design fit on both axes.
    scale = std::min(XRate(), YRate());
}

float ScaleManager::CamFieldOfViewScall() const
{
    const float aspect = static_cast<float>(width()) / static_cast<float>(height());
    const float design = DesignWidth / DesignHeight;
    return aspect < design ? 1.0f : aspect / design;
}

float ScaleManager::CaculateLessScaleOfDesignFieldOfView() const
{
    const float aspect = static_cast<float>(width()) / static_cast<float>(height());
    const float design = DesignWidth / DesignHeight;
    // Mirrors CamFieldOfViewScall: for a given screen at most one of the two differs from 1.
    return aspect >= design ? 1.0f : aspect / design;
}

float ScaleManager::XOffset() const
{
    // Zero means not computed yet; ResetStatics restores it.
    if (_xOffset > 0)
        return _xOffset;
    offsetReset.Arm();
    _xOffset = static_cast<float>(width()) / DesignWidth;
    return _xOffset;
}

ZEV_REGISTER_TYPE(ScaleManager)
    .Property("DesignWidth", &ScaleManager::DesignWidth)
    .Property("DesignHeight", &ScaleManager::DesignHeight);
} // namespace zev
