/*
 * Fills the rows of two checked lists, one of titled generals and one of states. A list's
 * EnsureItem supplies the row component, Awake resolves its widgets by index, and ZevDoBindValue
 * writes one entry into them. Awake has to come before a bind, because the bind writes through the
 * handles it fills. Texts and sprites come from the entry itself, the ConquerPve tables and the
 * title cap held by the facade.
 */
#include "nationwar/conquest/zev_centre_detail_rows.h"

#include "api/zev_http_wrapper.h"
#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
// A handle whose Get gives null is skipped, so a row lacking this label still binds the rest.
void SetLabel(const Handle<ui::Label>& label, const Text& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text.str());
}

// SetShown works on a game object, not on a label; an empty label handle gives an empty object
// handle instead of being dereferenced.
Handle<GameObject> ObjectOf(const Handle<ui::Label>& label)
{
    return label ? Handle<GameObject>(label->gameObject()) : Handle<GameObject>();
}

// Table rows are keyed by text, so the numeric id is written out in decimal first: id 12 reads row
// "12".
Text Cell(const char* table, int32_t row, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), Text(std::to_string(row)), Text(column));
}

// Yields 0 until both the facade and its system info exist. No positive title is below 0, so a
// general bound that early shows neither the level-up mark nor a token count.
int32_t MaxTitle()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->zlzyWuJiangMaxTitle : 0;
}

Handle<OnClickWrapper> OwnClick(GameObject& o)
{
    OnClickWrapper* w = o.GetComponent<OnClickWrapper>();
    return w ? Handle<OnClickWrapper>(*w) : Handle<OnClickWrapper>();
}
} // namespace

// Indices count separately for labels, sprites and objects, and must follow the order in the row
// template; reordering widgets there means changing the numbers here.
void ZevCityWujiangItem::Awake()
{
    GameObject& o = gameObject();
    onClickWrapper = OwnClick(o);
    // Both handles name the same wrapper, so a handler set through one is seen through the other.
    onDetailZevClick = onClickWrapper;
    wujiangName = services::LabelAt(o, 0);
    titlelevel = services::LabelAt(o, 1);
    cityName = services::LabelAt(o, 2);
    currentExp = services::LabelAt(o, 3);
    spItemFrame = services::SpriteAt(o, 0);
    logo = services::SpriteAt(o, 1);
    levelUp = services::ObjectAt(o, 1);
    checkObj = services::ObjectAt(o, 2);
}

// An entry without its team attribute returns early and leaves the row showing whatever it showed
// before.
void ZevCityWujiangItem::ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& wujiangInfo)
{
    if (!wujiangInfo || !wujiangInfo->wuJiangTeamAttribute)
        return;
    const ZevWuJiangTeamAttribute& title = *wujiangInfo->wuJiangTeamAttribute;
    SetLabel(wujiangName, ZevDropHelper::ZevDropTitle(title.name));
    SetLabel(titlelevel, Text(""));
    services::SetShown(ObjectOf(titlelevel), false);
    services::SetShown(ObjectOf(cityName), false);
    SetLabel(cityName, Text(""));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), title.name, false);
    ZevAtlasHelper::ZevBindSprite(spItemFrame.Get(), Cell("ConquerPve_wuJiang", title.titleSid, "Atlas"),
                                  Cell("ConquerPve_wuJiang", title.titleSid, "headFrame"), true);
    // With a cap of 5, a general of title 3 holding 12 of 10 tokens gets the mark and no count,
    // while 4 of 10 shows "4/10". At title 5 both stay off, however many tokens he holds.
    const bool belowTop = title.titleSid < MaxTitle();
    const bool ready = wujiangInfo->currentJiangLing >= wujiangInfo->neddJiangLing && belowTop;
    services::SetShown(levelUp, ready);
    SetLabel(currentExp, !ready && belowTop ? Text(std::to_string(wujiangInfo->currentJiangLing) + "/" +
                                                   std::to_string(wujiangInfo->neddJiangLing))
                                            : Text(""));
}

// Looks for an existing component first, so a row that comes round again does not collect a second
// one.
Component& ZevCityWujiangScrollList::EnsureItem(GameObject& row)
{
    if (ZevCityWujiangItem* item = row.GetComponent<ZevCityWujiangItem>())
        return *item;
    return row.AddComponent<ZevCityWujiangItem>();
}

// The check mark is object 0 here, whereas the general's row has it at object 2.
void ZevStatesManagerItem::Awake()
{
    GameObject& o = gameObject();
    onClickWrapper = OwnClick(o);
    onDetailZevClick = onClickWrapper;
    cityName = services::LabelAt(o, 0);
    spItemFrame = services::SpriteAt(o, 0);
    logo = services::SpriteAt(o, 1);
    isPass = services::ObjectAt(o, 1);
    checkObj = services::ObjectAt(o, 0);
}

void ZevStatesManagerItem::ZevDoBindValue(const Ref<ZevStateItem>& stateInfo)
{
    if (!stateInfo || !stateInfo->state)
        return;
    const ZevState& state = *stateInfo->state;
    SetLabel(cityName, state.name);
    const Text atlas = Cell("ConquerPve_State", state.id, "altals");
    // Each link may be null, and a gap anywhere counts as not conquered.
    const bool conquered = stateInfo->stateFull && stateInfo->stateFull->stateDeo && stateInfo->stateFull->stateDeo->isPass;
    // The isPass object marks the opposite of its name: it shows while the state is not conquered.
    services::SetShown(isPass, !conquered);
    // A state not conquered yet stays clickable: the window answers it.
    onDetailZevClick = onClickWrapper;
    ZevAtlasHelper::ZevBindSprite(logo.Get(), atlas,
                                  Cell("ConquerPve_State", state.id, conquered ? "enableSprite" : "disablesprite"),
                                  false);
}

Component& ZevStatesManagerList::EnsureItem(GameObject& row)
{
    if (ZevStatesManagerItem* item = row.GetComponent<ZevStatesManagerItem>())
        return *item;
    return row.AddComponent<ZevStatesManagerItem>();
}

ZEV_REGISTER_TYPE(ZevCityWujiangItem);
ZEV_REGISTER_TYPE(ZevCityWujiangScrollList);
ZEV_REGISTER_TYPE(ZevStatesManagerItem);
ZEV_REGISTER_TYPE(ZevStatesManagerList);
} // namespace zev
