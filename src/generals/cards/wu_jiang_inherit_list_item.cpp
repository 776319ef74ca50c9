/*
 * Fills one row of the inheritance window's choice list from a general's summary record. Binding
 * first clears the check mark, then sets the icon, name, level, stars and state marks. The window
 * that owns the list sets _selectedState afterwards and calls ShowSelectedObj to bring the mark in
 * line with it.
 */
#include "generals/cards/wu_jiang_inherit_list_item.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/general_cell_parts.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/scale_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zev
{
namespace
{
using kit::Facade;

// Gives false when there is no facade or no battle formation, so the mark stays off until both can
// be read.
bool InFormation(const Text& name)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
    return formation && formation->IsBattled(name.view());
}
} // namespace

void WuJiangInheritListItem::Awake()
{
    TakeGeneralCellParts(*this, lockedObj);
}

void WuJiangInheritListItem::ZevDoBindValue(const Ref<WuJiangBase>& value)
{
    // A row can be bound again to another general, so the old mark must not carry over. The window
    // works the state out anew from its slots when the row is clicked.
    _selectedState = -1;
    ShowSelectedObj();
    // With no value the row keeps its former texts and pictures; just the check mark has been
    // cleared by now.
    if (!value)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), value->name, true);
    SetText(wuJiangName, ResTableFullNameWrapper::GetItem(Text("actor"), value->name, Text("title")).str());
    if (ui::Label* l = level.Get())
    {
        l->gameObject().SetActive(true);
        l->SetText(std::to_string(value->level));
    }
    // Sets the tint back to white, so a colour left from earlier use of these sprites does not
    // show.
    for (const Handle<ui::Sprite>* sprite : {&icon, &headFrame, &talent})
        if (ui::Sprite* s = sprite->Get())
            s->color = ui::Color::White();
    if (GameObject* root = starRoot.Get())
        ZevStarHelper::ZevShowStar(root, value->star, wuJiangName ? wuJiangName->depth : 0, Vector3{0, 0, 0},
                                   Vector3{10, 0, 0}, 13, true, true);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(value->name).str();
    const ZevHttpWrapper* facade = Facade();
    // Without a facade there is no source to ask, and the hint is hidden.
    SetActive(hint, facade && value->Hint(facade->WuJiangSource()));
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), value->breakLevel, true);
    SetActive(yishangzhen, InFormation(value->name));
    SetActive(lockedObj, value->isLocked);
}

void WuJiangInheritListItem::ShowSelectedObj()
{
    // States 0 and 1 show the same mark; the row does not tell left from right.
    SetActive(checkObj, _selectedState != -1);
}

ZEV_REGISTER_TYPE(WuJiangInheritListItem);
} // namespace zev
