/*
 * Places a random event's marker, picks its icon and passes its click on with the bound event.
 * RandomEventItemOf fetches or attaches the component, ZevBindValue sets event, callback, position
 * and icon, and OnItemZevClick later reads the first two. BindWidgets is called from both Awake
 * and ZevBindValue, so a binding works before Awake has run.
 */
#include "nationwar/conquest/zevrandom_event_item_pro.h"

#include "city/services/services_widgets.h"
#include "core/debuger.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/zev_atlas_helper.h"
#include "ui/ui_event.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace zev
{
namespace
{
constexpr int32_t ChestEvent = 1;
constexpr int32_t QuestionEvent = 2;

using conquest_widgets::OwnClick;
} // namespace

ZevrandomEventItemPro& RandomEventItemOf(GameObject& object)
{
    if (auto* item = object.GetComponent<ZevrandomEventItemPro>())
        return *item;
    return object.AddComponent<ZevrandomEventItemPro>();
}

void ZevrandomEventItemPro::Awake()
{
    BindWidgets();
}

void ZevrandomEventItemPro::BindWidgets()
{
    // Later calls return here, so the click is hooked a single time.
    if (widgetsBound)
        return;
    widgetsBound = true;
    GameObject& o = gameObject();
    icon = services::SpriteAt(o, 0);
    onClickWrapper = OwnClick(o);
    if (OnClickWrapper* w = onClickWrapper.Get())
        w->onClick = Weak(*this, &ZevrandomEventItemPro::OnItemZevClick);
}

void ZevrandomEventItemPro::ZevBindValue(const Ref<ZevRandomEventItem>& item, EventAction onclick)
{
    BindWidgets();
    val = item;
    OnEvent = std::move(onclick);
    // A null event still replaces the old event and callback, but position and icon stay as they
    // were.
    if (!item)
        return;
    // The position number serves as the row key: posID 7 reads pos_x and pos_y of row "7".
    const Text row(std::to_string(item->posID));
    const auto x = conquest_widgets::Decimal(ResTableFullNameWrapper::GetItem(Text(PosTable), row, Text("pos_x")));
    const auto y = conquest_widgets::Decimal(ResTableFullNameWrapper::GetItem(Text(PosTable), row, Text("pos_y")));
    // Both coordinates are needed; with one lacking, the marker keeps its place and the log names
    // the position.
    if (x && y)
        gameObject().transform().SetLocalPosition(Vector3{*x, *y, 0});
    else
        Debuger::LogFormat("random event position {0} has no coordinates", {FormatArg(item->posID)});
    // A type other than 1 or 2 keeps the icon it had.
    if (item->type == QuestionEvent)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), Text("atlas_zlzy"), Text("ui_zlzy_tangan"), true);
    else if (item->type == ChestEvent)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), Text("atlas_general"), Text("ui_com_baoxiang3_2"), false);
}

void ZevrandomEventItemPro::OnItemZevClick(Handle<GameObject>)
{
    if (OnEvent)
        OnEvent(val);
}

ZEV_REGISTER_TYPE(ZevrandomEventItemPro);
} // namespace zev
