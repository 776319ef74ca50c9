/*
 * Fills one row of the legion ranking with rank, name, win count and flag, and marks the row of
 * the player's own legion. Awake finds the widgets by slot index before ZevDoBindValue writes to
 * them.
 */
#include "legion/war/zevlegion_war_rank_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_flag.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevlegionWarRankItem::Awake()
{
    const GameObject& root = gameObject();
    firstRankObj = ObjectAt(root, 0);
    rankObj = ObjectAt(root, 1);
    selectObj = ObjectAt(root, 2);
    rankPic = SpriteAt(root, 0);
    legionPic = SpriteAt(root, 1);
    rankLbl = LabelAt(root, 0);
    legionName = LabelAt(root, 1);
    legionWinCount = LabelAt(root, 2);
}

void ZevlegionWarRankItem::ZevDoBindValue(const Ref<LegionWarRankItem>& item)
{
    if (!item)
        return;
    // Ranks 1 to 3 show a medal picture; 4 and above, and also 0 or less, show the number.
    const bool top = item->rank >= 1 && item->rank <= 3;
    // Both objects are set on every bind, so a row that goes from rank 3 to rank 4 loses its
    // medal.
    SetActive(firstRankObj, top);
    SetActive(rankObj, !top);
    if (top)
    {
        // The medals are in the PVP atlas, which the legion's templates do not load.
        ZevAtlasHelper::ZevBindSprite(rankPic.Get(), Text("atlas_pvp"),
                                      Text("ui_paihangbang_xiao" + std::to_string(item->rank)), true);
    }
    else
        SetText(rankLbl, std::to_string(item->rank));
    SetPlayerText(legionName,
                  kit::LocFormat("legionwar_enemyLegionNameFormat", {item->zone.str(), item->legionName.str()}));
    SetText(legionWinCount, std::to_string(item->winCount));
    ZevBindLegionFlag(legionPic.Get(), item->icon);
    // The own id has the form zone#legionId: zone "3" and legion 42 are compared as "3#42".
    SetActive(selectObj, item->zone.str() + "#" + std::to_string(item->legionId) == myLegionID.str());
}

ZEV_REGISTER_TYPE(ZevlegionWarRankItem);
} // namespace zev
