/*
 * Shows one city on the map and keeps its picture, governor text and effect in step with the
 * status. The configuration bind resets the city to its closed look and stores the click action;
 * each status bind then switches the picture, clickability and effect. A click returns the stored
 * configuration and last stored status through that action.
 */
#include "nationwar/conquest/zev_conquer_city_list_item.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
constexpr const char* ConquerTbl = "ConquerPve";

// The picture of a city from its table row, from the atlas the row names, at its natural size.
void SetIcon(const Handle<ui::Sprite>& sprite, int32_t cityId, const char* column)
{
    const Text key(std::to_string(cityId));
    ZevAtlasHelper::ZevBindSprite(sprite.Get(), ResTableFullNameWrapper::GetItem(Text(ConquerTbl), key, Text("Altlas")),
                                  ResTableFullNameWrapper::GetItem(Text(ConquerTbl), key, Text(column)), true);
}

using conquest_widgets::Bind;
using conquest_widgets::Unbind;
} // namespace

// A null city or barrier list gives false, and null entries are skipped. Barriers passed, passed,
// open give true; all passed gives false.
bool HasUnpassedBarrier(const Ref<ZevCityDso>& city)
{
    if (!city || city->barrierDso.IsNull())
        return false;
    return std::any_of(city->barrierDso.begin(), city->barrierDso.end(),
                       [](const Ref<ZevBarrierDso>& b) { return b && !b->isPass; });
}

void ZevConquerCityListItem::Awake()
{
    GameObject& o = gameObject();
    cityIcon = services::SpriteAt(o, 0);
    cityName = services::LabelAt(o, 0);
    managerName = services::LabelAt(o, 1);
    fx = services::At(o, &UI3DFxContainer::ui3dFx, 0);
    if (OnClickWrapper* w = o.GetComponent<OnClickWrapper>())
        clickWrapper = Handle<OnClickWrapper>(*w);
    if (ui::BoxCollider* box = o.GetComponent<ui::BoxCollider>())
        hitArea = Handle<ui::BoxCollider>(*box);
}

void ZevConquerCityListItem::PlayFx(bool play)
{
    UI3DFX* effect = fx.Get();
    if (!effect)
        return;
    // Stop also ends a play that is still caching, which IsPlaying does not report yet.
    if (play)
        effect->Play();
    else
        effect->Stop();
}

// A null city still replaces the stored action and city, but leaves the widgets as they are.
void ZevConquerCityListItem::ZevBindConfigValue(const Ref<ZevCity>& value, ClickAction clickEvent)
{
    clickAction = std::move(clickEvent);
    city = value;
    if (!city)
        return;
    SetText(cityName, city->name);
    SetIcon(cityIcon, city->id, "disableIcon");
    SetText(managerName, Localization::Localize(Text("conquerBarrier_NotPass")));
    // Ends an effect left from an earlier status; the next status bind decides whether it plays.
    if (UI3DFX* effect = fx.Get())
        effect->Stop();
}

// A null status only removes the click handler; the stored status and the picture remain.
void ZevConquerCityListItem::ZevBindStatusInfo(const Ref<ZevCityDso>& value, bool isSelect)
{
    if (!value)
    {
        Unbind(clickWrapper);
        return;
    }
    cityStatus = value;
    // Collider and handler change together, so a city outside the selected state neither catches
    // the touch nor reacts to it.
    if (ui::BoxCollider* box = hitArea.Get())
        box->SetEnabled(isSelect);
    if (isSelect)
        Bind(clickWrapper, Handle<ZevConquerCityListItem>(*this), &ZevConquerCityListItem::ZevDoCityClick);
    else
        Unbind(clickWrapper);
    SetIcon(cityIcon, value->citySid, "Icon");
    // The governor label is not written here: it keeps the "not passed" text from the
    // configuration bind, which therefore has to come first.
    if (!value->isPass)
    {
        PlayFx(true);
        return;
    }
    SetText(managerName, value->wuJiangName.IsNullOrEmpty() ? Localization::Localize(Text("conquerCity_NoneManager"))
                                                             : ZevDropHelper::ZevDropTitle(value->wuJiangName));
    // A passed city can still have open barriers, so the effect depends on them and not on isPass
    // alone.
    PlayFx(HasUnpassedBarrier(value));
}

void ZevConquerCityListItem::ZevDoCityClick(Handle<GameObject>)
{
    if (clickAction)
        clickAction(city, cityStatus);
}

// Nothing here resumes the effect on enabling; it plays again only when a status bind asks for it.
void ZevConquerCityListItem::ZevOnDisable()
{
    PlayFx(false);
}

ZEV_REGISTER_TYPE(ZevConquerCityListItem).Base<Behaviour>();
} // namespace zev
