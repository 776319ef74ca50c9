#pragma once

#include "engine/base/handle.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
/// The blood bar over a battle unit: hidden after each bind, shown by each damage update, placed once per
/// update, hidden 0.8 s of real time after the last one (or when the unit moved away). Bind values: [total life
/// (64-bit), camp, current life (64-bit)]; update: [damage (int)]. A total life of 0 shows an empty bar.
class ZevHudBloodTitle final : public ZevHudTitleBase
{
public:
    static constexpr float HideAfter = 0.8f;

    Handle<ui::ProgressBar> blood;
    Handle<ui::Sprite> bloodSprite;
    std::string redCampBloodName = "ui_zd_jindutiao02";
    std::string blackCampBloodName = "ui_zd_jindutiao02";
    int64_t totalBlood = 0;
    int64_t currentBlood = 0;

    void Awake() override;
    [[nodiscard]] bool ZevisShouldHide(float time) override { return time > HideAfter; }
    void ZevDoBindValue(const Pars& pars) override;
    void ZevDoUpdateValue(const Pars& pars) override;

    /// current / total, 0 when either is 0 or below.
    [[nodiscard]] static float Ratio(int64_t current, int64_t total);

private:
    void TakeWidgets();
    void ShowRatio();
    bool taken = false;
};
} // namespace zev
