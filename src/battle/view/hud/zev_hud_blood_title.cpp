/*
 * Turns a unit's life and the damage it takes into the fill of its blood bar. A bind stores total
 * and current life and picks the fill sprite by camp; each update subtracts damage and redraws
 * from the stored values.
 */
#include "battle/view/hud/zev_hud_blood_title.h"

#include "battle/stage/level_mode.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "ui/template_containers.h"

namespace zev
{
float ZevHudBloodTitle::Ratio(int64_t current, int64_t total)
{
    // Covers a zero total, which must not be divided by, and life driven below zero. There is no
    // upper limit here.
    if (total <= 0 || current <= 0)
        return 0;
    return static_cast<float>(current) / static_cast<float>(total);
}

void ZevHudBloodTitle::Awake()
{
    followTarget = false;
    updateFrameCount = 2;
    TakeWidgets();
}

void ZevHudBloodTitle::TakeWidgets()
{
    // Also on a bind before the first wake: a title made under a hidden holder has not woken yet.
    if (taken)
        return;
    // Set before the lookup, so a missing container is not searched for again; its handle stays
    // empty and is skipped.
    taken = true;
    if (const auto* sprites = GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        bloodSprite = sprites->sprites[0];
    if (const auto* sliders = GetComponent<UISliderContainer>(); sliders && !sliders->sliders.empty())
        if (ui::Slider* bar = sliders->sliders[0].Get())
            blood = Handle<ui::ProgressBar>(*bar);
}

void ZevHudBloodTitle::ShowRatio()
{
    if (ui::ProgressBar* bar = blood.Get())
        bar->SetValue(Ratio(currentBlood, totalBlood));
}

void ZevHudBloodTitle::ZevDoBindValue(const Pars& pars)
{
    TakeWidgets();
    if (pars.Count() < 3)
        return;
    totalBlood = pars[0].AsInt64();
    currentBlood = pars[2].AsInt64();
    ShowRatio();
    const bool black = pars[1].AsInt() == static_cast<int32_t>(CampType::Black);
    if (ui::Sprite* fill = bloodSprite.Get())
        fill->spriteName = black ? blackCampBloodName : redCampBloodName;
}

void ZevHudBloodTitle::ZevDoUpdateValue(const Pars& pars)
{
    TakeWidgets();
    if (pars.Count() < 1)
        return;
    // Not clamped: 100 life less 150 is kept as -50.
    currentBlood -= pars[0].AsInt64();
    ShowRatio();
}

ZEV_REGISTER_TYPE(ZevHudBloodTitle);
} // namespace zev
