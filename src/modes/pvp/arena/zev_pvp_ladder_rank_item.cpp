/*
 * Fills one ladder row from a rank record, using widgets that Awake looks up by their position in
 * the containers on the row's object. A row can be bound again: a null record hides it, and the
 * next valid one turns it back on.
 */
#include "modes/pvp/arena/zev_pvp_ladder_rank_item.h"

#include "core/text.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <string>

namespace zev
{

void ZevPVPLadderRankItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    rank = pvp::LabelAt(o, 0);
    playerName = pvp::LabelAt(o, 1);
    level = pvp::LabelAt(o, 2);
}

void ZevPVPLadderRankItem::ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Number and medal exclude each other, and both are set in either branch so that a reused row
    // keeps nothing old: rank 2 clears the number and shows "ui_paihangbang_xiao2", rank 4 shows
    // "4" and hides the icon.
    if (val->rank < 4)
    {
        SetText(rank, "");
        SetActive(icon, true);
        ZevAtlasHelper::ZevBindSprite(icon.Get(), Text(pvp::Atlas), Text("ui_paihangbang_xiao" + std::to_string(val->rank)),
                                      true);
    }
    else
    {
        SetText(rank, std::to_string(val->rank));
        SetActive(icon, false);
    }
    // A record without player data still shows its rank, with name and level blank.
    const Ref<ZevPlayerBaseInfo>& player = val->playerBaseInfo;
    SetText(playerName, player ? player->playerName.str() : std::string());
    SetText(level, player ? ZevStarHelper::ZevLevelFormat(player->level).str() : std::string());
}

ZEV_REGISTER_TYPE(ZevPVPLadderRankItem);
} // namespace zev
