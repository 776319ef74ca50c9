#pragma once

#include "engine/base/handle.h"
#include "ui/hud/zev_hud_text_item_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A talking character's speech bubble: only the text shows (the name label stays empty), the background is
/// the text's height + 30 high, it grows in over 0.5 s, stays at its anchor and is gone after 3 s.
/// Values: [speaker's name, text].
class ZevSayDialoghudText final : public ZevHudTextItemBase
{
public:
    static constexpr float GrowTime = 0.5f;
    static constexpr float LifeTime = 3;

    Handle<ui::Sprite> background;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> text;

    void Awake() override;
    void ZevDoUpdateOthers(float time, float totalTime) override;
    [[nodiscard]] Vector3 ZevDoCalcOffset(float, float) override { return {}; }
    [[nodiscard]] bool ZevisShouldHide(float time, float) override { return time >= LifeTime; }
    void ZevDoShow(const Pars& pars) override;
    /// Still once grown to its full scale and until its end.
    [[nodiscard]] std::optional<Vector3> ZevStillOffset(float time, float) const override
    {
        return time > GrowTime && time < LifeTime && IsGrown() ? std::optional<Vector3>(Vector3{}) : std::nullopt;
    }

    /// The bubble's scale at time: 2·time clamped to 0.02..1, snapped to 1 within 0.01.
    [[nodiscard]] static float ScaleAt(float time);

private:
    [[nodiscard]] bool IsGrown() const { return scale == 1; }
    void TakeWidgets();
    bool taken = false;
    float scale = 1; // as last set by the growth
};
} // namespace zev
