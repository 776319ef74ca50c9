/*
 * Binds one row in a list of generals to choose from, where an entry with an empty name stands for
 * the choice of nobody. Awake resolves the widgets, then the list sets the banned country, and
 * only then may ZevDoBindValue run, since it reads both.
 */
#include "nationwar/conquest/zev_city_manager_item.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using conquest_widgets::Cell;
using conquest_widgets::NameOf;
using conquest_widgets::TitleOf;
} // namespace

void ZevCityManagerItem::Awake()
{
    GameObject& o = gameObject();
    if (OnClickWrapper* w = o.GetComponent<OnClickWrapper>())
    {
        onClickWrapper = Handle<OnClickWrapper>(*w);
        onDetailZevClick = onClickWrapper;
    }
    wujiangName = services::LabelAt(o, 0);
    titlelevel = services::LabelAt(o, 1);
    cityName = services::LabelAt(o, 2);
    spItemFrame = services::SpriteAt(o, 0);
    logo = services::SpriteAt(o, 1);
    ban = services::SpriteAt(o, 2);
}

// A null entry leaves the row untouched, unlike an entry without a name, which is drawn as the
// removal row.
void ZevCityManagerItem::ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& value)
{
    if (!value)
        return;
    const Text name = NameOf(value);
    if (name.IsNullOrEmpty())
    {
        // The removal row shows the ban sprite whatever banCountryID holds.
        SetActive(ban ? Handle<GameObject>(ban->gameObject()) : Handle<GameObject>(), true);
        SetText(titlelevel, Text(""));
        SetText(wujiangName, kit::Loc("conquerAppoint_unloadOne"));
        // Drops the portrait name left by an earlier bind of this row.
        if (ui::Sprite* head = logo.Get())
            head->spriteName.clear();
        SetText(cityName, Text(""));
        return;
    }
    SetText(wujiangName, ZevDropHelper::ZevDropTitle(name));
    const int32_t title = TitleOf(value);
    SetText(titlelevel, Cell("ConquerPve_wuJiang", title, "titleName"));
    ZevAtlasHelper::ZevBindSprite(spItemFrame.Get(), Cell("ConquerPve_wuJiang", title, "Atlas"),
                                  Cell("ConquerPve_wuJiang", title, "headFrame"), true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, false);
    // Decided once per bind: with banCountryID 2, a general of country 2 gets the mark, and
    // changing the id later has no effect until the row is bound again.
    SetActive(ban ? Handle<GameObject>(ban->gameObject()) : Handle<GameObject>(),
                       value->countryId == banCountryID);
    // A citySid of 0 or less means he governs no city, so no empty brackets are drawn.
    SetText(cityName, value->citySid > 0
                           ? Text(Format("【{0}】", {FormatArg(Cell("ConquerPve", value->citySid, "CityName"))}))
                           : Text(""));
}

ZEV_REGISTER_TYPE(ZevCityManagerItem);
} // namespace zev
