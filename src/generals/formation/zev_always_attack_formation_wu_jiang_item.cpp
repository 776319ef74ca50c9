/*
 * Adds the blood bar, the dead mark and the cover to the common row binding. The base runs first
 * in both methods, and the states set here come on top of it.
 */
#include "generals/formation/zev_always_attack_formation_wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"
#include "ui/widget_setters.h"

namespace zev
{
void ZevAlwaysAttackFormationWuJiangItem::Awake()
{
    ZevFormationBaseListItem::Awake();
    blood = At(gameObject(), &UISliderContainer::sliders, 0);
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        isDead = At(objects->pars, 4);
}

void ZevAlwaysAttackFormationWuJiangItem::ZevDoBindValue(const Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>>& val)
{
    ZevFormationBaseListItem::ZevDoBindValue(val);
    ui::Slider* bar = blood.Get();
    if (IsFiller(val))
    {
        // Rows get bound again with other data, so a filler must switch off what a general left
        // visible.
        if (bar)
            bar->gameObject().SetActive(false);
        SetActive(cover, false);
        SetActive(isDead, false);
        return;
    }
    // Relies on the filler check above: from here on the row must have an entry.
    const AlwaysAttackWuJiangEx& entry = *val->wuJiangEx;
    if (bar)
    {
        bar->gameObject().SetActive(true);
        const float ratio =
            entry.totalBlood > 0 ? static_cast<float>(entry.currentBlood) / static_cast<float>(entry.totalBlood) : 0.0f;
        // A dead general shows an empty bar even if blood is still recorded; a living one with 50
        // of 200 shows 0.25.
        bar->SetValue(entry.isDead ? 0.0f : ratio);
    }
    SetActive(isDead, entry.isDead);
    SetActive(cover, val->isLock || val->isSelected || entry.isDead);
}

ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiangItem);
} // namespace zev
