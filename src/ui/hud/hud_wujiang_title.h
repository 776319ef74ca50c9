#pragma once

#include "engine/base/handle.h"
#include "ui/hud/zev_hud_title_base.h"

#include <vector>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
}

/// A general's name bar: name, level and up to five stars. It is placed once after each bind or update
/// and does not follow its target. Values: [name (text), level (integer), stars (integer)].
class HudWuJiangTitle final : public ZevHudTitleBase
{
public:
    static constexpr int32_t MaxStars = 5;

    Handle<ui::Label> playerName;
    Handle<ui::Label> level;
    std::vector<Handle<GameObject>> stars;

    void Awake() override;
    [[nodiscard]] bool ZevisShouldUpdate() override { return false; }
    void ZevDoBindValue(const Pars& pars) override;

private:
    void TakeWidgets();
    bool taken = false;
};
} // namespace zev
