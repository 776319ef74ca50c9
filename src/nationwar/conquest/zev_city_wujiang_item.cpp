/*
 * Draws a titled general's row: name, portrait and title frame, plus either the level-up mark or
 * the token progress towards it. Awake resolves the widget handles by index, and ZevDoBindValue
 * later writes through them, so it needs Awake to have run.
 */
#include "nationwar/conquest/zev_city_wujiang_item.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
using conquest_widgets::Cell;
using conquest_widgets::OwnClick;

Handle<GameObject> ObjectOf(const Handle<ui::Label>& label)
{
    return label ? Handle<GameObject>(label->gameObject()) : Handle<GameObject>();
}

// Without the facade or its system info the cap reads as 0, which turns off both the mark and the
// progress text for any positive title.
int32_t MaxCityTitle()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->zlzyWuJiangMaxTitle : 0;
}
} // namespace

void ZevCityWujiangItem::Awake()
{
    GameObject& o = gameObject();
    onClickWrapper = OwnClick(o);
    onDetailZevClick = onClickWrapper;
    // Each index counts within its own kind of widget and depends on the order in the row
    // template.
    wujiangName = services::LabelAt(o, 0);
    titlelevel = services::LabelAt(o, 1);
    cityName = services::LabelAt(o, 2);
    currentExp = services::LabelAt(o, 3);
    spItemFrame = services::SpriteAt(o, 0);
    logo = services::SpriteAt(o, 1);
    levelUp = services::ObjectAt(o, 1);
    checkObj = services::ObjectAt(o, 2);
}

// Returns before touching any widget if the entry or its attribute is null, so the previous
// content stays.
void ZevCityWujiangItem::ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& wujiangInfo)
{
    if (!wujiangInfo || !wujiangInfo->wuJiangTeamAttribute)
        return;
    const ZevWuJiangTeamAttribute& title = *wujiangInfo->wuJiangTeamAttribute;
    SetText(wujiangName, ZevDropHelper::ZevDropTitle(title.name));
    // This row uses neither the title text nor the city, so both labels are emptied and their
    // objects hidden.
    SetText(titlelevel, Text(""));
    SetActive(ObjectOf(titlelevel), false);
    SetActive(ObjectOf(cityName), false);
    SetText(cityName, Text(""));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), title.name, false);
    ZevAtlasHelper::ZevBindSprite(spItemFrame.Get(), Cell("ConquerPve_wuJiang", title.titleSid, "Atlas"),
                                  Cell("ConquerPve_wuJiang", title.titleSid, "headFrame"), true);
    // Mark and progress exclude each other. With a cap of 5, title 4 and 7 of 20 tokens give
    // "7/20"; 20 of 20 gives the mark alone; title 5 gives neither.
    const bool belowTop = title.titleSid < MaxCityTitle();
    const bool ready = wujiangInfo->currentJiangLing >= wujiangInfo->neddJiangLing && belowTop;
    SetActive(levelUp, ready);
    SetText(currentExp, !ready && belowTop ? Text(std::to_string(wujiangInfo->currentJiangLing) + "/" +
                                                   std::to_string(wujiangInfo->neddJiangLing))
                                            : Text(""));
}

ZEV_REGISTER_TYPE(ZevCityWujiangItem);
} // namespace zev
