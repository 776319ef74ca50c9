/*
 * Shows a legion-war team through its first general. Awake finds the portrait, the frame and the
 * detail click by container position, and ZevDoBindValue draws onto the two sprites.
 */
#include "generals/formation/zev_un_assignteam_item.h"

#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{

void ZevUnAssignteamItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        head = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    // The click comes from the row's own container at position 0, not from a wrapper on the row
    // object.
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevUnAssignteamItem::ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& val)
{
    // A listed team holds at least one general; one without shows nothing.
    if (!val || !val->wujiangs || val->wujiangs->empty() || !(*val->wujiangs)[0])
        return;
    // Order matters here: a team of b, c and d shows b. The test above has to precede this line,
    // as it makes both dereferences valid.
    const WuJiangBase& first = *(*val->wujiangs)[0];
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), first.name, true);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), first.breakLevel, true);
}

ZEV_REGISTER_TYPE(ZevUnAssignteamItem);
} // namespace zev
