/*
 * Draws one barrier marker and forwards its clicks. ZevBindConfigValue comes first: it places the
 * marker, paints it in colour and stores the click action. ZevBindStatusValue then greys a passed
 * barrier or starts the effect of an open one, and hooks up the click. The stored barrier and
 * status are what a click hands to the action.
 */
#include "nationwar/conquest/zev_conquer_barrier_list_item.h"

#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <exception>
#include <string>
#include <utility>

namespace zev
{
namespace
{
// The two atlases need matching sprite names, because switching between them changes the atlas and
// keeps the name.
constexpr const char* HeadAtlas = "atlas_head";
constexpr const char* GrayAtlas = "atlas_headGray";

/// The guardian's head sprite of a barrier: its actor key from the barrier table, then the actor's head.
Text HeadOf(int32_t barrierId)
{
    const Text icon =
        ResTableFullNameWrapper::GetItem(Text("ConquerPve_barrier"), Text(std::to_string(barrierId)), Text("Icon"));
    return ResTableFullNameWrapper::GetItem(Text("actor"), icon, Text("headFullName"));
}

/// Rebinds a sprite to another atlas under the sprite name it shows.
void Reatlas(const Handle<ui::Sprite>& sprite, const char* atlas)
{
    // Hands over a copy of the name, so the bind can rewrite the sprite's own field without
    // disturbing its argument.
    if (ui::Sprite* s = sprite.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text(atlas), Text(s->spriteName), false);
}

// Empty, non-numeric or out-of-range text gives 0 instead of an exception. std::stoi stops at the
// first character that does not fit, so "12.5" gives 12.
int32_t ToInt(const Text& text)
{
    try
    {
        return text.IsNullOrEmpty() ? 0 : std::stoi(text.str());
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

} // namespace

void ZevConquerBarrierListItem::Awake()
{
    GameObject& o = gameObject();
    barrierIcon = services::SpriteAt(o, 0);
    frame = services::SpriteAt(o, 1);
    dizuo = services::SpriteAt(o, 2);
    sanjiao = services::SpriteAt(o, 3);
    barrierName = services::LabelAt(o, 0);
    if (OnClickWrapper* w = o.GetComponent<OnClickWrapper>())
        clickWrapper = Handle<OnClickWrapper>(*w);
    if (UI3DFX* effect = o.GetComponent<UI3DFX>())
        fx = Handle<UI3DFX>(*effect);
}

// Stores the action and barrier even when the barrier is null, but then leaves the widgets and
// position alone.
void ZevConquerBarrierListItem::ZevBindConfigValue(const Ref<ZevBarrier>& value, ClickAction action)
{
    clickAction = std::move(action);
    barrier = value;
    if (!barrier)
        return;
    SetText(barrierName, Text(Format("{0}", {FormatArg(barrier->name)})));
    ZevAtlasHelper::ZevBindSprite(dizuo.Get(), Text(HeadAtlas), Text("ui_zlzy_dizuo1"), false);
    const Text key(std::to_string(barrier->id));
    // Table cells of "-120" and "45" put the marker at (-120, 45, 0) relative to its parent.
    const int32_t x = ToInt(ResTableFullNameWrapper::GetItem(Text("ConquerPve_barrier"), key, Text("LocalPos_X")));
    const int32_t y = ToInt(ResTableFullNameWrapper::GetItem(Text("ConquerPve_barrier"), key, Text("LocalPos_Y")));
    gameObject().transform().SetLocalPosition(Vector3{static_cast<float>(x), static_cast<float>(y), 0});
    ZevAtlasHelper::ZevBindSprite(barrierIcon.Get(), Text(HeadAtlas), HeadOf(barrier->id), true);
    // Undoes the grey of an earlier passed status, since the status bind has no step back to
    // colour.
    Reatlas(frame, HeadAtlas);
    Reatlas(sanjiao, HeadAtlas);
}

// A null status is stored too, so a later click passes null to the action; the look and the click
// handler stay as they were.
void ZevConquerBarrierListItem::ZevBindStatusValue(const Ref<ZevBarrierDso>& value)
{
    barrierStatus = value;
    if (!value)
        return;
    if (value->isPass)
    {
        ZevAtlasHelper::ZevBindSprite(barrierIcon.Get(), Text(GrayAtlas), HeadOf(value->barrierSid), true);
        Reatlas(frame, GrayAtlas);
        Reatlas(sanjiao, GrayAtlas);
        ZevAtlasHelper::ZevBindSprite(dizuo.Get(), Text(HeadAtlas), Text("ui_zlzy_dizuo2"), false);
        // The name is on the barrier, not on the status, so this needs an earlier configuration
        // bind.
        if (barrier)
            SetText(barrierName, barrier->name);
        if (UI3DFX* effect = fx.Get(); effect && effect->IsPlaying())
            effect->Stop();
    }
    else if (UI3DFX* effect = fx.Get())
        effect->Play();
    // Runs for passed and open barriers alike. Assigning replaces the former handler, so repeated
    // status updates do not stack clicks.
    if (OnClickWrapper* w = clickWrapper.Get())
    {
        w->onClick = Weak(*this, &ZevConquerBarrierListItem::ZevDoBarrierClick);
    }
}

// Hands over the status first and the configuration second, the order ClickAction declares.
void ZevConquerBarrierListItem::ZevDoBarrierClick(Handle<GameObject>)
{
    if (clickAction)
        clickAction(barrierStatus, barrier);
}

ZEV_REGISTER_TYPE(ZevConquerBarrierListItem).Base<Behaviour>();
} // namespace zev
