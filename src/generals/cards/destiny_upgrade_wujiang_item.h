#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
/// A general a destiny needs for its next level: the stars needed, the head (grey while short), frame and
/// talent mark.
class DestinyUpgradeWujiangItem final : public Behaviour
{
public:
    static constexpr std::size_t MaxStars = 7;

    std::array<Handle<ui::Sprite>, MaxStars> stars;
    Handle<ui::Sprite> head, frame, talent;

    void Awake() override;
    void ZevBindValue(const Text& wuJiangName, int32_t needStar);
};
} // namespace zev
