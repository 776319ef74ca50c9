#include "generals/formation/zev_always_attack_formation_wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"

namespace zev
{
namespace
{

void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

Handle<ui::Slider> FirstSlider(GameObject& object)
{
    const auto* sliders = object.GetComponent<UISliderContainer>();
    return sliders ? At(sliders->sliders, 0) : Handle<ui::Slider>();
}

template <class T> bool IsFiller(const Ref<FormationWuJiangExt<T>>& val)
{
    return !val || !val->wuJiangEx || !val->wuJiangEx->wuJiang || val->wuJiangEx->wuJiang->name.IsNullOrEmpty();
}
} // namespace

void ZevAlwaysAttackFormationWuJiangItem::Awake()
{
    ZevFormationBaseListItem::Awake();
    blood = FirstSlider(gameObject());
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        isDead = At(objects->pars, 4);
}

void ZevAlwaysAttackFormationWuJiangItem::ZevDoBindValue(const Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>>& val)
{
    ZevFormationBaseListItem::ZevDoBindValue(val);
    ui::Slider* bar = blood.Get();
    if (IsFiller(val))
    {
        if (bar)
            bar->gameObject().SetActive(false);
        Shown(cover, false);
        Shown(isDead, false);
        return;
    }
    const AlwaysAttackWuJiangEx& entry = *val->wuJiangEx;
    if (bar)
    {
        bar->gameObject().SetActive(true);
        const float ratio =
            entry.totalBlood > 0 ? static_cast<float>(entry.currentBlood) / static_cast<float>(entry.totalBlood) : 0.0f;
        bar->SetValue(entry.isDead ? 0.0f : ratio);
    }
    Shown(isDead, entry.isDead);
    Shown(cover, val->isLock || val->isSelected || entry.isDead);
}

ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiangItem);
} // namespace zev
