/*
 * Binds a convoy record to one slot and switches the slot between locked, idle and under way.
 * ZevBindValue first ends what the previous bind left running, then tests the record in a fixed
 * order: null, locked, started, not started. A started slot hands over to the ShowTime routine,
 * which reads currentItem afresh on each pass and so follows both a rebind and changes made to the
 * record elsewhere. Clicks go through OnClickEvent, which passes currentItem to the callback of
 * the latest bind.
 */
#include "nationwar/escort/zev_hu_bao_item_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/escort/escort_widgets.h"
#include "protocol/messages/nation_war_escort.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
namespace
{
constexpr const char* SlotAtlas = "atlas_hdlt";
constexpr const char* EmptySlotSprite = "ui_gjhb_huawen1";

template <class W> GameObject* ObjectOf(const Handle<W>& widget)
{
    W* w = widget.Get();
    return w ? &w->gameObject() : nullptr;
}

void BindSlotSprite(const Handle<ui::Sprite>& sprite, const Text& name)
{
    if (ui::Sprite* s = sprite.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text(SlotAtlas), name, true);
}

void Stop(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* f = fx.Get())
        f->Stop();
}

using escort_widgets::Locked;
using escort_widgets::SetActive;
} // namespace

void ZevHuBaoItemProp::Awake()
{
    const GameObject& o = gameObject();
    time = At(o, &UILabelContainer::labels, 0);
    icon = At(o, &UISpriteContainer::sprites, 1);
    vipLevel = At(o, &UILabelContainer::labels, 1);
    back = At(o, &ObjectListContainer::pars, 0);
    onClick = At(o, &OnClickContainer::onClickWrappers, 0);
    addFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    uiFx = At(o, &UI3DFxContainer::ui3dFx, 1);
}

void ZevHuBaoItemProp::ZevBindValue(const Ref<ZevHuBaoItem>& item, ClickEvent clickEvent)
{
    if (OnClickWrapper* click = onClick.Get())
    {
        // The closure holds a bare this, so WhileAlive ties it to the component's life.
        click->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnClickEvent(Variant(sender)); });
    }
    onHuBaoZevClick = std::move(clickEvent);
    currentItem = item;
    // Both effects stop before the new state is known, because the rebind may leave the state that
    // started them; only ShowTime starts uiFx again.
    Stop(uiFx);
    Stop(addFx);
    // Only a slot under way counts down; a rebind into another state ends the old countdown.
    StopRoutine(TimeRoutine);
    // A null record leaves labels and picture as they were, with nothing running; a click then
    // passes null to the callback.
    if (!item)
        return;
    // Tested ahead of status, so a locked slot shows its VIP requirement and starts no countdown,
    // whatever its status says.
    if (Locked(*item))
    {
        SetActive(ObjectOf(time), false);
        SetActive(ObjectOf(vipLevel), true);
        BindSlotSprite(icon, Text(EmptySlotSprite));
        PlayFxOnce(addFx.Get());
        SetText(vipLevel, kit::LocFormat("hubaovip", FormatArg(item->vipLevel)));
        return;
    }
    SetActive(ObjectOf(vipLevel), false);
    // Every status but NotStart lands here: with leaveTime 0 the routine shows the done text on
    // its first pass.
    if (item->status != static_cast<int32_t>(ZevEHuBaoStatus::NotStart))
    {
        SetActive(ObjectOf(time), true);
        SetActive(back, true);
        BindSlotSprite(icon, ResTableFullNameWrapper::GetItem(Text(ZevHuBaoTbl::HuBao_tbl),
                                                              ZevHuBaoTbl::GetKey(item->type, item->grade),
                                                              Text(ZevHuBaoTbl::HuBao_icon)));
        // A named start replaces the slot's running countdown: one per slot however often it is bound.
        if (gameObject().activeInHierarchy())
            StartRoutine(TimeRoutine, ShowTime(Handle<ZevHuBaoItemProp>(*this)));
        return;
    }
    SetActive(ObjectOf(time), false);
    SetActive(back, false);
    BindSlotSprite(icon, Text(EmptySlotSprite));
    PlayFxOnce(addFx.Get());
}

void ZevHuBaoItemProp::OnClickEvent(const Variant&)
{
    if (onHuBaoZevClick)
        onHuBaoZevClick(currentItem);
}

Routine ZevHuBaoItemProp::ShowTime(Handle<ZevHuBaoItemProp> self)
{
    // The handle is tested again after each wait, since the component can be destroyed during that
    // second.
    while (self)
    {
        const Ref<ZevHuBaoItem> item = self->currentItem;
        if (!item)
            co_return;
        // Zero and below both count as arrived; at 1 the label still shows a countdown and the
        // loop waits once more. Nothing here lowers leaveTime.
        if (item->leaveTime <= 0)
        {
            SetText(self->time, kit::Loc("hubaodone"));
            PlayFxOnce(self->uiFx.Get());
            co_return;
        }
        SetText(self->time, mainZevUIManager::CountdownText(item->leaveTime));
        co_await WaitSeconds(1.0f);
    }
}

ZEV_REGISTER_TYPE(ZevHuBaoItemProp);
} // namespace zev
