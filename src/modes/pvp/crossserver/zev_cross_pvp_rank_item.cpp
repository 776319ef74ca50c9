/*
 * Fills one row of the cross-server ranking. Awake finds the row's widgets by their index on the
 * object, and ZevDoBindValue then writes an entry's place, title and zoned name into them, or
 * hides the row if there is no entry.
 */
#include "modes/pvp/crossserver/zev_cross_pvp_rank_item.h"

#include "core/list.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/rank_place.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{

void ZevCrossPvpRankItem::Awake()
{
    GameObject& o = gameObject();
    background = At(o, &UISpriteContainer::sprites, 0);
    rank = pvp::LabelAt(o, 0);
    playerName = pvp::LabelAt(o, 1);
    valLabel = pvp::LabelAt(o, 2);
    fenge = pvp::ObjectAt(o, 0);
}

void ZevCrossPvpRankItem::ZevDoBindValue(const Ref<ZevCrossRank>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    // Needed when the row is bound again after an empty entry has hidden it.
    gameObject().SetActive(true);
    pvp::ShowRankPlace(background, rank, val->rank);
    SetText(playerName, val->official.str());
    SetText(valLabel, crosspvp::ZonedName(val->zoneNum, val->nickName));
    // Shown on even places: ranks 2 and 4 have it, 1 and 3 do not.
    SetActive(fenge, val->rank % 2 == 0);
}

ZEV_REGISTER_TYPE(ZevCrossPvpRankItem);
} // namespace zev
