/*
 * Runs one array slot: a click reports the bound id and array, and the selected slot plays its
 * effect with its button disabled. Awake finds the widgets, ZevBindValue stores the data and wires
 * the click, and ZevCheckValue then compares the selected id with the bound one.
 */
#include "modes/challenge/bazhentu/ba_zhen_tu_prop.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/rewards.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <vector>

namespace zev
{
void BaZhenTuProp::Awake()
{
    onClick = At(gameObject(), &OnClickContainer::onClickWrappers, 0);
    selectedfx = At(gameObject(), &UI3DFxContainer::ui3dFx, 0);
}

void BaZhenTuProp::ZevBindValue(int32_t arrayId, const Ref<ZevBaZhenTuArray>& value, Click click)
{
    key = arrayId;
    array = value;
    onSelect = std::move(click);
    if (OnClickWrapper* wrapper = onClick.Get())
    {
        // The callback reads key, array and onSelect when clicked, so it reports the latest bind.
        wrapper->onClick = WhileAlive(*this,
                                      [this](Handle<GameObject>)
                                      {
                                          if (onSelect)
                                              onSelect(key, array);
                                      });
    }
}

// The effect is started only if it is not playing, so checking the same selection twice does not
// restart it. An unbound slot has key 0 and would match a check for 0.
void BaZhenTuProp::ZevCheckValue(int32_t selectedKey)
{
    const bool selected = selectedKey == key;
    if (UI3DFX* fx = selectedfx.Get())
    {
        if (selected && !fx->isPlaying)
            fx->Play();
        else if (!selected)
            fx->Stop();
    }
    if (OnClickWrapper* wrapper = onClick.Get())
        ZevButtonHelper::ZevSetButtonEnabled(&wrapper->gameObject(), !selected);
}

ZEV_REGISTER_TYPE(BaZhenTuProp);
} // namespace zev
