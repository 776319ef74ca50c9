/*
 * Checks the player's generals against a destiny and draws one general's head in it. The two free
 * functions and the cell look generals up by name through the facade on each call, and they agree
 * on what owned means: a record exists and its isWuJiang flag is set. ZevBindValue stores the name
 * that BindDesc later hands to the popup, so a cell has to be bound before it is held.
 */
#include "generals/cards/zev_destiny_wu_jiang_item.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{
} // namespace

bool DestinyOwns(const Text& wuJiangName)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, wuJiangName) : nullptr;
    // Finding a record is not enough; one whose flag is unset counts as not owned.
    return general && general->isWuJiang;
}

bool DestinyMeets(const ZevDestiny& destiny, int32_t stars)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    for (const Text& name : destiny.wuJiangs)
    {
        const Ref<WuJiangBase> general = ZevGetWuJiang(*facade, name);
        // The first failing member decides: for 3 stars, generals with 4 and 2 give false. An
        // empty member list passes.
        if (!general || !general->isWuJiang || general->star < stars)
            return false;
    }
    return true;
}

void ZevDestinyWuJiangItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        hei = At(objects->pars, 0);
}

void ZevDestinyWuJiangItem::ZevBindValue(const Text& name, bool normalSize)
{
    if (name.IsNullOrEmpty())
    {
        isNull = true;
        itemName = Text("");
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    itemName = name;
    // Brings back a reused cell that an earlier empty name had hidden.
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, normalSize);
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, name) : nullptr;
    const bool owned = general && general->isWuJiang;
    SetActive(hei, !owned);
    // The break level is read only when owned, which also implies that the record is not null;
    // other generals get the frame of level 0.
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), owned ? general->breakLevel : 0, false);
}

void ZevDestinyWuJiangItem::BindDesc(bool isDown)
{
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, true);
}

ZEV_REGISTER_TYPE(ZevDestinyWuJiangItem);
} // namespace zev
