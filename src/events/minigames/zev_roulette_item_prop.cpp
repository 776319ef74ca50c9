/*
 * Drives the highlight of a roulette cell on top of the base cell's item display. The running
 * light moves through ZevUpdateValue, while Select and Clear set the lasting isSelected state that
 * the other methods consult.
 */
#include "events/minigames/zev_roulette_item_prop.h"

#include "engine/type_registry.h"
#include "events/minigames/roulette_steps.h"
#include "protocol/messages/carnival.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace events;

void ZevRouletteItemProp::Awake()
{
    // The override replaces the base's Awake, so it has to be called explicitly.
    MinigameItemCell::Awake();
    if (const auto* objects = gameObject().GetComponent<ObjectListContainer>())
        selectedObj = At(objects->pars, 1);
}

void ZevRouletteItemProp::ZevBindValue(const Ref<ZevRouletteItem>& val)
{
    item = val;
    // Binding null hides the highlight but leaves isSelected set.
    SetActive(selectedObj, val && isSelected);
    if (val)
        ShowItem(val->itemName, val->count);
    else
        ShowEmpty();
}

void ZevRouletteItemProp::ZevUpdateValue(int32_t index)
{
    SetActive(selectedObj, (item && item->id == index) || isSelected);
}

void ZevRouletteItemProp::Select()
{
    isSelected = true;
    SetActive(selectedObj, true);
    if (UI3DFX* glow = fx.Get())
        glow->Play();
}

void ZevRouletteItemProp::Clear()
{
    isSelected = false;
    SetActive(selectedObj, false);
}

ZEV_REGISTER_TYPE(ZevRouletteItemProp).Base<ZevItemBase>();
} // namespace zev
