/*
 * Fills the blood bars, dead marks and covers on the slots and rows of the two mode formation
 * screens. Awake fetches the widgets from the template's containers by position, and binding then
 * sets them from the general's record; a widget that was not found is skipped. Spare places in a
 * list hold records made by Filler, which IsFiller recognises at binding by the empty name. Each
 * binding path sets hidden parts as well as shown ones, so nothing stays visible from an earlier
 * value.
 */
#include "generals/formation/mode_formation_rows.h"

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
// An index past the end gives an empty value instead of an out-of-bounds read: with four objects
// in the container, index 4 yields an unset handle.
template <class H> H At(const std::vector<H>& list, size_t i)
{
    return i < list.size() ? list[i] : H();
}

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

// Reuses the component when the row already carries one, so asking twice for the same row does not
// stack a second item on it.
template <class Item> Component& Ensure(GameObject& row)
{
    if (Item* item = row.GetComponent<Item>())
        return *item;
    return row.AddComponent<Item>();
}

// The inner records are created too, so code that reads wuJiangEx->wuJiang->name needs no null
// check for a spare row. The name is left unset, which is what IsFiller tests.
template <class T> Ref<FormationWuJiangExt<T>> Filler()
{
    auto filler = MakeRef<FormationWuJiangExt<T>>();
    filler->wuJiangEx = MakeRef<T>();
    filler->wuJiangEx->wuJiang = MakeRef<WuJiangBase>();
    filler->isLock = true;
    return filler;
}

template <class T> bool IsFiller(const Ref<FormationWuJiangExt<T>>& val)
{
    return !val || !val->wuJiangEx || !val->wuJiangEx->wuJiang || val->wuJiangEx->wuJiang->name.IsNullOrEmpty();
}
} // namespace

void ZevAlwaysAttackFormationWuJiang::Awake()
{
    ZevFormationBaseWuJiang::Awake();
    blood = FirstSlider(gameObject());
}

void ZevAlwaysAttackFormationWuJiang::ZevBindValue(const Ref<AlwaysAttackWuJiangEx>& data, ClickAction onClickEvent)
{
    ZevFormationBaseWuJiang::ZevBindValue(data, std::move(onClickEvent));
    ui::Slider* bar = blood.Get();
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
    // Casting before the division keeps the fraction: 300 of 1200 shows 0.25. Current blood at or
    // above the total shows exactly 1.
    if (data->totalBlood > 0)
        shown = data->currentBlood < data->totalBlood
                    ? static_cast<float>(data->currentBlood) / static_cast<float>(data->totalBlood)
                    : 1.0f;
    bar->SetValue(shown);
    UIDelegate::Call(UIDelegate::MarkChanged, Handle<GameObject>(bar->gameObject()));
}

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
    // This must come before the reference to wuJiangEx below, since a null value or record also
    // counts as a filler.
    if (IsFiller(val))
    {
        if (bar)
            bar->gameObject().SetActive(false);
        // Fillers have isLock set, so the cover rule at the end would cover them; returning early
        // keeps them uncovered.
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
        // A dead general shows an empty bar whatever blood its record still states.
        bar->SetValue(entry.isDead ? 0.0f : ratio);
    }
    Shown(isDead, entry.isDead);
    Shown(cover, val->isLock || val->isSelected || entry.isDead);
}

void ZevTongTianFormationWuJiangItem::Awake()
{
    ZevFormationBaseListItem::Awake();
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
    {
        // The tower template orders its objects differently: the dead mark is at 3 and the lock at
        // 4, where the always-attack row has its dead mark.
        isDead = At(objects->pars, 3);
        lockObj = At(objects->pars, 4);
    }
}

void ZevTongTianFormationWuJiangItem::ZevDoBindValue(const Ref<FormationWuJiangExt<TongTianWuJiangEx>>& val)
{
    ZevFormationBaseListItem::ZevDoBindValue(val);
    if (IsFiller(val))
    {
        Shown(cover, false);
        Shown(isDead, false);
        return;
    }
    Shown(isDead, val->wuJiangEx->isDead);
    Shown(cover, val->isLock || val->isSelected || val->wuJiangEx->isDead);
}

Component& ZevAlwaysAttackFormationWuJiangList::EnsureItem(GameObject& row)
{
    return Ensure<ZevAlwaysAttackFormationWuJiangItem>(row);
}

Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>> ZevAlwaysAttackFormationWuJiangList::CreateEmptyItem()
{
    return Filler<AlwaysAttackWuJiangEx>();
}

Component& ZevTongTianFormationWuJiangList::EnsureItem(GameObject& row)
{
    return Ensure<ZevTongTianFormationWuJiangItem>(row);
}

Ref<FormationWuJiangExt<TongTianWuJiangEx>> ZevTongTianFormationWuJiangList::CreateEmptyItem()
{
    return Filler<TongTianWuJiangEx>();
}

ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiang);
ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiang);
ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiangItem);
ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiangItem);
ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiangList);
ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiangList);
} // namespace zev
