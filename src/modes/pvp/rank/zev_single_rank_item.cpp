/*
 * Fills one row of a single ranking. Awake takes the widgets from the template's containers by
 * index, and ZevDoBindValue hides the row for a null value or else activates and rewrites it,
 * leaving the choice between medal and number to pvp::ShowRankPlace.
 */
#include "modes/pvp/rank/zev_single_rank_item.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "core/debuger.h"
#include "core/list.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/rank_place.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{

void ZevSingleRankItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    background = At(o, &UISpriteContainer::sprites, 0);
    rank = pvp::LabelAt(o, 0);
    playerName = pvp::LabelAt(o, 1);
    valLabel = pvp::LabelAt(o, 2);
    fenge = pvp::ObjectAt(o, 0);
}

void ZevSingleRankItem::ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // The background sprite doubles as the medal, so it is hidden for ranks that show a number.
    pvp::ShowRankPlace(background, rank, val->rank);
    const Ref<ZevPlayerBaseInfo>& player = val->playerBaseInfo;
    SetText(playerName, player ? player->playerName.str() : std::string());
    // A value of 120 shows as "120"; for 0 the formatted level stands in, taken as level 0 when
    // there is no player.
    SetText(valLabel, val->val > 0 ? std::to_string(val->val)
                                        : ZevStarHelper::ZevLevelFormat(player ? player->level : 0).str());
    SetActive(fenge, val->rank % 2 == 0);
}

ZEV_REGISTER_TYPE(ZevSingleRankItem);
} // namespace zev
