/*
 * Extends the common slot binding with a blood bar, which Awake looks up and each binding hides or
 * fills.
 */
#include "generals/formation/zev_always_attack_formation_wu_jiang.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"

namespace zev
{
void ZevAlwaysAttackFormationWuJiang::Awake()
{
    ZevFormationBaseWuJiang::Awake();
    blood = At(gameObject(), &UISliderContainer::sliders, 0);
}

void ZevAlwaysAttackFormationWuJiang::ZevBindValue(const Ref<AlwaysAttackWuJiangEx>& data, ClickAction onClickEvent)
{
    ZevFormationBaseWuJiang::ZevBindValue(data, std::move(onClickEvent));
    ui::Slider* bar = blood.Get();
    // The base has bound the slot by now, so a template without a slider still works, just without
    // a bar.
    if (!bar)
        return;
    if (!data || !data->wuJiang)
    {
        bar->gameObject().SetActive(false);
        return;
    }
    bar->gameObject().SetActive(true);
    // A total of 0 would divide by zero: such a bar shows empty.
    float shown = 0.0f;
    // 30 of 120 blood gives 0.25; current blood at or above the total is capped at 1.
    if (data->totalBlood > 0)
        shown = data->currentBlood < data->totalBlood
                    ? static_cast<float>(data->currentBlood) / static_cast<float>(data->totalBlood)
                    : 1.0f;
    bar->SetValue(shown);
    // Comes after SetValue, so the bar is reported as changed with its new value in place.
    UIDelegate::Call(UIDelegate::MarkChanged, Handle<GameObject>(bar->gameObject()));
}

ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiang);
} // namespace zev
