/*
 * Shows a state in the centre's list: Awake finds the widgets by their index on the object, and
 * ZevDoBindValue fills in the name, the emblem and the mark for an unconquered state.
 */
#include "nationwar/conquest/zev_states_manager_item.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/zev_atlas_helper.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using conquest_widgets::Cell;
using conquest_widgets::OwnClick;
} // namespace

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
    // An empty entry leaves the row as it was bound before.
    if (!stateInfo || !stateInfo->state)
        return;
    const ZevState& state = *stateInfo->state;
    SetText(cityName, state.name);
    const Text atlas = Cell("ConquerPve_State", state.id, "altals");
    // A null link anywhere in this chain counts as not conquered. With stateFull null the isPass
    // object is shown and the emblem comes from the disablesprite column; once the flag is true
    // the object hides and enableSprite is used.
    const bool conquered = stateInfo->stateFull && stateInfo->stateFull->stateDeo && stateInfo->stateFull->stateDeo->isPass;
    SetActive(isPass, !conquered);
    // A state not conquered yet stays clickable: the window answers it.
    onDetailZevClick = onClickWrapper;
    ZevAtlasHelper::ZevBindSprite(logo.Get(), atlas,
                                  Cell("ConquerPve_State", state.id, conquered ? "enableSprite" : "disablesprite"),
                                  false);
}

ZEV_REGISTER_TYPE(ZevStatesManagerItem);
} // namespace zev
