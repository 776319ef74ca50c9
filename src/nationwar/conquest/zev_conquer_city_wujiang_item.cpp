/*
 * Shows one governor slot in one of three forms: closed, open with a general, or open and empty
 * with a plus sign. ZevBindValue picks the form and stores the callback and city id, which
 * OnClickWujiang later passes on together with whether the slot is filled.
 */
#include "nationwar/conquest/zev_conquer_city_wujiang_item.h"

#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev
{
using conquest_widgets::Cell;

void ZevConquerCityWujiangItem::Awake()
{
    BindWidgets();
}

// The panel may bind its slots while it is hidden, before they have woken.
void ZevConquerCityWujiangItem::BindWidgets()
{
    if (widgetsBound)
        return;
    // Whichever of Awake and the first bind comes first does the lookup; the other finds the flag
    // set and returns.
    widgetsBound = true;
    GameObject& o = gameObject();
    headFrame = services::SpriteAt(o, 0);
    logo = services::SpriteAt(o, 1);
    wujiangName = services::LabelAt(o, 0);
    wujiangLevel = services::LabelAt(o, 1);
    cityName = services::LabelAt(o, 2);
    if (OnClickWrapper* w = o.GetComponent<OnClickWrapper>())
        onClickWrapper = Handle<OnClickWrapper>(*w);
}

// The level is a row id of ConquerPve_wuJiang, read only when the slot is open and has a name.
void ZevConquerCityWujiangItem::ZevBindValue(int32_t cityID, const Text& name, int32_t level, bool isAppoint,
                                             CityAction callback)
{
    BindWidgets();
    SetText(cityName, Cell("ConquerPve", cityID, "CityName"));
    city = std::move(callback);
    cityId = cityID;
    OnClickWrapper* click = onClickWrapper.Get();
    // The lambda captures a bare this, so WhileAlive ties it to the slot's lifetime; a click
    // arriving after destruction would otherwise use a dangling pointer.
    auto onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnClickWujiang(); });
    if (!isAppoint)
    {
        isExiteWujiang = false;
        // A slot that was open before still carries its handler, so closing it has to clear that.
        if (click)
            click->onClick = nullptr;
        ZevAtlasHelper::ZevBindSprite(headFrame.Get(), Text("atlas_head"), Text("ui_com_wupinbai2"), false);
        SetText(wujiangName, Text(""));
        SetText(wujiangLevel, Text(""));
        return;
    }
    if (click)
        click->onClick = onClick;
    // From here the slot is open, and an empty name means the city has no governor.
    if (!name.IsNullOrEmpty())
    {
        ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, true);
        ZevAtlasHelper::ZevBindSprite(headFrame.Get(), Cell("ConquerPve_wuJiang", level, "Atlas"),
                                      Cell("ConquerPve_wuJiang", level, "headFrame"), true);
        SetText(wujiangName, ZevDropHelper::ZevDropTitle(name));
        SetText(wujiangLevel, Cell("ConquerPve_wuJiang", level, "titleName"));
        isExiteWujiang = true;
        return;
    }
    isExiteWujiang = false;
    ZevAtlasHelper::ZevBindSprite(logo.Get(), Text("atlas_general"), Text("ui_com_jiahao"), true);
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), 0);
    SetText(wujiangName, Text(""));
    SetText(wujiangLevel, Text(""));
}

// For city 7, a slot with a general calls back with (7, true) and one with the plus sign with (7,
// false), so the receiver can tell them apart.
void ZevConquerCityWujiangItem::OnClickWujiang()
{
    if (city)
        city(cityId, isExiteWujiang);
}

ZEV_REGISTER_TYPE(ZevConquerCityWujiangItem);
} // namespace zev
