#pragma once

#include "battle/view/hud/fight_hud_info.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/color.h"
#include "ui/hud/zev_hud_text_item_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
/// A colour cell of table "skill_buff_res": three pairs of characters, each 16 × first + second, where 0-9 count
/// 0-9, a-f 10-15, A-Z 10-35 and anything else 0; channels over 255 are clamped to 1, alpha 1. A cell shorter
/// than six characters gives white and a log line.
[[nodiscard]] ui::Color DecodeHudColour(const Text& cell);

/// A floating combat number or word, from the ten values FightHUDInfo builds (it reads the kind, the flight
/// path, the value and the direction). Critical hits show only `crit`, every other kind only `tip`.
class ZevHudDecreaseBloodText final : public ZevHudTextItemBase
{
public:
    Handle<ui::Label> tip;
    Handle<ui::Label> crit;
    FlyType flyType = FlyType::flyUp;
    bool withScale = false;
    FightHUDInfoType infoType = FightHUDInfoType::Hit;
    float maxScale = 1.2f;
    float minScale = 0.5f;
    float scalar = 1;

    void Awake() override;
    void ZevDoUpdateOthers(float time, float totalTime) override;
    [[nodiscard]] Vector3 ZevDoCalcOffset(float time, float totalTime) override;
    [[nodiscard]] bool ZevisShouldHide(float time, float totalTime) override { return time > totalTime; }
    void ZevDoShow(const Pars& pars) override;

    [[nodiscard]] int32_t ZevSign() const { return flyType == FlyType::flyDownLeft ? -1 : 1; }
    [[nodiscard]] static float ZevGetUpPos(float t, float total);
    /// Where a text of the flight path stands at time of totalTime.
    [[nodiscard]] static Vector3 OffsetOf(FlyType fly, float time, float totalTime);

private:
    void TakeWidgets();
    bool taken = false;
};
} // namespace zev
