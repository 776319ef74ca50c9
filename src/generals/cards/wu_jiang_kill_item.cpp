/*
 * Shows one step of a general's battle spirit and plays its effect when asked. The owner sets
 * wuJiang before binding, because binding compares the general's level with the step's to set the
 * lock mark. PlayFx later uses the bound value to choose the effect and takes the lock away when
 * it ends.
 */
#include "generals/cards/wu_jiang_kill_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
void WuJiangKillItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        checkObj = At(objects->pars, 0);
        lockedObj = At(objects->pars, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
        title = At(labels->labels, 0);
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (auto* effects = object.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
}

void WuJiangKillItem::ZevDoBindValue(const Ref<ZevKillDetail>& value)
{
    if (!value)
        return;
    SetText(title, WuJiangKillTbl::getTitle(value->level, true).str());
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName = WuJiangKillTbl::getIcon(value->level).str();
    // A step equal to the general's level is open: at killLevel 7, step 7 is free and step 8
    // locked. Without a general the mark is hidden.
    SetActive(lockedObj, wuJiang && wuJiang->killLevel < value->level);
}

// The bounds are tested from the highest down, so the first match wins: level 12 fails 15 and 13
// and gets the band from 10. Reordering them would let a low bound catch the high levels.
std::string WuJiangKillItem::FxName(int32_t level)
{
    if (level >= 15)
        return "fx_ui_zhanqian_5";
    if (level >= 13)
        return "fx_ui_zhanqian_4";
    if (level >= 10)
        return "fx_ui_zhanqian_3";
    if (level >= 7)
        return "fx_ui_zhanqian_2";
    if (level >= 4)
        return "fx_ui_zhanqian_1";
    if (level >= 1)
        return "fx_ui_zhanqian_0";
    return {};
}

void WuJiangKillItem::PlayFx()
{
    UI3DFX* effect = fx.Get();
    // With no effect or no bound step the lock mark stays as it is.
    if (!effect || !val)
        return;
    // The effect may end after this item is gone, so the callback is tied to the item's life.
    effect->Play(FxName(val->level), WhileAlive(*this, [this] { SetActive(lockedObj, false); }));
}

ZEV_REGISTER_TYPE(WuJiangKillItem);
} // namespace zev
