/*
 * Runs one slot cell: it passes clicks on with the slot's index and item, and plays two effects
 * while the slot is selected. Awake wires the click once, and the callback reads the members at
 * click time, so ZevBindValue can change them without rewiring. ZevCheckValue compares with the
 * bound index and so belongs after the bind.
 */
#include "modes/challenge/bagua/zev_ba_gua_yin_yang_prop.h"

#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

namespace
{
void PlayFx(const Handle<UI3DFX>& fx, bool on)
{
    if (UI3DFX* f = fx.Get())
        on ? f->Play() : f->Stop();
}

// A missing effect counts as not playing.
bool Playing(const Handle<UI3DFX>& fx)
{
    const UI3DFX* f = fx.Get();
    return f && f->isPlaying;
}
} // namespace

void ZevBaGuaYinYangProp::Awake()
{
    const GameObject& o = gameObject();
    click = At(o, &OnClickContainer::onClickWrappers, 0);
    firstFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    secondFx = At(o, &UI3DFxContainer::ui3dFx, 1);
    if (OnClickWrapper* wrapper = click.Get())
    {
        wrapper->onClick = WhileAlive(*this,
                                      [this](Handle<GameObject>)
                                      {
                                          // Before the first bind the event is empty and a click
                                          // does nothing.
                                          if (onClickEvent)
                                              onClickEvent(index, opp);
                                      });
    }
}

void ZevBaGuaYinYangProp::ZevBindValue(int32_t index_, const Ref<ZevBaGuaItem>& opp_, ClickEvent onClickEvent_)
{
    index = index_;
    opp = opp_;
    onClickEvent = std::move(onClickEvent_);
}

// Bound to index 8, a check with 8 starts the effects and disables the button, while a check with
// 0 stops them and enables it.
void ZevBaGuaYinYangProp::ZevCheckValue(int32_t checkIndex)
{
    const bool selected = checkIndex == index;
    if (selected)
    {
        // Effects already running are left alone, so repeated checks of the selected slot do not
        // restart them.
        if (!Playing(firstFx) && !Playing(secondFx))
        {
            PlayFx(firstFx, true);
            PlayFx(secondFx, true);
        }
    }
    else
    {
        PlayFx(firstFx, false);
        PlayFx(secondFx, false);
    }
    ZevButtonHelper::ZevSetButtonEnabled(&gameObject(), !selected);
}

ZEV_REGISTER_TYPE(ZevBaGuaYinYangProp);
} // namespace zev
